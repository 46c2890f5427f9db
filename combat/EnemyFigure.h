#pragma once

#include "platform/anim/SteppedPose.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Fighter;
namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

// Poses an enemy's drawn figure from its animator's state: it looks the way it walks or fights,
// its legs run, it lunges to strike, flinches when hit and lies down dead. On a nest it only
// sinks away while the nest hides. Standing idle, it breathes in steps of a clock shared by
// every figure.
class EnemyFigure : public platform::Component {
public:
    platform::Ref<platform::GameObject> model;  // the drawn body; legs are found by name ("Leg")
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::NavMeshAgent> agent;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    platform::Ref<Fighter> fighter;
    platform::SteppedPose steps;
};
