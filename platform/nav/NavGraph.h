#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/nav/NavLayout.h"
#include "platform/nav/NavPlanner.h"

namespace platform {

class NavMeshAgent;
class World;

// The walkable surface of one world (a world service): strips and links laid once
// by an authoring step, the agent types, and the agents, which it moves every
// frame after the routines, on scaled time.
class NavGraph {
public:
    explicit NavGraph(World& world);
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    // Agent types name the kinds of walker; a link serves one type. Ids count from 0
    // in the order the types were added; adding a known name gives its id.
    int AddAgentType(const std::string& name);
    // The id of the type, or -1 when there is none of that name.
    int FindAgentType(std::string_view name) const;

    void AddStrip(const NavStrip& strip);
    // Throws when the link's agent type does not exist.
    void AddLink(const NavLink& link);
    void Add(const NavLayout& more);
    // Removes every strip and link; the agent types stay.
    void Clear();
    const NavLayout& Layout() const { return layout; }
    // Counts the changes of the layout, so agents can tell when to place themselves again.
    int Revision() const { return revision; }

    // The walkable point for p (see NavPlanner::Sample); none while nothing is laid.
    std::optional<NavLocation> SamplePosition(Vector3 p);
    // The shortest way between the walkable points for from and to; none when unreachable.
    std::optional<NavPath> CalculatePath(Vector3 from, Vector3 to, int agentTypeID);

private:
    friend class NavMeshAgent;
    std::optional<NavPath> FindPath(const NavLocation& from, const NavLocation& to, int agentTypeID);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    const NavPlanner& Planner();
    void MoveAgents();

    World& world;
    NavLayout layout;
    std::vector<std::string> agentTypes;
    std::optional<NavPlanner> planner;  // built on the first query after a change
    int revision = 0;
    std::vector<NavMeshAgent*> agents;  // enabled ones, in the order they were enabled
    Subscription afterFrame;
};

}  // namespace platform
