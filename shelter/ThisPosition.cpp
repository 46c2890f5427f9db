/*
 * Keeps a work place's prop in step with its hobo: a working call marks the frame, and the late
 * frame rests an unmarked prop and clears the mark.
 */
#include "shelter/ThisPosition.h"

#include "platform/anim/Animator.h"

void ThisPosition::SetPositionObjectWorking(bool working, float normalizedTime) {
    platform::Animator* prop = m_positionObjectAnimator.Get();
    if (!prop) return;
    workedThisFrame = working;
    prop->SetBool("working", working);
    if (working) prop->Play(prop->GetCurrentStateName(), normalizedTime);
}

void ThisPosition::OnLateFrame() {
    if (!workedThisFrame && m_positionObjectAnimator) m_positionObjectAnimator->SetBool("working", false);
    workedThisFrame = false;
}
