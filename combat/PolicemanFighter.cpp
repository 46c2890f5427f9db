/*
 * Puts a policeman on the ground in a single call, with no tween: he is lifted slightly, faces
 * smaller x and counts as landed at once.
 */
#include "combat/PolicemanFighter.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
constexpr float STEP_UP = 0.23f;
}  // namespace

void PolicemanFighter::PerformSpawning() {
    if (IsAlreadyOnTheGround()) return;
    platform::Transform& t = transform();
    t.SetPosition(t.GetPosition() + platform::Vector3{0, STEP_UP, 0});
    Facing = -1;
    if (NavigationAgent) NavigationAgent->SetEnabled(false);
    gameObject().SetActive(true);
    Landed();
}
