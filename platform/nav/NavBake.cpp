/*
 * Turns a grid description into plain strips and links. Settings that cannot form a grid throw
 * before anything is laid; then one pass from the top row down adds two strips and one link per
 * row. The result belongs to the caller and touches no graph.
 */
#include "platform/nav/NavBake.h"

#include <stdexcept>

namespace platform {

NavLayout NavBake::Lay(const NavBakeSettings& s) {
    if (s.columns < 1 || s.rows < 1) throw std::runtime_error("The navigation bake needs at least one column and row.");
    // The negated test also turns away NaN, which a plain <= 0 would let through.
    if (!(s.cellWidth > 0) || !(s.cellHeight > 0))
        throw std::runtime_error("The navigation bake needs a cell width and height above 0.");
    if (!(s.floorDepth >= 0) || !(s.liftWidth >= 0) || !(s.liftDepth >= 0))
        throw std::runtime_error("The navigation bake needs floor and lift sizes of at least 0.");
    const Vector3 p = s.floorOrigin;
    if (!(s.liftX >= p.x && s.liftX <= p.x + s.liftWidth && s.liftZ >= p.z && s.liftZ <= p.z + s.liftDepth))
        throw std::runtime_error("The navigation bake's lift links must stand on the lift floor.");

    NavLayout layout;
    const float width = s.cellWidth * static_cast<float>(s.columns);
    Vector3 liftAbove;
    for (int row = 0; row < s.rows; ++row) {
        // With an origin at y 0 and a cell height of 3, rows 0, 1 and 2 lie at 0, -3 and -6.
        const float y = p.y - s.cellHeight * static_cast<float>(row);
        layout.strips.push_back({y, p.x, p.x + width, p.z, p.z + s.floorDepth});
        layout.strips.push_back({y, p.x, p.x + s.liftWidth, p.z, p.z + s.liftDepth});
        const Vector3 lift{s.liftX, y, s.liftZ};
        if (row == 0)
            layout.links.push_back({lift, s.streetPoint, true, s.agentTypeID});
        else
            layout.links.push_back({liftAbove, lift, true, s.agentTypeID});
        liftAbove = lift;
    }
    return layout;
}

}  // namespace platform
