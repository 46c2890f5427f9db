#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

// One work place of a room.
class ThisPosition final : public platform::Component {
public:
    int animationId = 0;                         // the working hobo's "workId" here
    platform::Ref<platform::GameObject> warpTo;  // where a hobo stands and which way he faces
    // Set: the hobo takes warpTo's height as well; clear: he keeps his own.
    bool freePosition = false;
    // The place's animated prop (a machine, a desk), with a bool "working"; may be empty.
    platform::Ref<platform::Animator> m_positionObjectAnimator;
    platform::Ref<platform::GameObject> signBRB;  // shown while the place's hobo is at a party

    // Working: the prop works, its state played again from the hobo's normalized time so that
    // the two move in step; not working: it comes to rest. The hobo calls it every frame he
    // stands here, so a frame without a call (he left, or was taken away) rests the prop too.
    void SetPositionObjectWorking(bool working, float normalizedTime);
    void OnLateFrame() override;

private:
    bool workedThisFrame = false;
};
