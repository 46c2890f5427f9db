/*
 * Keeps the layout and answers queries through a planner that is built only when one is needed.
 * Each change of the layout drops the planner and raises revision, the number by which agents
 * notice that their place and path are out of date. The world's AfterFrame event drives
 * MoveAgents, which moves the registered agents one after another.
 */
#include "platform/nav/NavGraph.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform {

NavGraph::NavGraph(World& w) : world(w), afterFrame(w.AfterFrame.Subscribe([this] { MoveAgents(); })) {}

int NavGraph::AddAgentType(const std::string& name) {
    if (const int known = FindAgentType(name); known >= 0) return known;
    agentTypes.push_back(name);
    return static_cast<int>(agentTypes.size()) - 1;
}

int NavGraph::FindAgentType(std::string_view name) const {
    const auto it = std::find(agentTypes.begin(), agentTypes.end(), name);
    return it == agentTypes.end() ? -1 : static_cast<int>(it - agentTypes.begin());
}

void NavGraph::AddStrip(const NavStrip& strip) {
    layout.strips.push_back(strip);
    planner.reset();
    ++revision;
}

void NavGraph::AddLink(const NavLink& link) {
    // An id is an index into agentTypes, so a type must be added before its links.
    if (link.agentTypeID < 0 || link.agentTypeID >= static_cast<int>(agentTypes.size()))
        throw std::runtime_error("A navigation link names the agent type id " + std::to_string(link.agentTypeID) +
                                 ", which does not exist.");
    layout.links.push_back(link);
    planner.reset();
    ++revision;
}

void NavGraph::Add(const NavLayout& more) {
    // Nothing is undone when a link throws: the strips and the links before it stay.
    for (const NavStrip& s : more.strips) AddStrip(s);
    for (const NavLink& l : more.links) AddLink(l);
}

void NavGraph::Clear() {
    layout = {};
    planner.reset();
    // The count goes up here too instead of back to 0, so a number kept by an agent cannot match a
    // newer layout.
    ++revision;
}

// The reference holds only until the next change of the layout, which destroys the planner.
const NavPlanner& NavGraph::Planner() {
    if (!planner) planner.emplace(layout);
    return *planner;
}

std::optional<NavLocation> NavGraph::SamplePosition(Vector3 p) { return Planner().Sample(p); }

std::optional<NavPath> NavGraph::CalculatePath(Vector3 from, Vector3 to, int agentTypeID) {
    const std::optional<NavLocation> a = SamplePosition(from);
    const std::optional<NavLocation> b = SamplePosition(to);
    if (!a || !b) return std::nullopt;
    return FindPath(*a, *b, agentTypeID);
}

std::optional<NavPath> NavGraph::FindPath(const NavLocation& from, const NavLocation& to, int agentTypeID) {
    return Planner().FindPath(from, to, agentTypeID);
}

void NavGraph::Register(NavMeshAgent& agent) {
    if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) agents.push_back(&agent);
}

void NavGraph::Unregister(NavMeshAgent& agent) { std::erase(agents, &agent); }

void NavGraph::MoveAgents() {
    const float dt = world.time.deltaTime;
    // An index stays usable if the vector grows during the loop, where an iterator might not.
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->Move(dt);
}

}  // namespace platform
