/*
 * Checks how a Tilemap turns world points into cells and back, and how it stores named tiles. Each
 * test gets a fresh map whose origin and cell size are uneven decimals, so rounding errors show
 * up. Tests that need rounder numbers move the map or change its cell size first, and later
 * conversions follow those new values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/tilemap/Tilemap.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

class TilemapTest : public testsupport::WorldTest {
protected:
    // Set by a default member initializer, so Make runs while the fixture is constructed, after
    // the WorldTest base that world() comes from.
    Tilemap& map = Make();

    Tilemap& Make() {
        GameObject& o = world().CreateGameObject("borders");
        o.transform().SetPosition({-3.5f, 2, 0});
        auto& m = o.AddComponent<Tilemap>();
        m.cellSize = {0.3f, 0.7f};
        return m;
    }
};

TEST_F(TilemapTest, WorldAndCellRoundTripOnBothSidesOfTheOrigin) {
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y) {
            // Corner, centre and a point 0.001 short of the next cell must all give the same cell.
            // The corner is the delicate one, as it lies right on the border to the cell before.
            const TileCell cell{x, y};
            EXPECT_EQ(map.WorldToCell(map.CellToWorld(cell)), cell) << x << ", " << y;
            EXPECT_EQ(map.WorldToCell(map.GetCellCenterWorld(cell)), cell) << x << ", " << y;
            const Vector3 nearlyNext = map.CellToWorld(cell) + Vector3{0.299f, 0.699f, 0};
            EXPECT_EQ(map.WorldToCell(nearlyNext), cell) << x << ", " << y;
        }
}

TEST_F(TilemapTest, APointFallsIntoTheCellBelowAndLeftOfIt) {
    // Cells count from the map's position and round down, also below it: x = -3.51 is 0.01 left of
    // the origin and gives -1, where cutting off decimals would give 0. A point on a border
    // belongs to the upper cell: (-3.2 + 3.5) / 0.3 = 1. The z of 5 plays no part.
    const struct {
        Vector3 point;
        TileCell cell;
    } cases[] = {
        {{-3.5f, 2, 0}, {0, 0}},
        {{-3.49f, 2.01f, 5}, {0, 0}},
        {{-3.51f, 1.99f, 0}, {-1, -1}},
        {{-3.2f, 2.7f, 0}, {1, 1}},
        {{-4.1f, 0.6f, 0}, {-2, -2}},
        {{-3.5f + 0.3f * 100, 2, 0}, {100, 0}},
        {{-3.5f, 2 - 0.7f * 30, 0}, {0, -30}},
    };
    for (const auto& c : cases) EXPECT_EQ(map.WorldToCell(c.point), c.cell) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(Vector3::Distance(map.CellToWorld({-2, 3}), {-4.1f, 4.1f, 0}), 0, 1e-5);
    EXPECT_NEAR(Vector3::Distance(map.GetCellCenterWorld({0, 0}), {-3.35f, 2.35f, 0}), 0, 1e-5);
}

// A room's outline marks the cells from its lower left corner up to, not into,
// its upper right corner, even with corners that floats leave a hair short.
TEST_F(TilemapTest, ARectangleCoversTheCellsBetweenItsCorners) {
    map.transform().SetPosition({0, 0, 0});
    map.cellSize = {0.1f, 0.1f};
    // Dividing this x by 0.1 gives just under 6, so plain rounding down would yield 5 and add a
    // column to the room.
    const Vector3 lowerLeft{0.7f - 0.1f, -0.4f, 0};  // 0.59999996
    const Vector3 upperRight{0.3f * 4, 0.1f * 3, 0};
    const TileCell from = map.WorldToCell(lowerLeft), to = map.WorldToCell(upperRight);
    EXPECT_EQ(from, (TileCell{6, -4}));
    EXPECT_EQ(to, (TileCell{12, 3}));
    for (int x = from.x; x < to.x; ++x)
        for (int y = from.y; y < to.y; ++y) map.SetTile({x, y}, "border");
    EXPECT_EQ(map.Tiles().size(), 6u * 7u);
}

TEST_F(TilemapTest, TilesAreSetReadClearedAndListed) {
    map.SetTile({2, -1}, "border");
    map.SetTile({-3, 4}, "border");
    // Setting an occupied cell replaces its tile, so two tiles remain after three calls.
    map.SetTile({2, -1}, "metro");
    EXPECT_TRUE(map.HasTile({2, -1}));
    EXPECT_EQ(map.GetTile({2, -1}), "metro");
    EXPECT_FALSE(map.HasTile({0, 0}));
    EXPECT_EQ(map.GetTile({0, 0}), "");

    std::vector<std::pair<TileCell, std::string>> listed(map.Tiles().begin(), map.Tiles().end());
    // Listed by cell and not by time of setting: (-3, 4) was set second but comes first.
    EXPECT_EQ(listed, (std::vector<std::pair<TileCell, std::string>>{{{-3, 4}, "border"}, {{2, -1}, "metro"}}));

    // An empty name removes the tile, and reading an empty cell gives an empty name too.
    map.SetTile({2, -1}, "");
    EXPECT_FALSE(map.HasTile({2, -1}));
    EXPECT_EQ(map.Tiles().size(), 1u);
    map.ClearAllTiles();
    EXPECT_TRUE(map.Tiles().empty());
}

TEST_F(TilemapTest, TheGridFollowsItsObject) {
    GameObject& parent = world().CreateGameObject("grid");
    parent.transform().SetPosition({10, -10, 0});
    parent.transform().localScale = {2, 2, 1};
    map.transform().SetParent(&parent.transform(), false);
    map.transform().localPosition = {};
    map.cellSize = {1, 1};
    // The parent's scale doubles the cells: 10 + 1 * 2 = 12 and -10 - 1 * 2 = -12.
    EXPECT_EQ(map.CellToWorld({1, -1}), Vector3(12, -12, 0));
    EXPECT_EQ(map.WorldToCell({12.5f, -10.5f, 0}), (TileCell{1, -1}));
}

TEST_F(TilemapTest, ACellSizeOfZeroOrAPointTooFarOutThrows) {
    // Asked while the cell size is still valid, so only the distance can be the cause: 1e12 / 0.3
    // does not fit an int.
    EXPECT_THROW(map.WorldToCell({1e12f, 0, 0}), std::runtime_error);
    map.cellSize = {0, 1};
    EXPECT_THROW(map.WorldToCell({1, 1, 0}), std::runtime_error);
}

}  // namespace
