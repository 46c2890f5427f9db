#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"

class QuestManager;
class UIAppearEffectScaleUp;
namespace platform {
class GameObject;
namespace ui {
class Text;
}
}  // namespace platform

// The badge of the HUD's quest button: how many finished quests wait, and a short pop each time
// one is finished.
class QuestButtonView : public platform::Component {
public:
    platform::Ref<platform::GameObject> m_questFinishedIndicatior;  // the pop-up marker
    platform::Ref<platform::GameObject> m_questCountBackground;     // the count bubble
    platform::Ref<platform::GameObject> m_checkmark;                // inside the marker
    platform::Ref<platform::ui::Text> m_questCount;
    platform::Ref<UIAppearEffectScaleUp> m_scaleUpWhole;
    platform::Ref<UIAppearEffectScaleUp> m_scaleUpCheckmark;
    platform::Ref<UIAppearEffectScaleUp> m_scaleDownWhole;
    platform::Ref<QuestManager> m_questManager;  // the published one when unset

    void OnFirstFrame() override;

    void UpdateView();
    void UpdateViewWithAnimation();
    bool AnimationIsOn() const { return m_animationIsOn; }

private:
    platform::Routine StartUp();
    platform::Routine ScaleRoutine();
    QuestManager* Manager() const;

    bool m_animationIsOn = false;
    platform::Subscription finished, received;
};
