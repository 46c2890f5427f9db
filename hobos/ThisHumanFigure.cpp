/*
 * Turns the animator's state name and normalized time into offsets and angles for a figure's legs,
 * body, face and hand. OnLateFrame sorts the state into walking, working, striking, dying or
 * standing, asks the step clock whether a pose is due, and passes one set of numbers to Pose,
 * which writes the transforms. Pose sets the whole figure each time, so nothing of the previous
 * state lingers, and it refreshes the leg list first so that newly drawn models swing too.
 */
#include "hobos/ThisHumanFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "combat/Fighter.h"
#include "hobos/ThisHumanBody.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "shelter/ThisPositionParty.h"

namespace {
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Where the hand holds a tool, beside the body, in the model's units.
constexpr platform::Vector3 HAND_AT{0.3f, 0.55f, -0.03f};
// Poses a second of a hobo standing in place: breathing, and working his tool. Walking and blows
// move every frame.
constexpr float BREATHING_POSES = 6, WORKING_POSES = 12;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void ThisHumanFigure::OnFirstFrame() {
    fighter = gameObject().GetComponent<Fighter>();
    drawnBody = gameObject().GetComponent<ThisHumanBody>();
}

void ThisHumanFigure::FindNewLegs() {
    const int drawn = drawnBody ? drawnBody->DrawnCount() : 0;
    // legsOfDrawn starts at -1, so the first call searches even when the count is 0; after that
    // the tree is walked only when the count changes.
    if (drawn == legsOfDrawn) return;
    legsOfDrawn = drawn;
    legs.clear();
    FindLegs(model->transform());
}

void ThisHumanFigure::FindLegs(platform::Transform& under) {
    for (platform::Transform* child : under.Children()) {
        const std::string& name = child->gameObject().name;
        if (name == "LegL" || name == "LegR") legs.push_back({&child->gameObject(), name == "LegL" ? 1.0f : -1.0f});
        FindLegs(*child);
    }
}

void ThisHumanFigure::OnLateFrame() {
    // Pose and FindNewLegs use model without a check of their own and rely on this one.
    if (!animator || !model) return;
    const std::string& state = animator->GetCurrentStateName();
    // Only the fraction of the time counts, so a looping state repeats: 2.25 gives a phase of a
    // quarter turn, where the sine is 1.
    const float phase = TWO_PI * std::fmod(animator->GetNormalizedTime(), 1.0f);
    const bool walking = StartsWith(state, "walk") || state == "run";
    const bool working = StartsWith(state, "work_");
    const bool striking = state == "fight" || state == "kick" || state == "attack" || StartsWith(state, "stomach") ||
                          StartsWith(state, "head");
    const float poses = walking || striking ? 0 : working ? WORKING_POSES : BREATHING_POSES;
    if (!steps.Due(platform::Time::TimeSinceStart(), poses)) return;
    // A walker looks the way he goes; standing, he faces the screen.
    const float look = walking && agent ? agent->Facing() : 0;
    // A look of 0 would put the hand in the middle of the body, so a figure facing the screen
    // holds it on the positive side; a look of -1 mirrors it to x = -0.3.
    platform::Vector3 handAt{HAND_AT.x * (look == 0 ? 1 : look), HAND_AT.y, HAND_AT.z};
    if (walking) {
        const float sway = state == "walk_drunk" ? 12 * std::sin(phase * 0.5f) : 0;
        // The absolute value gives two bobs a cycle, one for each step, while a leg swings 28
        // degrees forward and back once.
        Pose(28 * std::sin(phase), 0.05f * std::abs(std::sin(phase)), sway, 0, look, 0, handAt);
    } else if (working) {
        // Each place works its tool its own way: hammering, lifting or sweeping.
        const int id = std::atoi(state.c_str() + 5);
        const float s = std::sin(phase);
        if (id == ThisPositionParty::DANCE_ANIMATION_ID) {  // a partier sways and hops with his bottle up
            Pose(20 * s, 0.08f * std::abs(std::sin(phase * 2)), 10 * s, 0, 0, -60, {handAt.x, handAt.y + 0.3f, handAt.z});
            return;
        }
        float turn = 0;
        // id is the number behind the five characters of "work_", or 0 if there is none. "work_7"
        // leaves 1, so the tool turns between -70 and 0 degrees; a remainder of 2 moves the hand
        // up and down, and 0 moves it sideways.
        if (id % 3 == 1) turn = -35 + 35 * s;
        if (id % 3 == 2) handAt.y += 0.12f * s;
        if (id % 3 == 0) handAt.x += 0.1f * s;
        Pose(0, 0.015f * std::abs(s), 0, 0, 0, turn, handAt);
    } else if (striking) {
        const float side = fighter ? fighter->Facing : 1;
        // Half a sine over the clamped time: 0 at the start, 1 halfway, 0 again at the end. A blow
        // whose time runs past 1 stays at rest instead of striking again.
        const float strike = std::sin(std::numbers::pi_v<float> * std::min(animator->GetNormalizedTime(), 1.0f));
        platform::Vector3 club{0.28f * side, 0.7f, -0.03f};
        float legSwing = 0, sway = 0, turn = -25 * side;
        if (state == "kick") legSwing = 40 * strike * side;
        // With side 1 the club goes from -25 to -105 degrees at the height of the blow and back.
        if (state == "attack") turn = -25 * side - 80 * strike * side;
        if (state != "fight" && state != "kick" && state != "attack") sway = 14 * strike * side;  // knocked back
        Pose(legSwing, 0.01f * std::sin(phase), sway, 0, side, turn, club);
    } else if (StartsWith(state, "die")) {
        Pose(0, 0, 0, 1, 0, 0, handAt);
    } else {
        Pose(0, 0.01f * std::sin(phase), 0, 0, 0, 0, handAt);  // breathing
    }
}

void ThisHumanFigure::Pose(float legSwing, float bob, float sway, float lying, float look, float handTurn,
                           platform::Vector3 handAt) {
    FindNewLegs();
    // The sides have opposite signs, so one number swings the legs apart: 28 turns the left leg to
    // 28 and the right one to -28.
    for (const Leg& leg : legs)
        if (leg.pivot) leg.pivot->transform().localRotation = legSwing * leg.side;
    platform::Transform& body = model->transform();
    body.localPosition = {0, bob + 0.25f * lying, body.localPosition.z};  // lying on the floor, not in it
    // Lying is 0 or 1 here. Dead with headSide = -1 gives 90 degrees, with +1 it gives -90, so the
    // sign picks the side the head falls to.
    body.localRotation = sway - 90 * lying * headSide;
    if (face) face->transform().localPosition.x = 0.07f * look;
    if (hand) {
        hand->transform().localPosition = handAt;
        hand->transform().localRotation = handTurn;
    }
}
