/*
 * Builds a graph of straight walks from a layout, then answers point and path queries on it. The
 * order of construction matters: strips are grouped into levels, their corners become nodes, link
 * ends are placed with Sample and become nodes too, and only then are edges laid. Queries leave
 * the graph unchanged; FindPath ties its start and goal to it in local vectors and runs Dijkstra's
 * algorithm. Levels, nodes and links are known by index, so a location has meaning only for the
 * layout it was sampled from.
 */
#include "platform/nav/NavPlanner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr float sameHeight = 1e-3f;  // strips closer than this in height share a floor
constexpr float edgeSlack = 1e-4f;   // a line grazing a strip's edge still counts as on it
constexpr float samePoint = 1e-5f;
constexpr float aside = 1e-3f;  // how far around a corner the floor is probed
constexpr float infinity = std::numeric_limits<float>::infinity();

// Leaves height out, which suits points on one floor.
float Across(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string Text(Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The part [t0, t1] of the line a + t (b - a), t in 0..1, inside the box; false when none.
bool Clip(float xMin, float xMax, float zMin, float zMax, Vector3 a, Vector3 b, float& t0, float& t1) {
    t0 = 0;
    t1 = 1;
    const float dx = b.x - a.x, dz = b.z - a.z;
    // Each pair (p, q) stands for one side and the condition p * t <= q. For x running from 0 to
    // 10 and a box from 2 to 4, the pairs (-10, -2) and (10, 4) give t from 0.2 to 0.4.
    const std::pair<float, float> sides[] = {{-dx, a.x - xMin}, {dx, xMax - a.x}, {-dz, a.z - zMin}, {dz, zMax - a.z}};
    for (auto [p, q] : sides) {
        // The line runs parallel to this side, so it is either outside for its whole length or not
        // limited by it.
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const float r = q / p;
        // A negative p means the line enters across this side, which raises t0; a positive one
        // means it leaves, which lowers t1.
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 <= t1;
}

}  // namespace

// Where the floor fills three of the four quarters around the point (an inner
// corner), or two opposite ones (where two strips meet at a corner). Elsewhere a
// way that turns could be made shorter.
bool NavPlanner::Bends(const std::vector<Area>& areas, float x, float z) {
    auto on = [&](float px, float pz) {
        return std::any_of(areas.begin(), areas.end(),
                           [&](const Area& a) { return px >= a.xMin && px <= a.xMax && pz >= a.zMin && pz <= a.zMax; });
    };
    // The quarters go around the point in order, so q[0] and q[2] are opposite each other.
    const bool q[4] = {on(x + aside, z + aside), on(x - aside, z + aside), on(x - aside, z - aside),
                       on(x + aside, z - aside)};
    const int filled = q[0] + q[1] + q[2] + q[3];
    // Two neighbouring quarters are a straight edge, one is an outer corner and four are open
    // floor; no shortest way needs to turn there.
    return filled == 3 || (filled == 2 && q[0] == q[2]);
}

NavPlanner::NavPlanner(const NavLayout& layout) {
    std::vector<NavStrip> strips = layout.strips;
    // Sorting from high to low brings strips of one floor together and gives levels the order that
    // Sample relies on.
    std::stable_sort(strips.begin(), strips.end(), [](const NavStrip& a, const NavStrip& b) { return a.y > b.y; });
    for (const NavStrip& s : strips) {
        // Strips may give their bounds in either order; the later tests need min <= max.
        const Area area{std::min(s.xMin, s.xMax), std::max(s.xMin, s.xMax), std::min(s.zMin, s.zMax),
                        std::max(s.zMin, s.zMax)};
        // The height compared is that of the level's first strip, so small steps do not add up:
        // strips at 0, -0.0008 and -0.0016 make two levels, the third being 0.0016 below the
        // first.
        if (levels.empty() || levels.back().y - s.y > sameHeight) levels.push_back({s.y, {}, {}});
        levels.back().areas.push_back(area);
    }
    for (int l = 0; l < static_cast<int>(levels.size()); ++l) AddCorners(l);

    for (const NavLink& link : layout.links) {
        // The entry is added before the ends are checked, so that an unused link still takes its
        // place and indices match the layout. Its start stays -1, which later steps test for.
        LinkNodes& ends = links.emplace_back();
        ends.bidirectional = link.bidirectional;
        ends.agentTypeID = link.agentTypeID;
        // Sample reads only the levels, so it can be used before the edges exist.
        const std::optional<NavLocation> a = Sample(link.start);
        const std::optional<NavLocation> b = Sample(link.end);
        const bool reachesA = a && Vector3::Distance(a->position, link.start) <= linkReach;
        const bool reachesB = b && Vector3::Distance(b->position, link.end) <= linkReach;
        if (!reachesA || !reachesB) {
            Log::Error("The navigation link from " + Text(link.start) + " to " + Text(link.end) +
                       " is unused: an end lies on no walkable strip.");
            continue;
        }
        // The node lies at the sampled point on the floor, so a link end slightly off a strip is
        // moved onto it.
        ends.start = AddNode(a->position, a->level);
        ends.end = AddNode(b->position, b->level);
    }

    // Edges are indexed by node, so all nodes must have been added by now.
    edges.resize(nodes.size());
    for (int l = 0; l < static_cast<int>(levels.size()); ++l) JoinFloorNodes(l);
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const LinkNodes& ends = links[i];
        if (ends.start < 0) continue;
        const float cost = Vector3::Distance(nodes[ends.start].position, nodes[ends.end].position);
        // The edge keeps the link's index, by which FindPath checks the agent type and marks the
        // path point.
        edges[ends.start].push_back({ends.end, cost, i});
        if (ends.bidirectional) edges[ends.end].push_back({ends.start, cost, i});
    }
}

int NavPlanner::AddNode(Vector3 position, int level) {
    // Strips that share a corner, or a link ending on one, get a single node. Only nodes of the
    // same level are compared, so points above one another stay apart.
    for (int n : levels[level].nodes)
        if (Across(nodes[n].position, position) <= samePoint) return n;
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({position, level});
    levels[level].nodes.push_back(index);
    return index;
}

void NavPlanner::AddCorners(int level) {
    const Level& floor = levels[level];
    const std::vector<Area>& areas = floor.areas;
    // Bends probes a fixed distance to each side and could step right over a strip this narrow, so
    // its answer is not used on such a floor.
    const bool thin = std::any_of(areas.begin(), areas.end(), [](const Area& a) {
        return a.xMax - a.xMin < 2 * aside || a.zMax - a.zMin < 2 * aside;
    });
    auto corners = [&](const Area& a) {
        for (float x : {a.xMin, a.xMax})
            for (float z : {a.zMin, a.zMax})
                if (thin || Bends(areas, x, z)) AddNode({x, floor.y, z}, level);
    };
    for (std::size_t i = 0; i < areas.size(); ++i) {
        corners(areas[i]);
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            // Two crossing strips form inner corners that belong to neither. With x 0..10, z 0..1
            // and x 4..6, z -3..3 the overlap is x 4..6, z 0..1, and its four corners are where a
            // way may turn.
            const Area overlap{std::max(areas[i].xMin, areas[j].xMin), std::min(areas[i].xMax, areas[j].xMax),
                               std::max(areas[i].zMin, areas[j].zMin), std::min(areas[i].zMax, areas[j].zMax)};
            // Strips that only touch give an overlap of no width, which counts too; the slack lets
            // rounding leave a tiny gap.
            if (overlap.xMin <= overlap.xMax + edgeSlack && overlap.zMin <= overlap.zMax + edgeSlack) corners(overlap);
        }
    }
}

void NavPlanner::JoinFloorNodes(int level) {
    const Level& floor = levels[level];
    // Each pair is tested once and joined both ways, so the work grows with the square of the
    // floor's nodes.
    for (std::size_t i = 0; i < floor.nodes.size(); ++i)
        for (std::size_t j = i + 1; j < floor.nodes.size(); ++j) {
            const int a = floor.nodes[i], b = floor.nodes[j];
            const Vector3 pa = nodes[a].position;
            const Vector3 pb = nodes[b].position;
            if (!OnFloor(floor, pa, pb)) continue;
            const float cost = Across(pa, pb);
            edges[a].push_back({b, cost, -1});
            edges[b].push_back({a, cost, -1});
        }
}

bool NavPlanner::OnFloor(const Level& level, Vector3 a, Vector3 b) const {
    // Collects the part of the line that each strip covers, then sweeps them in order. Parts
    // 0..0.6 and 0.5..1 cover the line; 0..0.4 and 0.5..1 leave a gap and fail.
    std::vector<std::pair<float, float>> spans;
    for (const Area& s : level.areas) {
        float t0 = 0, t1 = 0;
        if (Clip(s.xMin - edgeSlack, s.xMax + edgeSlack, s.zMin - edgeSlack, s.zMax + edgeSlack, a, b, t0, t1))
            spans.emplace_back(t0, t1);
    }
    std::sort(spans.begin(), spans.end());
    float reached = 0;
    for (auto [t0, t1] : spans) {
        if (t0 > reached + 1e-6f) return false;
        reached = std::max(reached, t1);
        if (reached >= 1 - 1e-6f) return true;
    }
    return false;
}

std::optional<NavLocation> NavPlanner::Sample(Vector3 p) const {
    std::optional<NavLocation> under, nearest;
    float underAcross = infinity, nearestDistance = infinity;
    for (int l = 0; l < static_cast<int>(levels.size()); ++l) {
        const Level& floor = levels[l];
        for (const Area& s : floor.areas) {
            const Vector3 q{std::clamp(p.x, s.xMin, s.xMax), floor.y, std::clamp(p.z, s.zMin, s.zMax)};
            // Levels come highest first, so a tie across keeps the higher floor.
            if (floor.y <= p.y + heightTolerance && Across(p, q) < underAcross - samePoint) {
                underAcross = Across(p, q);
                under = NavLocation{q, l, -1};
            }
            if (Vector3::Distance(p, q) < nearestDistance) {
                nearestDistance = Vector3::Distance(p, q);
                nearest = NavLocation{q, l, -1};
            }
        }
    }
    return under ? under : nearest;
}

std::optional<NavPath> NavPlanner::FindPath(const NavLocation& from, const NavLocation& to, int agentTypeID) const {
    const int levelCount = static_cast<int>(levels.size()), linkCount = static_cast<int>(links.size());
    const bool fromLink = from.link >= 0 && from.link < linkCount;
    const bool fromFloor = from.link < 0 && from.level >= 0 && from.level < levelCount;
    if (!(fromLink || fromFloor) || to.level < 0 || to.level >= levelCount) return std::nullopt;
    // The start and goal take the two numbers after the stored nodes, so the shared graph need not
    // change for a query.
    const int start = static_cast<int>(nodes.size()), goal = start + 1;
    const Level& goalFloor = levels[to.level];

    std::vector<Edge> startEdges;
    // From part-way along a link the only ways on are to its end and, if it is bidirectional, back
    // to its start. These edges skip the agent type test, so an agent can always leave the link it
    // is on.
    if (from.link >= 0) {
        const LinkNodes& ends = links[from.link];
        if (ends.start < 0) return std::nullopt;
        auto toEnd = [&](int n) {
            startEdges.push_back({n, Vector3::Distance(from.position, nodes[n].position), from.link});
        };
        toEnd(ends.end);
        if (ends.bidirectional) toEnd(ends.start);
    } else {
        const Level& floor = levels[from.level];
        for (int n : floor.nodes) {
            const Vector3 p = nodes[n].position;
            if (OnFloor(floor, from.position, p)) startEdges.push_back({n, Across(from.position, p), -1});
        }
        // Two points in plain view of each other are joined directly, with no node between them.
        if (from.level == to.level && OnFloor(floor, from.position, to.position))
            startEdges.push_back({goal, Across(from.position, to.position), -1});
    }
    // Holds the last leg from each node of the goal's floor; infinity means that the goal is not
    // in straight reach.
    std::vector<float> toGoal(nodes.size(), infinity);
    for (int n : goalFloor.nodes) {
        const Vector3 p = nodes[n].position;
        if (OnFloor(goalFloor, p, to.position)) toGoal[n] = Across(p, to.position);
    }

    std::vector<float> distance(nodes.size() + 2, infinity);
    struct Arrival {
        int from = -1;
        int link = -1;
    };
    std::vector<Arrival> came(nodes.size() + 2);
    using Entry = std::pair<float, int>;
    // The greater comparison puts the shortest distance on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[start] = 0;
    open.push({0, start});
    auto relax = [&](int node, const Edge& e) {
        const float d = distance[node] + e.cost;
        // An equal distance is dropped too, so the way found first is kept.
        if (d >= distance[e.to]) return;
        distance[e.to] = d;
        came[e.to] = {node, e.link};
        open.push({d, e.to});
    };
    while (!open.empty()) {
        const auto [d, n] = open.top();
        open.pop();
        // A node is pushed again whenever a shorter way to it turns up; its older entries are
        // skipped here.
        if (d > distance[n]) continue;
        // No cost is negative, so a goal taken from the queue has its final distance. Stopping
        // also matters because neither the goal nor the start has an entry in edges.
        if (n == goal) break;
        if (n == start) {
            for (const Edge& e : startEdges) relax(n, e);
            continue;
        }
        for (const Edge& e : edges[n])
            if (e.link < 0 || links[e.link].agentTypeID == agentTypeID) relax(n, e);
        if (toGoal[n] < infinity) relax(n, {goal, toGoal[n], -1});
    }
    if (distance[goal] == infinity) return std::nullopt;

    NavPath path;
    path.length = distance[goal];
    // Follows the arrivals back from the goal and leaves out the start, so the points come out in
    // reverse order. A start equal to the goal still yields one point, with length 0.
    for (int n = goal; n != start; n = came[n].from) {
        const Arrival& via = came[n];
        if (n == goal)
            path.points.push_back({to.position, to.level, via.link});
        else
            path.points.push_back({nodes[n].position, nodes[n].level, via.link});
    }
    std::reverse(path.points.begin(), path.points.end());
    return path;
}

}  // namespace platform
