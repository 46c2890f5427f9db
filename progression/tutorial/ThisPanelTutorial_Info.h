#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialPopup.h"

class ContentDataTable;

// The tutorial's info card: a header, a picture and a text, filled from the infos table.
class ThisPanelTutorial_Info : public TutorialPopup {
public:
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::Image> blend;  // the dimmer behind the popup
    platform::Ref<platform::ui::Text> headerText;
    platform::Ref<platform::ui::Image> mainImage;
    platform::Ref<platform::ui::Text> mainText;
    const ContentDataTable* infosData = nullptr;

    void ShowBlend(bool shown) override;

protected:
    bool Fill(const std::string& id) override;
    void Hide() override;
};
