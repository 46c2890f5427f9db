#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/nav/NavLayout.h"

namespace platform {

// Where an agent stands for a query: on a floor (level), or part-way along a link.
struct NavLocation {
    Vector3 position;
    int level = -1;
    int link = -1;
};

// One corner of a path, with the floor it lies on and the link walked to reach it
// (-1 when it is reached along a floor).
struct NavPathPoint {
    Vector3 position;
    int level = -1;
    int link = -1;
};

struct NavPath {
    std::vector<NavPathPoint> points;  // after the start, up to the goal
    float length = 0;
};

// The search structure over a layout. Strips at one height form a floor; the
// shortest way across a floor bends only at its inner corners, which are corners
// of its strips or of their overlaps. Those corners and the link ends are the
// nodes, joined where a straight line between them stays on the floor, so paths
// are exact. (On a floor with a strip thinner than a hair every corner is kept.)
class NavPlanner {
public:
    // A link end further than this from every strip leaves its link unused.
    static constexpr float linkReach = 1.0f;
    // A point this far below a floor still stands on it.
    static constexpr float heightTolerance = 0.5f;

    // Logs every link that cannot be used because an end lies on no strip.
    explicit NavPlanner(const NavLayout& layout);

    bool Empty() const { return levels.empty(); }
    // The walkable point for p: on the floor under p (the highest one not above it,
    // nearest across), or, with no floor under it, on the nearest floor.
    std::optional<NavLocation> Sample(Vector3 p) const;
    // The shortest way for an agent of the type; none when the goal cannot be reached
    // (or either end is not a location on this surface).
    std::optional<NavPath> FindPath(const NavLocation& from, const NavLocation& to, int agentTypeID) const;

private:
    struct Area {
        float xMin, xMax, zMin, zMax;
    };
    struct Level {
        float y;
        std::vector<Area> areas;
        std::vector<int> nodes;
    };
    struct Node {
        Vector3 position;
        int level;
    };
    struct Edge {
        int to;
        float cost;
        int link;
    };
    struct LinkNodes {
        int start = -1, end = -1;  // both -1 when the link is unused
        bool bidirectional = true;
        int agentTypeID = 0;
    };

    // Whether a shortest way across the floor may turn at the point.
    static bool Bends(const std::vector<Area>& areas, float x, float z);
    // Whether the straight line between two points of a level stays on its floor.
    bool OnFloor(const Level& level, Vector3 a, Vector3 b) const;
    int AddNode(Vector3 position, int level);
    void AddCorners(int level);
    void JoinFloorNodes(int level);

    std::vector<Level> levels;  // highest first
    std::vector<Node> nodes;
    std::vector<std::vector<Edge>> edges;
    std::vector<LinkNodes> links;  // one per link of the layout, in its order
};

}  // namespace platform
