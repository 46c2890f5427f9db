#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisPanelAllHobosShow;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The view of an open slot card: its button opens the hobo list, which closes when a hobo is picked.
class ScavengeAssignPanel : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::ui::Button> m_button;
    std::vector<platform::Ref<platform::ui::Text>> m_texts;
    float m_animationTime = 0.3f;
    platform::Ref<ThisPanelAllHobosShow> m_showAllHobosPanel;

    void OnCreate() override;
    // Shown after an unlock, the texts and the button grow and fade in; otherwise they stand at once.
    void OnEnable() override;
    void ScaleUpOnNextEnable() { m_scaleUpOnNextEnable = true; }
    void OpenAllHobosPanel();
    void CloseAllHobosPanel();

private:
    bool m_scaleUpOnNextEnable = false;
    platform::Subscription click;
    platform::Subscription picked;
};
