#pragma once

#include <vector>

#include "platform/anim/SteppedPose.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Fighter;
class ThisHumanBody;
namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

// Poses the hobo's drawn figure from his animator's state: legs that swing while he walks (and a
// sway when drunk), the hand that works the tool at his place, lying down when dead. A walker
// looks the way he goes; anyone standing faces the screen. Standing, he moves in steps of a clock
// shared by every figure, a few poses a second.
class ThisHumanFigure : public platform::Component {
public:
    // Editor-set parts of the model; the legs are found by name ("LegL", "LegR") under the model,
    // again whenever the body has drawn another model.
    platform::Ref<platform::GameObject> model;
    platform::Ref<platform::GameObject> face;  // eyes and nose, shifted the way he looks
    platform::Ref<platform::GameObject> hand;  // holds the tools
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::NavMeshAgent> agent;
    // Which way his head lies when he is dead (+1: to the right): towards the middle of his room, so
    // that a hobo by a wall lies inside it.
    float headSide = -1;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    struct Leg {
        platform::Ref<platform::GameObject> pivot;
        float side;  // +1 left leg, -1 right leg
    };
    void FindLegs(platform::Transform& under);
    void FindNewLegs();
    void Pose(float legSwing, float bob, float sway, float lying, float look, float handTurn, platform::Vector3 handAt);

    std::vector<Leg> legs;
    int legsOfDrawn = -1;  // the body's drawn count the legs were found at
    platform::Ref<Fighter> fighter;
    platform::Ref<ThisHumanBody> drawnBody;
    platform::SteppedPose steps;
};
