/*
 * Moves an object along a planned path, one step per call of Move. The location member is the
 * agent's true place and the transform receives a copy of it, so a difference between the object
 * and the last written position means that something else moved it. Sync looks for that before
 * planning and before each step, and then places the agent and plans again. Sync and Plan need the
 * graph pointer, which is set only from OnEnable to OnDisable.
 */
#include "platform/nav/NavMeshAgent.h"

#include <limits>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/nav/NavGraph.h"

namespace platform {

namespace {
constexpr float outsideMove = 1e-4f;  // a smaller difference is rounding of our own writes
constexpr float sideways = 1e-5f;     // a smaller step across keeps the facing
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (graph) graph->Unregister(*this);
}

NavGraph& NavMeshAgent::Graph() const { return gameObject().GetWorld().GetService<NavGraph>(); }

void NavMeshAgent::OnEnable() {
    graph = &Graph();
    graph->Register(*this);
    // Makes Sync place the agent even if the object has not moved since it was last written.
    placed = false;
    Sync();
}

void NavMeshAgent::OnDisable() {
    graph->Unregister(*this);
    graph = nullptr;
    ResetPath();
    velocity = {};
    placed = false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    Sync();
    if (!placed) {
        Fail();
        return false;
    }
    return Plan(target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    return Place(position);
}

void NavMeshAgent::ResetPath() {
    path.clear();
    next = 0;
    remaining = 0;
}

Vector3 NavMeshAgent::GetDestination() const { return path.empty() ? location.position : destination; }

void NavMeshAgent::Sync() {
    const Vector3 now = transform().GetPosition();
    // A failed placement leaves placed false, so the next Sync tries again even without a new
    // revision.
    if (placed && placedRevision == graph->Revision() && Vector3::Distance(now, written) <= outsideMove) return;
    if (!Place(now)) {
        ResetPath();
        return;
    }
    // An arrived agent still has its path, so when pushed away it walks back to its destination.
    if (!path.empty()) Plan(destination);
}

bool NavMeshAgent::Place(Vector3 position) {
    // Looks up the service because graph is null when Warp is called on a disabled agent.
    NavGraph& g = Graph();
    placedRevision = g.Revision();
    const std::optional<NavLocation> spot = g.SamplePosition(position);
    placed = spot.has_value();
    if (!placed) return false;
    location = *spot;
    Write(location.position);
    return true;
}

bool NavMeshAgent::Plan(Vector3 target) {
    const std::optional<NavLocation> goal = graph->SamplePosition(target);
    const std::optional<NavPath> found = goal ? graph->FindPath(location, *goal, agentTypeID) : std::nullopt;
    if (!found) {
        Fail();
        return false;
    }
    path = found->points;
    next = 0;
    remaining = PathLeft();
    // This is the walkable point found for the target, which may differ from the target itself.
    destination = goal->position;
    return true;
}

void NavMeshAgent::Fail() {
    path.clear();
    next = 0;
    remaining = std::numeric_limits<float>::infinity();
}

void NavMeshAgent::Move(float dt) {
    velocity = {};
    Sync();
    if (!placed || isStopped || next >= path.size() || dt <= 0 || speed <= 0) return;
    // With 5 units left, a stopping distance of 1 and a step of 0.35, allowed is 4 and the whole
    // step is walked.
    const float allowed = PathLeft() - stoppingDistance;
    if (allowed <= 0) return;
    const Vector3 before = location.position;
    const float step = speed * dt;
    if (step < allowed) {
        Advance(step);
        remaining = PathLeft();
    } else if (stoppingDistance > 0) {
        Advance(allowed);
        // Set directly, because a sum over the path could miss the exact value by rounding.
        remaining = stoppingDistance;
    }
    // The first test catches an Advance whose rounding used up the last point; the second is a
    // step that reaches the end, for which no Advance was made.
    if (next >= path.size() || (step >= allowed && stoppingDistance <= 0)) {
        // Land on the end itself, so that arrival reads as exactly no distance left.
        const NavPathPoint& end = path.back();
        location = {end.position, end.level, -1};
        next = path.size();
        remaining = 0;
    }
    Write(location.position);
    velocity = (location.position - before) / dt;
    if (location.position.x - before.x > sideways)
        facing = 1;
    else if (before.x - location.position.x > sideways)
        facing = -1;
}

float NavMeshAgent::PathLeft() const {
    float left = 0;
    Vector3 from = location.position;
    for (std::size_t i = next; i < path.size(); ++i) {
        left += Vector3::Distance(from, path[i].position);
        from = path[i].position;
    }
    return left;
}

void NavMeshAgent::Advance(float distance) {
    Vector3 at = location.position;
    while (distance > 0 && next < path.size()) {
        const NavPathPoint& target = path[next];
        const float length = Vector3::Distance(at, target.position);
        // A step may pass several points: with a corner 0.2 away, a step of 0.5 spends 0.2
        // reaching it and 0.3 on the next leg.
        if (length <= distance) {
            at = target.position;
            distance -= length;
            location.level = target.level;
            location.link = -1;
            ++next;
        } else {
            at = Vector3::Lerp(at, target.position, distance / length);
            distance = 0;
            // Remembers the link while part-way along it, so that a new plan can start from there;
            // on a floor leg this is -1.
            location.link = target.link;
        }
    }
    location.position = at;
}

void NavMeshAgent::Write(Vector3 position) {
    transform().SetPosition(position);
    // Reads the value back so that Sync compares like with like, even if the transform rounds it.
    written = transform().GetPosition();
}

}  // namespace platform
