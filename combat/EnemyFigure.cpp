/*
 * Turns the animator's state name and normalized time into scale, position and rotation of a drawn
 * body, once per late frame. The pose is computed from scratch out of the current time, so nothing
 * accumulates between frames. Fighter supplies the facing, except while an active agent is walking
 * the enemy.
 */
#include "combat/EnemyFigure.h"

#include <cmath>
#include <numbers>

#include "combat/Fighter.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"

namespace {
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Poses a second of an enemy standing idle; every other motion moves every frame.
constexpr float BREATHING_POSES = 6;

// The sign flips at each leg found: 30 degrees gives -30, +30, -30 to three sibling legs. The
// angle is passed by value, so flips deeper in the tree do not disturb the siblings above.
void SwingLegs(platform::Transform& under, float degrees) {
    for (platform::Transform* child : under.Children()) {
        if (child->gameObject().name == "Leg") {
            // Neighbouring legs swing against each other.
            degrees = -degrees;
            child->localRotation = degrees;
        }
        SwingLegs(*child, degrees);
    }
}
}  // namespace

void EnemyFigure::OnFirstFrame() { fighter = gameObject().GetComponent<Fighter>(); }

void EnemyFigure::OnLateFrame() {
    if (!animator || !model) return;
    const std::string& state = animator->GetCurrentStateName();
    const float t = animator->GetNormalizedTime();
    platform::Transform& body = model->transform();
    // Handled before the step clock, so the shrinking is updated on every frame.
    if (state == "Despawn") {  // a nest closing
        const float left = std::max(0.0f, 1 - t);
        body.localScale = {left, left, 1};
        return;
    }
    if (!steps.Due(platform::Time::TimeSinceStart(), state == "Idle" ? BREATHING_POSES : 0)) return;
    const bool walking = state == "Walk";
    float look = fighter ? fighter->Facing : 1;
    if (walking && agent && agent->IsActiveAndEnabled()) look = agent->Facing();
    // Cyclic motions use the fraction of t and repeat; the lunge and the death clamp t at 1 and
    // hold their end pose.
    const float phase = TWO_PI * std::fmod(t, 1.0f);
    float x = 0, y = 0, turn = 0;
    float legs = 0;
    if (walking) {
        legs = 30 * std::sin(phase);
        y = 0.04f * std::abs(std::sin(phase));
    } else if (state == "Attack") {
        x = 0.35f * std::sin(std::numbers::pi_v<float> * std::min(t, 1.0f));  // a lunge and back
    } else if (state == "Hit") {
        x = -0.12f * std::sin(std::numbers::pi_v<float> * std::min(t, 1.0f));
        turn = 8 * std::sin(phase * 2);
    } else if (state == "Death") {
        // Doubling t finishes the roll halfway through the state: at t = 0.25 the turn is 45
        // degrees, from 0.5 on it is 90.
        turn = 90 * std::min(t * 2, 1.0f);  // rolls over on its back
        y = 0.1f * std::min(t * 2, 1.0f);
    } else {
        y = 0.015f * std::sin(phase);  // breathing
    }
    body.localScale = {look, 1, 1};
    // A facing of -1 mirrors the body, so offset and turn are mirrored too; otherwise a
    // left-facing enemy would lunge backwards.
    body.localPosition = {x * look, y, body.localPosition.z};
    body.localRotation = turn * look;
    SwingLegs(body, legs);
}
