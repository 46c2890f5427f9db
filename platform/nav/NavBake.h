#pragma once

#include "platform/math/Vector.h"
#include "platform/nav/NavLayout.h"

namespace platform {

// The building grid as the bake sees it. Rows go down from the street-level row 0,
// one cell height apart; every row has a main floor over all its columns and a
// lift floor at its left end, whose link points stand one above the other.
struct NavBakeSettings {
    int columns = 0;
    int rows = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    Vector3 floorOrigin;   // the front left point of row 0's main floor
    float floorDepth = 0;  // the main floors reach this far behind their front
    float liftWidth = 0;   // the lift floor starts at the left end too
    float liftDepth = 0;
    float liftX = 0;  // where the lift links stand, on the lift floor
    float liftZ = 0;
    Vector3 streetPoint;  // the street end of the link from row 0's lift floor
    int agentTypeID = 0;  // the walkers that may use the links
};

// Lays the walkable surface over the whole grid, built or not: the floors of every
// row, a link from each lift floor to the one below it, and one from row 0's lift
// floor to the street. Throws on settings that describe no grid.
class NavBake {
public:
    static NavLayout Lay(const NavBakeSettings& settings);
};

}  // namespace platform
