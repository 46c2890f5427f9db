#pragma once

#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform::ui {
class RectTransform;
}

// Slides its target in from outside the screen to its resting place, or out again.
class UIAppearEffectMoveFromOusideOfScreen : public UIAppearEffectBase {
public:
    enum class Directions { Left = 0, Right = 1, Up = 2, Down = 3 };

    float m_movePixels = 1080;
    bool m_reverse = false;
    Directions m_appearFromDirection = Directions::Left;
    platform::Ref<platform::ui::RectTransform> m_target;
    // The target's resting anchored position.
    platform::Vector2 m_startPosition;

    // Moves this target, whose present anchored position is where it rests. Set it while the
    // target is at rest: an effect that has no resting place slides its panel to nowhere.
    void SetTarget(platform::ui::RectTransform& target);

    platform::Vector2 GetPositionOutsideOfScreen() const;

protected:
    void Animate() override;
};
