/*
 * Bounces an arrow on request and stills it whenever the component is enabled.
 */
#include "shelter/ThisPanelRoomUpgradeButton.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void ThisPanelRoomUpgradeButton::OnEnable() {
    if (arrow) platform::Tweens::Kill(*arrow, true);
}

void ThisPanelRoomUpgradeButton::AnimateArrow() {
    if (!arrow) return;
    // Start and end are the same point, so endless loops never drift.
    platform::TransformTweens::LocalJump(arrow->transform(), arrow->transform().localPosition, JUMP_POWER, 1, JUMP_SECONDS).SetLoops(-1);
}
