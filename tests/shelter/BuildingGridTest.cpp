/*
 * Builds, merges, upgrades and destroys rooms on a shelter grid and checks the cells, walls,
 * tiles, registry, occupants and refunds that result. Row gives a row as text: a letter for what
 * stands there, the level for a room, and the number of cells, so S1*4 is a level 1 production_0
 * room over four cells. E is the entrance, L a lift, + a room place, ^ a lift place and a dot an
 * empty cell. Build, Upgrade and a merge return the room that now stands, which may replace an
 * older one, so later steps must use the returned reference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/shelter/GridTestWorld.h"

namespace {

using gridtest::Room;

class BuildingGrid : public gridtest::GridTest {};

// Further places appear only as building goes on, so the two here are the only ways to start.
TEST_F(BuildingGrid, ANewGameHasTheEntranceALiftPlaceAndARoomPlaceOnly) {
    EXPECT_EQ(Row(0), "E*3 +*2");
    EXPECT_EQ(Row(1), "^*1");
    for (int y = 2; y < grid().mapSizeY; ++y) EXPECT_EQ(Row(y), ".*12") << y;
    EXPECT_EQ(grid().allRoomsFreeSpace.size(), 1u);
    EXPECT_EQ(grid().allLiftsFreeSpace.size(), 1u);
    EXPECT_EQ(grid().mapSizeX, 12);
    EXPECT_EQ(grid().mapSizeY, 30);
    // Cell (3, 0) starts right of the entrance, row 1 one cell height lower.
    EXPECT_FLOAT_EQ(grid().Cell(3, 0).mapX, 6);
    EXPECT_FLOAT_EQ(grid().Cell(0, 1).mapY, -3);
    // Placeholders wait hidden until the build flow shows their kind.
    EXPECT_FALSE(grid().allRoomsFreeSpace[0]->IsActiveSelf());
    // Choosing a room kind shows the room places and leaves the lift places hidden. The entrance
    // is no kind a player can build, so asking for it throws.
    grid().PreBuild(Room::production_0);
    EXPECT_TRUE(grid().allRoomsFreeSpace[0]->IsActiveSelf());
    EXPECT_FALSE(grid().allLiftsFreeSpace[0]->IsActiveSelf());
    EXPECT_THROW(grid().PreBuild(Room::entrance), std::runtime_error);
}

// The steps run on a fresh grid, and then only the named row is compared.
struct BuildCase {
    const char* name;
    std::function<void(gridtest::GridTest&)> steps;
    int row;
    const char* expected;
};

TEST_F(BuildingGrid, BuildMergeAndUpgradeRules) {
    const std::vector<BuildCase> cases = {
        {"a lift gets a lift place below and a room place right", [](auto& g) { g.Lift(1); }, 1, "L*1 +*2"},
        {"three of a kind grow one room of six cells; a fourth starts anew, a fifth joins it",
         [](auto& g) {
             // The lift takes cell 0 and the five pairs cells 1 to 10. Size 3, six cells, is the
             // limit of a room. Cell 11 is left over, too narrow for another place, so the row's
             // text ends with the second room.
             g.Lift(1);
             for (int x : {1, 3, 5, 7, 9}) g.Build(x, 1, Room::production_0);
         },
         1, "L*1 S1*6 S1*4"},
        {"another kind on the left is never merged",
         [](auto& g) {
             g.Build(3, 0, Room::production_1);
             g.Build(5, 0, Room::production_0);
         },
         0, "E*3 A1*2 S1*2 +*2"},
        {"another level on the left is never merged",
         [](auto& g) {
             // The left room is at level 2 when the new one arrives at level 1, so they stay
             // apart.
             g.Upgrade(g.Build(3, 0, Room::production_0));
             g.Build(5, 0, Room::production_0);
         },
         0, "E*3 S2*2 S1*2 +*2"},
        {"an upgrade keeps the size and adds no place",
         [](auto& g) {
             // The second Build merges first and returns the room of four cells, so the upgrade
             // raises both halves together.
             g.Build(3, 0, Room::production_0);
             g.Upgrade(g.Build(5, 0, Room::production_0));
         },
         0, "E*3 S2*4 +*2"},
        {"upgrading the right neighbour to the left one's level merges them when the sizes fit",
         [](auto& g) {
             // The pair at 5 stays separate at level 1. Its upgrade makes the levels equal, and 1
             // + 1 is within the limit of 3, so the two become one.
             g.Upgrade(g.Build(3, 0, Room::production_0));
             g.Upgrade(g.Build(5, 0, Room::production_0));
         },
         0, "E*3 S2*4 +*2"},
        {"and leaves both when they do not",
         [](auto& g) {
             g.Build(3, 0, Room::production_0);
             g.Upgrade(g.Build(5, 0, Room::production_0));  // size 2 at level 2
             g.Build(7, 0, Room::production_0);
             g.Build(9, 0, Room::production_0);  // size 2 at level 1
             // Looked up by cell because the piece built at 9 was merged into the room that begins
             // at 7. After the upgrade both neighbours are level 2, but 2 + 2 exceeds the limit of
             // 3.
             ThisRoom& right = *g.RoomAt(7, 0);
             g.Upgrade(right);
         },
         0, "E*3 S2*4 S2*4"},
        {"saved neighbours of one kind and level stay two rooms at their full extent",
         [](auto& g) {
             // The first and last column are both included: 3 to 6 is four cells. Merging is not
             // tried here, so the saved division into rooms survives.
             g.grid().BuildSavedRoom(3, 6, 0, Room::production_0, 1);
             g.grid().BuildSavedRoom(7, 10, 0, Room::production_0, 1);
         },
         0, "E*3 S1*4 S1*4"},
        {"a saved lift below a saved lift",
         [](auto& g) {
             g.grid().BuildSavedRoom(0, 0, 1, Room::transport_0, 1);
             g.grid().BuildSavedRoom(0, 0, 2, Room::transport_0, 1);
         },
         2, "L*1 +*2"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh grid: a new fixture per case.
        struct One : gridtest::GridTest {
            // GoogleTest declares TestBody pure virtual, so the fixture needs one before it can be
            // made by hand. The framework does not call SetUp on such an object, so its grid has
            // to be ready after construction.
            void TestBody() override {}
        } one;
        c.steps(one);
        one.StepFrame();
        EXPECT_EQ(one.Row(c.row), c.expected);
    }
}

TEST_F(BuildingGrid, ARebuildTwoCellsAtATimeWouldRegrowNeighboursWrongly) {
    // Two saved size-2 rooms replayed as pairs of cells merge into 3 + 1: the reason saved rooms
    // are built at their full extent.
    for (int x : {3, 5, 7, 9}) Build(x, 0, Room::production_0);
    // The pairs at 3, 5 and 7 fill one room and the pair at 9 starts another, so 4 + 4 cells would
    // come back as 6 + 2.
    EXPECT_EQ(Row(0), "E*3 S1*6 S1*2");
}

TEST_F(BuildingGrid, BadRequestsFailClearly) {
    // The requests that throw contradict themselves: a place asked for as a room, two columns with
    // one row, a place of three cells, and a room kind where a kind of place belongs.
    EXPECT_THROW(grid().BuildRoom({3, 4}, {0, 0}, Room::free_room, 1), std::runtime_error);
    EXPECT_THROW(grid().AddBuildSpace({1, 2}, {1}, Room::free_room), std::runtime_error);
    EXPECT_THROW(grid().AddBuildSpace({1, 2, 3}, {1, 1, 1}, Room::free_room), std::runtime_error);
    EXPECT_THROW(grid().AddBuildSpace({1}, {1}, Room::bedroom_0), std::runtime_error);
    // Running off the right edge is an ordinary end of a row, not an error. Columns go from 0 to
    // 11, so cell 12 yields no place and a null result.
    EXPECT_EQ(grid().AddBuildSpace({11, 12}, {1, 1}, Room::free_room), nullptr);
    // Columns 3 to 5 are three cells, which no number of two-cell pieces fills; a lift in turn is
    // one cell wide.
    EXPECT_THROW(grid().BuildSavedRoom(3, 5, 0, Room::production_0, 1), std::runtime_error);
    EXPECT_THROW(grid().BuildSavedRoom(0, 1, 1, Room::transport_0, 1), std::runtime_error);
}

TEST_F(BuildingGrid, NeighboursShareOneOpenWallAndTheEndsAreClosed) {
    ThisRoom& alcohol = Build(3, 0, Room::production_1);
    ThisRoom& scrap = Build(5, 0, Room::production_0);
    headless.Step();
    ThisRoom& entrance = *RoomAt(0, 0);
    // Both sides point to the same wall object, so replacing a wall must update both rooms. The
    // entrance takes part like any other neighbour.
    EXPECT_EQ(alcohol.wallLeft.Get(), entrance.wallRight.Get());
    EXPECT_EQ(alcohol.wallRight.Get(), scrap.wallLeft.Get());
    EXPECT_EQ(alcohol.wallRight->name, "wall_open");
    EXPECT_EQ(scrap.wallRight->name, "wall_close");
    EXPECT_EQ(entrance.wallLeft->name, "wall_close");
    // A cell is 2 units wide, so the room on cells 5 and 6 reaches from x = 10 to x = 14.
    EXPECT_FLOAT_EQ(scrap.wallLeft->transform().GetPosition().x, 10);
    EXPECT_FLOAT_EQ(scrap.wallRight->transform().GetPosition().x, 14);
}

TEST_F(BuildingGrid, BuildingsSetBorderTilesAndDestroysClearThem) {
    // A reference to the map's own tiles, so the sizes below follow each build and destroy.
    const auto& tiles = grid().borderTileMap->Tiles();
    EXPECT_EQ(tiles.size(), 4u);  // the metro's four cells, left of the lift column
    EXPECT_EQ(grid().borderTileMap->GetTile({-4, -1}), "border");
    ThisRoom& room = Build(3, 0, Room::production_0);
    EXPECT_EQ(tiles.size(), 6u);  // and the room's two
    EXPECT_EQ(grid().borderTileMap->GetTile({3, 0}), "border");
    grid().DestroyRoom(room);
    EXPECT_EQ(tiles.size(), 4u);
    EXPECT_FALSE(grid().borderTileMap->HasTile({3, 0}));
}

TEST_F(BuildingGrid, EveryBuildIsAnnouncedAndRoomsAreNamedFromTheTable) {
    int built = 0;
    auto sub = grid().NewBuildingCreated.Subscribe([&] { ++built; });
    ThisRoom& room = Build(3, 0, Room::production_0);
    Lift(1);
    // A lift counts as a building too, so one room and one lift make two announcements.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(room.gameObject().name, "Scrapyard");
    EXPECT_EQ(room.humansCap, 2);
    EXPECT_TRUE(room.gameObject().CompareTag("Room"));
}

// The registry holds exactly the rooms that stand: replaced and destroyed ones leave it.
TEST_F(BuildingGrid, RoomsAreFiledByPurposeWhileTheyStand) {
    // Turns a list into plain pointers in filing order, so that a missing, extra or misplaced room
    // fails the comparison.
    auto filed = [](const ManagerObjectRooms::RoomList& list) {
        std::vector<const platform::GameObject*> objects;
        for (const auto& r : list) objects.push_back(r.Get());
        return objects;
    };
    ThisRoom& scrap = Build(3, 0, Room::production_0);
    ThisRoom& lift = Lift(1);
    ThisRoom& bedroom = Build(1, 1, Room::bedroom_0);
    EXPECT_EQ(filed(rooms->production), (std::vector<const platform::GameObject*>{&scrap.gameObject()}));
    // One room can be filed under several purposes: production_0 is both in production and in
    // electricity.
    EXPECT_EQ(filed(rooms->electricity), (std::vector<const platform::GameObject*>{&scrap.gameObject()}));
    EXPECT_EQ(filed(rooms->rest), (std::vector<const platform::GameObject*>{grid().entrance.Get(), &lift.gameObject()}));
    EXPECT_EQ(filed(rooms->bedroom), (std::vector<const platform::GameObject*>{&bedroom.gameObject()}));

    // The upgrade puts a new object in the old one's place. Both lists must swap it, or one would
    // keep a room that no longer stands.
    ThisRoom& upgraded = Upgrade(scrap);
    EXPECT_EQ(filed(rooms->production), (std::vector<const platform::GameObject*>{&upgraded.gameObject()}));
    EXPECT_EQ(filed(rooms->electricity), (std::vector<const platform::GameObject*>{&upgraded.gameObject()}));
    grid().DestroyRoom(bedroom);
    EXPECT_TRUE(rooms->bedroom.empty());
}

TEST_F(BuildingGrid, AnUpgradeKeepsARoomSwitchedOffAndAMergeTakesTheLeftRoomsPower) {
    ThisRoom& off = Build(3, 0, Room::production_0);
    // Switched off before the upgrade, because a new room starts with its power on, as the last
    // check shows.
    off.electricity(false);
    ThisRoom& upgraded = Upgrade(off);
    EXPECT_FALSE(upgraded.electricity());
    ThisRoom& left = Build(5, 0, Room::production_1);
    left.electricity(false);
    ThisRoom& merged = Build(7, 0, Room::production_1);  // the new piece joins the room left of it
    EXPECT_FALSE(merged.electricity());
    // Starting at column 5 proves that the piece built at 7 was merged, so the power checked is
    // the left room's and not a new room's.
    EXPECT_EQ(merged.minMapIndex.x, 5);
    EXPECT_TRUE(Build(9, 0, Room::production_2).electricity());
}

TEST_F(BuildingGrid, UpgradeAndMergeHandTheOccupantsAndWhatTheRoomsHeldToTheNewRoom) {
    // Level 2 on the left keeps the level 1 room at 5 from merging when it is built, so both can
    // be given an occupant first.
    ThisRoom& left = Upgrade(Build(3, 0, Room::production_0));
    ThisRoom& right = Build(5, 0, Room::production_0);
    ThisHuman& a = MakeHobo();
    ThisHuman& b = MakeHobo();
    ASSERT_TRUE(left.MoveHumanHere(a, true, false));
    ASSERT_TRUE(right.MoveHumanHere(b, true, false));
    std::vector<std::pair<ThisRoom*, ThisRoom*>> takenOver;
    auto sub = grid().RoomTakenOver.Subscribe([&](ThisRoom& from, ThisRoom& to) { takenOver.push_back({&from, &to}); });

    // One call upgrades the right room and then merges it with the left one. Each of the two old
    // rooms is announced once as taken over, the upgraded one first.
    ThisRoom& merged = Upgrade(right);
    ASSERT_EQ(takenOver.size(), 2u);
    EXPECT_EQ(takenOver[0].first, &right);
    EXPECT_EQ(takenOver[1].first, &left);
    EXPECT_EQ(takenOver[0].second, &merged);
    ASSERT_EQ(merged.people().size(), 2u);
    EXPECT_EQ(merged.people()[0].Get(), &b.gameObject());  // the upgraded room's first, then the left one's
    EXPECT_EQ(merged.people()[1].Get(), &a.gameObject());
    EXPECT_EQ(b.room().Get(), &merged.gameObject());
    // Size counts two-cell pieces: two of them cover columns 3 to 6.
    EXPECT_EQ(merged.size(), 2);
    EXPECT_EQ(merged.lvl(), 2);
    EXPECT_EQ(merged.minMapIndex, (MapIndex{3, 0}));
    EXPECT_EQ(merged.maxMapIndex, (MapIndex{6, 0}));
    headless.Step();
    EXPECT_FALSE(takenOver[0].first == nullptr);
    // The merge must enter the new room in the global list just once, although two rooms went into
    // it.
    EXPECT_EQ(std::ranges::count(ThisRoom::AllRooms, &merged), 1);
}

struct DestroyCase {
    const char* name;
    // Builds the setting and returns the room to destroy.
    std::function<ThisRoom&(gridtest::GridTest&)> make;
    int built;          // the build count of the kind before the destroy
    const char* after;  // row 0, or the lift's row
    int row;
    int refund;
};

TEST_F(BuildingGrid, DestroyStepsDownOneSizeAndRefundsHalfTheLastPrice) {
    const std::vector<DestroyCase> cases = {
        {"size 3 at level 2 leaves size 2 at level 2 and a place",
         [](auto& g) -> ThisRoom& {
             // Three pairs make a room of size 3. Destroying takes off one size and keeps the
             // level, so four cells remain at level 2 and the last two become a place.
             g.Build(3, 0, Room::production_0);
             g.Build(5, 0, Room::production_0);
             return g.Upgrade(g.Build(7, 0, Room::production_0));
         },
         3, "E*3 S2*4 +*2", 0, 175},  // the third scrap room cost 150 + 2 x 100
        {"size 2 leaves size 1 and a place",
         [](auto& g) -> ThisRoom& {
             // The second room of the kind cost 150 + 1 x 100 = 250, so 125 comes back.
             g.Build(3, 0, Room::production_0);
             return g.Build(5, 0, Room::production_0);
         },
         2, "E*3 S1*2 +*2", 0, 125},
        {"the only room right of a lift gives its cells back as a place",
         [](auto& g) -> ThisRoom& {
             // Size 1 has nothing smaller to step down to, so the whole room goes and cells 1 and
             // 2 can be built on again.
             g.Lift(1);
             return g.Build(1, 1, Room::bedroom_0);
         },
         1, "L*1 +*2", 1, 100},
        {"a room no card counted refunds nothing",
         [](auto& g) -> ThisRoom& { return g.Build(3, 0, Room::production_1); }, 0, "E*3 +*2", 0, 0},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        struct One : gridtest::GridTest {
            void TestBody() override {}
        } one;
        ThisRoom& room = c.make(one);
        ThisCardBuild& card = one.Card(room.roomId);
        // The count is set by hand because the refund is worked out from it, whatever the steps
        // above built.
        card.buildedRooms(c.built);
        EXPECT_TRUE(one.grid().IsRoomAvailableForDestroy(room.minMapIndex, room.maxMapIndex));
        // Read before the destroy, which lowers the count and with it the price: after the first
        // case the same question would give 125, not 175.
        const float preview = one.grid().WahtIsFinalBuildingDestroyReturn(room.roomId);
        EXPECT_EQ(one.grid().DestroyRoom(room), c.refund);
        EXPECT_FLOAT_EQ(preview, static_cast<float>(c.refund));
        // The count stops at 0, which matters for the case where no room was counted.
        EXPECT_EQ(card.buildedRooms(), std::max(0, c.built - 1));
        one.StepFrame();
        EXPECT_EQ(one.Row(c.row), c.after);
    }
}

TEST_F(BuildingGrid, TheRefundIsTheWholePartOfThePriceTimesTheRate) {
    ThisCardBuild& card = Card(Room::production_0);
    card.roomPriceBase = 125;
    // Without an added price the count has no effect on the sum: half of 125 is 62.5, and the
    // fraction is dropped in the preview and in the refund alike.
    card.roomAddPrice = 0;
    card.buildedRooms(1);
    EXPECT_FLOAT_EQ(grid().WahtIsFinalBuildingDestroyReturn(Room::production_0), 62);
    EXPECT_EQ(grid().DestroyRoom(Build(3, 0, Room::production_0)), 62);
    // A destroy with a refund sends two events, first the money gained and then the room
    // destroyed.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].first, "currency_can_acquire");
    EXPECT_EQ(analytics->events[0].second.at("value"), "62");
    EXPECT_EQ(analytics->events[0].second.at("place"), "destroy");
    EXPECT_EQ(analytics->events[1].first, "room_destroy");
    EXPECT_EQ(analytics->events[1].second.at("id"), "production_0");
    // The next one of the kind costs what the destroyed one cost.
    EXPECT_EQ(card.roomPirceCurrent, 125);
    // A negative count is raised to 0.
    card.buildedRooms(-3);
    EXPECT_EQ(card.buildedRooms(), 0);
}

TEST_F(BuildingGrid, OnlyTheLastRoomOfARowAndALiftWithNothingBesideOrBelowMayGo) {
    ThisRoom& lift1 = Lift(1);
    ThisRoom& lift2 = Lift(2);
    ThisRoom& first = Build(1, 2, Room::production_0);
    ThisRoom& second = Build(3, 2, Room::production_1);
    EXPECT_FALSE(grid().IsLiftAvailableForDestroy(lift1.minMapIndex, lift1.maxMapIndex));  // a lift below
    EXPECT_FALSE(grid().IsLiftAvailableForDestroy(lift2.minMapIndex, lift2.maxMapIndex));  // a room right
    // The room at 3 stands to the right of this one. Taking the inner room first would leave a gap
    // in the row.
    EXPECT_FALSE(grid().IsRoomAvailableForDestroy(first.minMapIndex, first.maxMapIndex));
    EXPECT_TRUE(grid().IsRoomAvailableForDestroy(second.minMapIndex, second.maxMapIndex));
    // The range spans more than one cell, so it cannot be a lift; the check throws instead of
    // answering no.
    EXPECT_THROW(grid().IsLiftAvailableForDestroy({0, 1}, {1, 2}), std::runtime_error);

    // The row is cleared from its outer end inwards, the only order the checks above allow.
    grid().DestroyRoom(second);
    grid().DestroyRoom(first);
    headless.Step();
    // The empty places beside and below the lift do not hold it back; only something built does.
    EXPECT_TRUE(grid().IsLiftAvailableForDestroy(lift2.minMapIndex, lift2.maxMapIndex));
    grid().DestroyLift(lift2);
    headless.Step();
    EXPECT_EQ(Row(1), "L*1 +*2");
    // The lift's cell becomes a lift place again because the first lift still stands above. The
    // places that depended on the destroyed lift are gone, as the two counts below confirm.
    EXPECT_EQ(Row(2), "^*1");
    EXPECT_EQ(grid().allLiftsFreeSpace.size(), 1u);
    EXPECT_EQ(grid().allRoomsFreeSpace.size(), 2u);  // right of the entrance and of the first lift
}

TEST_F(BuildingGrid, ALiftInTheLastRowHasOnlyItsSides) {
    // Row 29 of 30 has no row below, so the check must answer without looking there. Building it
    // as a saved lift avoids the 28 lifts otherwise needed above it.
    ThisRoom& lift = grid().BuildSavedRoom(0, 0, grid().mapSizeY - 1, Room::transport_0, 1);
    EXPECT_TRUE(grid().IsLiftAvailableForDestroy(lift.minMapIndex, lift.maxMapIndex));
}

TEST_F(BuildingGrid, DestroyingTheLastRoomClosesItsNeighboursWall) {
    ThisRoom& left = Build(3, 0, Room::production_1);
    ThisRoom& right = Build(5, 0, Room::production_0);
    grid().DestroyRoom(right);
    headless.Step();
    // The open wall was shared with the destroyed room, so the left room needs a closed one of its
    // own and must not be left without any.
    ASSERT_TRUE(left.wallRight);
    EXPECT_EQ(left.wallRight->name, "wall_close");
    ThisHuman& hobo = MakeHobo();
    // A hobo who was never moved into the room is reported as not there.
    EXPECT_FALSE(left.HasHumanInPavement(hobo));
}

}  // namespace
