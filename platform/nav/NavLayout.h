#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

// A walkable floor piece: a rectangle at height y, spanning xMin..xMax across the
// view and zMin..zMax in depth. Strips at the same height that overlap or touch
// form one floor.
struct NavStrip {
    float y = 0;
    float xMin = 0, xMax = 0;
    float zMin = 0, zMax = 0;

    constexpr bool operator==(const NavStrip&) const = default;
};

// A way between two points that lie on strips, walked in a straight line at the
// agent's speed (a lift shaft, a door to the street). Only agents of its type use it.
struct NavLink {
    Vector3 start;
    Vector3 end;
    bool bidirectional = true;
    int agentTypeID = 0;

    constexpr bool operator==(const NavLink&) const = default;
};

// What an authoring step lays: the walkable surface of a scene.
struct NavLayout {
    std::vector<NavStrip> strips;
    std::vector<NavLink> links;
};

}  // namespace platform
