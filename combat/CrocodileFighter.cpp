/*
 * Makes the entrance a drop: the crocodile is lifted 2 units, hangs there for most of its entry
 * animation, then comes down and calls Landed, which lets TakePosition go on to the walk.
 */
#include "combat/CrocodileFighter.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float DROP = 2;
constexpr float HANG = 0.8f;  // of the entry animation it hangs up there
}  // namespace

void CrocodileFighter::PerformSpawning() {
    if (IsAlreadyOnTheGround()) return;
    // Off while it is moved by hand; TakeCombatPlace switches it on again.
    if (NavigationAgent) NavigationAgent->SetEnabled(false);
    Facing = -1;
    gameObject().SetActive(true);
    platform::Transform& t = transform();
    t.SetPosition(t.GetPosition() + platform::Vector3{0, DROP, 0});
    const float length = CurrentStateLength();
    const platform::Ref<CrocodileFighter> self = this;
    // For an animation of 2.5 s it hangs for 2 s and falls for 0.5 s.
    platform::Tweens::DelayedCall(
        length * HANG,
        [self, length] {
            if (!self) return;
            platform::Transform& at = self->transform();
            platform::TransformTweens::MoveY(at, at.GetPosition().y - DROP, length * (1 - HANG)).OnComplete([self] {
                if (self) self->Landed();
            });
        },
        true)
        .SetTarget(gameObject());
}
