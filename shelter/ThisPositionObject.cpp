/*
 * Moves the prop's part and switches its lamp in the late frame, measuring from the height stored
 * at creation.
 */
#include "shelter/ThisPositionObject.h"

#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"

void ThisPositionObject::OnCreate() {
    if (movingPart) restY = movingPart->transform().localPosition.y;
}

void ThisPositionObject::OnLateFrame() {
    if (!animator) return;
    const bool working = animator->IsInState(WORKING_STATE);
    float depth = 0;
    if (working) {
        const float phase = std::fmod(animator->GetNormalizedTime(), 1.0f);
        // Phase 0 gives depth 0, phase 0.5 gives 1, and near phase 1 it is back at 0, so cycles
        // join without a jump.
        depth = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    }
    if (movingPart) movingPart->transform().localPosition.y = restY - stroke * depth;
    if (lamp) lamp->color = working ? lampOn : lampOff;
}
