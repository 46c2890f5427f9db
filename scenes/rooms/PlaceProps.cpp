/*
 * Puts a press beside each work place of a room and links it to that place. Equip goes through the
 * room's ThisRoomPlace list and BuildPress assembles the quads, then hangs an Animator and a
 * ThisPositionObject on their root. The list must be filled before Equip runs, since a place added
 * later gets no press.
 */
#include "scenes/rooms/PlaceProps.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/FigureKit.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisPositionObject.h"
#include "shelter/ThisRoomPlace.h"

namespace {
using platform::Color;
using platform::GameObject;

// Over the room's wall, under its signs and the hobos.
constexpr int PROP_LAYER = 1;

// Built on the first call and then shared by every press; it is const, so no press can change the
// states of another.
std::shared_ptr<const platform::AnimatorController> Controller() {
    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        using C = platform::AnimatorCondition;
        auto c = std::make_shared<platform::AnimatorController>();
        c->AddBool("working");
        // One stroke a second, as long as a hobo's work cycle: replayed from his time, it keeps step.
        c->AddState("idle", {"idle", 1.0f, true}).AddState(ThisPositionObject::WORKING_STATE, {"working", 1.0f, true});
        // Transitions from any state on the two values of one bool cover both directions, so
        // whichever state is playing, the flag alone decides the next.
        c->AddAnyStateTransition(ThisPositionObject::WORKING_STATE, {C::If("working")});
        c->AddAnyStateTransition("idle", {C::IfNot("working")});
        return c;
    }();
    return controller;
}

void BuildPress(platform::World& world, ThisPosition& position) {
    FigureKit::Builder b{world, PROP_LAYER};
    GameObject& prop = b.Node("Press", position.transform(), {0.62f, 0, -0.01f});
    const Color steel{0.34f, 0.35f, 0.38f}, dark{0.2f, 0.2f, 0.22f};
    b.Quad("Base", prop.transform(), {0, 0.2f, 0}, {0.56f, 0.4f}, steel, 0);
    b.Quad("Pillar", prop.transform(), {-0.22f, 0.62f, 0}, {0.08f, 0.84f}, dark, 0);
    b.Quad("Beam", prop.transform(), {-0.04f, 1.0f, 0}, {0.44f, 0.09f}, dark, 0);
    GameObject& head = b.Quad("Head", prop.transform(), {0.04f, 0.74f, -0.005f}, {0.22f, 0.2f}, {0.85f, 0.62f, 0.2f}, 1);
    // The ram's rod runs up through the beam.
    b.Quad("Rod", head.transform(), {0, 0.3f, 0.002f}, {0.06f, 0.5f}, dark, 0);
    GameObject& lamp = b.Quad("Lamp", prop.transform(), {0.18f, 0.28f, -0.005f}, {0.1f, 0.1f}, Color::Black(), 1);

    auto& animator = prop.AddComponent<platform::Animator>();
    animator.SetController(Controller());
    auto& pose = prop.AddComponent<ThisPositionObject>();
    pose.animator = &animator;
    pose.movingPart = &head;
    pose.lamp = lamp.GetComponent<platform::SpriteRenderer>();
    // The base's top is at 0.2 + 0.4 / 2 = 0.4 and the head's underside at 0.74 - 0.2 / 2 = 0.64,
    // so the stroke covers the gap of 0.24 and sinks 0.04 into the base.
    pose.stroke = 0.28f;  // the head comes down onto the base
    pose.lampOn = {0.35f, 0.95f, 0.35f};
    pose.lampOff = {0.15f, 0.2f, 0.15f};
    // The place and the pose hold the same animator, so a flag set through one shows in the other.
    position.m_positionObjectAnimator = &animator;
}
}  // namespace

void PlaceProps::Equip(platform::World& world, GameObject& room) {
    const auto* places = room.GetComponent<ThisRoomPlace>();
    if (!places) return;
    for (const ThisRoomPlace::RoomPlace& entry : places->roomPlaces)
        if (ThisPosition* position = entry.place ? entry.place->GetComponent<ThisPosition>() : nullptr)
            BuildPress(world, *position);
}
