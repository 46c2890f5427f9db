/*
 * Plays a rat's entry as two chained tweens and reports Landed() only when the second one
 * completes.
 */
#include "combat/RatFighter.h"

#include "combat/CombatSlot.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float JUMP_SIDE = 1.7f;
constexpr float JUMP_HEIGHT = 0.7f;
constexpr float JUMP_DOWN_SECONDS = 0.4f;
}  // namespace

void RatFighter::PerformSpawning() {
    if (IsAlreadyOnTheGround()) return;
    if (NavigationAgent) NavigationAgent->SetEnabled(false);
    if (CurrentSlot) {
        const float dx = CurrentSlot->transform().GetPosition().x - transform().GetPosition().x;
        // A slot at the same x gives no direction, so Facing stays as it was.
        if (dx != 0) Facing = dx > 0 ? 1.0f : -1.0f;
    }
    gameObject().SetActive(true);
    const float side = Facing < 0 ? -JUMP_SIDE : JUMP_SIDE;
    // A state of 1 second makes the rat rise for 0.7 seconds.
    const float rise = CurrentStateLength() * SpawnAnimationPercentageToMoveDown();
    const platform::Ref<RatFighter> self = this;
    platform::Transform& t = transform();
    platform::TransformTweens::MoveY(t, t.GetPosition().y + JUMP_HEIGHT, rise).OnComplete([self, side] {
        if (!self) return;
        platform::Transform& at = self->transform();
        // Starts from where the rise ended, so the drop takes back exactly the height gained: from
        // y 2 up to 2.7, then down to 2 again.
        platform::TransformTweens::Move(at, at.GetPosition() + platform::Vector3{side, -JUMP_HEIGHT, 0},
                                        JUMP_DOWN_SECONDS)
            .OnComplete([self] {
                if (self) self->Landed();
            });
    });
}
