/*
 * Converts between world points and grid cells through the object's transform, and keeps named
 * tiles in a map holding just the cells that are set.
 */
#include "platform/tilemap/Tilemap.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/core/Transform.h"

namespace platform {

namespace {

constexpr double onTheLine = 1e-4;  // in cells

int ToCell(float local, float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::runtime_error("A tile map needs a cell size above 0.");
    // Floor, not truncation, puts -0.5 in cell -1. At size 1, 2.99995 counts as cell 3, while
    // 2.9998 stays in cell 2.
    const double cell = std::floor(static_cast<double>(local) / size + onTheLine);
    // Converting a double outside int's range is undefined, so it is checked first.
    if (!(cell >= std::numeric_limits<int>::min() && cell <= std::numeric_limits<int>::max()))
        throw std::runtime_error("The point lies too far from the tile map to name a cell.");
    return static_cast<int>(cell);
}

}  // namespace

TileCell Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    return {ToCell(local.x, cellSize.x), ToCell(local.y, cellSize.y)};
}

Vector3 Tilemap::CellToWorld(TileCell cell) const {
    return transform().TransformPoint(
        {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y, 0});
}

Vector3 Tilemap::GetCellCenterWorld(TileCell cell) const {
    return transform().TransformPoint(
        {(static_cast<float>(cell.x) + 0.5f) * cellSize.x, (static_cast<float>(cell.y) + 0.5f) * cellSize.y, 0});
}

void Tilemap::SetTile(TileCell cell, std::string tile) {
    if (tile.empty())
        tiles.erase(cell);
    else
        tiles[cell] = std::move(tile);
}

const std::string& Tilemap::GetTile(TileCell cell) const {
    // Static, so the returned reference stays valid for an empty cell.
    static const std::string none;
    const auto it = tiles.find(cell);
    return it == tiles.end() ? none : it->second;
}

}  // namespace platform
