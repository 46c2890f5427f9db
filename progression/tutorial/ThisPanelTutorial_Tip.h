#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialPopup.h"

class ContentDataTable;

// The tutorial's tip: a speech bubble at a place of the screen, filled from the tips table.
// It leaves the camera free.
class ThisPanelTutorial_Tip : public TutorialPopup {
public:
    ThisPanelTutorial_Tip() { locksCamera = false; }

    platform::Ref<platform::ui::RectTransform> panel;  // the bubble
    platform::Ref<platform::ui::Text> text;
    const ContentDataTable* tipsData = nullptr;

protected:
    bool Fill(const std::string& id) override;
    void Hide() override;
};
