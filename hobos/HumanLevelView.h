#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/routines/Routine.h"

class ThisHuman;
namespace platform {
class SpriteRenderer;
}

// The level number over a hobo's head, in digit sprites; a level-up flashes it and swaps the
// number while it is big.
class HumanLevelView : public platform::Component {
public:
    // The digit sprites "hobo_digit_0" to "hobo_digit_9" of the sprite library.
    static constexpr const char* DIGIT_SPRITE = "hobo_digit_";

    std::vector<platform::Ref<platform::SpriteRenderer>> m_textNumber;  // the digit places, left first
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
