#pragma once

#include <compare>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace platform {

// A cell of a tile map: columns to the right, rows upward, both from the map's origin.
struct TileCell {
    int x = 0, y = 0;

    constexpr auto operator<=>(const TileCell&) const = default;
};

// A grid of named tiles laid over the side view. Cell (0, 0) has its lower left
// corner at the object's position; cells are cellSize apart in the object's space,
// so moving or scaling the object moves the grid. What a tile looks like (a border
// that joins its neighbours, say) is the renderer's business: it reads Tiles().
class Tilemap : public Component {
public:
    Vector2 cellSize{1, 1};

    // The cell holding the point. A point a hair below a grid line counts as on it,
    // so that corners computed in floats land in their own cell. Throws for a cell
    // size that is not above 0 or a point too far out to name a cell.
    TileCell WorldToCell(Vector3 world) const;
    // The cell's lower left corner.
    Vector3 CellToWorld(TileCell cell) const;
    Vector3 GetCellCenterWorld(TileCell cell) const;

    // Puts the named tile into the cell; an empty name clears the cell.
    void SetTile(TileCell cell, std::string tile);
    // The tile's name, or "" for an empty cell.
    const std::string& GetTile(TileCell cell) const;
    bool HasTile(TileCell cell) const { return tiles.contains(cell); }
    void ClearAllTiles() { tiles.clear(); }

    // Every set tile, by cell (column, then row).
    const std::map<TileCell, std::string>& Tiles() const { return tiles; }

private:
    std::map<TileCell, std::string> tiles;
};

}  // namespace platform
