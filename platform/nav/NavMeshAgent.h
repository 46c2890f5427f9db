#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/nav/NavPlanner.h"

namespace platform {

class NavGraph;

// Walks its object along the world's walkable surface (NavGraph) at its speed,
// links included: a lift ride takes its length / speed like any floor. It moves
// every frame after the routines, on scaled time, while it is enabled on an active
// object; enabling it puts it on the walkable point under its object, disabling it
// drops its path.
// Moving the object from outside places the agent there and, when it has a path,
// takes the way from there to its destination.
class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;

    float speed = 3.5f;          // world units per second
    float stoppingDistance = 0;  // it stops this far before the end of its path
    bool isStopped = false;      // holds still, keeping its path
    int agentTypeID = 0;         // the links it may use (NavGraph::AddAgentType)

    // Finds the way to the walkable point for target at once, so a path is never
    // pending. False when the agent is disabled (nothing changes), or when it is on no
    // walkable surface or cannot reach the target: then it holds still with no path
    // and an infinite remaining distance, so that nobody takes it for arrived.
    bool SetDestination(Vector3 target);
    // Puts the object on the walkable point for position, enabled or not, and drops
    // the path. False, and nothing moves, while nothing walkable is laid.
    bool Warp(Vector3 position);
    void ResetPath();

    // The end of its path, or where it stands without one.
    Vector3 GetDestination() const;
    // Along the path from where it stands: 0 without a path, infinite after a failed
    // SetDestination, exactly stoppingDistance (or 0) once arrived.
    float RemainingDistance() const { return remaining; }
    bool PathPending() const { return false; }
    bool HasPath() const { return !path.empty(); }
    // The last frame's movement per second.
    Vector3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const { return IsActiveAndEnabled() && placed; }
    bool IsOnLink() const { return location.link >= 0; }
    // +1 when it last walked to the right, -1 to the left; rides up, down or in depth keep it.
    float Facing() const { return facing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavGraph;

    NavGraph& Graph() const;
    void Move(float dt);
    // Picks up a move of the object from outside, or a change of the surface.
    void Sync();
    bool Place(Vector3 position);
    bool Plan(Vector3 target);
    void Fail();
    void Advance(float distance);
    float PathLeft() const;
    void Write(Vector3 position);

    NavGraph* graph = nullptr;  // the world's, while enabled
    bool placed = false;
    int placedRevision = -1;
    NavLocation location;  // where it stands: on a floor, or part-way along a link
    Vector3 written;       // the object's position as this agent last left it
    std::vector<NavPathPoint> path;
    std::size_t next = 0;  // the path point it walks towards
    Vector3 destination;
    float remaining = 0;
    Vector3 velocity;
    float facing = 1;
};

}  // namespace platform
