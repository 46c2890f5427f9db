#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialPopup.h"

class ContentDataTable;

// The tutorial's tip: a speech bubble at a place of the screen, filled from the tips table.
// It leaves the camera free.
class ThisPanelTutorial_Tip : public TutorialPopup {
public:
    static constexpr float TUTOR_MARGIN = 100;

    ThisPanelTutorial_Tip() { locksCamera = false; }

    platform::Ref<platform::ui::RectTransform> panel;  // the bubble
    // The speaking tutor, at the bubble's pointed side; its children are the tutors' name labels,
    // each named like the tutor it names.
    platform::Ref<platform::ui::Image> tutor;
    platform::Ref<platform::ui::Text> text;
    const ContentDataTable* tipsData = nullptr;

protected:
    bool Fill(const std::string& id) override;
    void Hide() override;

private:
    void ShowTutor(const std::string& name);
};
