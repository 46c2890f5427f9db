#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"

class ThisHuman;
namespace platform::ui {
class Text;
}

// The level number over a hobo's head; a level-up flashes it and swaps the number while it is big.
class HumanLevelView : public platform::Component {
public:
    platform::Ref<platform::ui::Text> m_textNumber;  // on a world-space canvas over the head
    platform::Ref<ThisHuman> m_human;
    platform::Color m_colorOnLevelUp{0, 1, 0};
    platform::Color m_defaultColor{0, 1, 0};
    float m_colorAnimationDelay = 1.3f;
    float m_colorFadeTime = 0.8f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    // The default look with the hobo's level.
    void ShowLevel();

private:
    void SetNumber(int level);
    void SetLook(platform::Color color, float scale);
    platform::Routine LeveledUp();
    platform::Routine ShowNextFrame();
    platform::Subscription leveledUp;
};
