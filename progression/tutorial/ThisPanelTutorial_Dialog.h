#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialPopup.h"

class ContentDataTable;

// The tutorial's dialog: a header over two speech boxes, filled from the dialogs table.
class ThisPanelTutorial_Dialog : public TutorialPopup {
public:
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::Image> blend;  // the dimmer behind the popup
    platform::Ref<platform::ui::Text> headerText;
    platform::Ref<platform::ui::Text> leftText;
    platform::Ref<platform::ui::Text> rightText;
    const ContentDataTable* dialogsData = nullptr;

    void ShowBlend(bool shown) override;

protected:
    bool Fill(const std::string& id) override;
    void Hide() override;
};
