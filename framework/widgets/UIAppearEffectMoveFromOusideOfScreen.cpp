/*
 * Slides a target between its resting position and a point m_movePixels away on one side.
 * SetTarget records the resting place, Animate chooses the two ends, and the base's Play keeps the
 * tween.
 */
#include "framework/widgets/UIAppearEffectMoveFromOusideOfScreen.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using platform::Vector2;

// With a rest of (0, 0), 1080 pixels and Left this gives (-1080, 0).
Vector2 UIAppearEffectMoveFromOusideOfScreen::GetPositionOutsideOfScreen() const {
    switch (m_appearFromDirection) {
        case Directions::Left:
            return m_startPosition + Vector2{-m_movePixels, 0};
        case Directions::Right:
            return m_startPosition + Vector2{m_movePixels, 0};
        case Directions::Up:
            return m_startPosition + Vector2{0, m_movePixels};
        case Directions::Down:
            return m_startPosition + Vector2{0, -m_movePixels};
    }
    return {};
}

void UIAppearEffectMoveFromOusideOfScreen::SetTarget(platform::ui::RectTransform& target) {
    m_target = &target;
    m_startPosition = target.GetAnchoredPosition();
}

void UIAppearEffectMoveFromOusideOfScreen::Animate() {
    UIAppearEffectBase::Animate();
    platform::ui::RectTransform& target = *m_target;
    const Vector2 outside = GetPositionOutsideOfScreen();
    const Vector2 from = m_reverse ? m_startPosition : outside;
    const Vector2 to = m_reverse ? outside : m_startPosition;
    // The tween is given only its end, so the target must already stand at the start.
    target.SetAnchoredPosition(from);
    // The tween holds its own Ref, so a later SetTarget does not redirect it.
    platform::Ref<platform::ui::RectTransform> moved = m_target;
    Play(platform::Tweens::To<Vector2>([moved] { return moved->GetAnchoredPosition(); },
                                       [moved](Vector2 v) { moved->SetAnchoredPosition(v); }, to, m_time)
             .SetTarget(target.gameObject()));
}
