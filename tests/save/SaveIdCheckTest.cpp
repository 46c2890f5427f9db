// A save whose ids disagree is mended before anything is rebuilt: the bad entries are left out,
// each with a line that says what and why, and what stays is consistent.

#include <gtest/gtest.h>

#include <functional>

#include "framework/rebuild/SaveIdCheck.h"

namespace {

using Room = Rooms::Room;

// Sets nothing but the id, as the repair is tested on ids and on the places that name them.
DataHuman Hobo(int id) {
    DataHuman hobo;
    hobo.humanInstanceID = id;
    return hobo;
}

// Fills one row to the right, so Place(all, 400, Room::bedroom_0, 3, 1, 4) covers cells 3 to 6 of
// row 1. The map must have its size before this is called.
void Place(DataAll& all, int id, Room kind, int x, int y, int cells) {
    for (int i = x; i < x + cells; ++i) all.dataMap.At(i, y) = {id, kind};
}

// The entrance (100) with hobo 1, a lift (200), a scrapyard (300) with hobos 2 and 3, a bedroom
// of size 2 (400) with hobo 4; hobo 5 queues at the entrance, hobo 6 at the back door.
DataAll Shelter() {
    DataAll all;
    for (int id = 1; id <= 6; ++id) all.dataAllHumans.push_back(Hobo(id));
    all.dataAllRooms = {{100, 1, 3, {1}, {}}, {200, 1, 1, {}, {}}, {300, 1, 1, {2, 3}, {}}, {400, 2, 2, {4}, {}}};
    // The same 12 by 30 that the tests pass to Repair as the building grid, unless a case narrows
    // it.
    all.dataMap.Resize(12, 30);
    Place(all, 100, Room::entrance, 0, 0, 3);
    Place(all, 200, Room::transport_0, 0, 1, 1);
    Place(all, 300, Room::production_0, 1, 1, 2);
    // Size 2 makes four cells, two for each step of size. Row 1 is now full up to cell 6, and the
    // case with the unknown room uses the free cells 7 and 8.
    Place(all, 400, Room::bedroom_0, 3, 1, 4);
    all.dataQueue.people = {5};
    all.DataBackQueue.people = {6};
    all.dataElectiricty.roomsOfIDs = {300};
    return all;
}

// Throws for an unknown id, so a mistyped case fails loudly. The reference points into
// dataAllRooms and does not outlive a room being added.
DataRoom& RoomOf(DataAll& all, int id) {
    for (DataRoom& room : all.dataAllRooms)
        if (room.gameObjectInstanceID == id) return room;
    throw std::runtime_error("no room " + std::to_string(id));
}

// Keeps the order of the save, so a comparison also shows whether the repair reordered the hobos.
std::vector<int> HoboIds(const DataAll& all) {
    std::vector<int> ids;
    for (const DataHuman& hobo : all.dataAllHumans) ids.push_back(hobo.humanInstanceID);
    return ids;
}

std::vector<int> RoomIds(const DataAll& all) {
    std::vector<int> ids;
    for (const DataRoom& room : all.dataAllRooms) ids.push_back(room.gameObjectInstanceID);
    return ids;
}

// The ground for the cases below: since the plain shelter gives no lines, a line in a case comes
// from its own damage.
TEST(SaveIdCheckTest, AConsistentSaveNeedsNoMending) {
    DataAll all = Shelter();
    EXPECT_TRUE(SaveIdCheck::Repair(all, 12, 30).empty());
    EXPECT_EQ(HoboIds(all), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RoomIds(all), (std::vector<int>{100, 200, 300, 400}));
}

TEST(SaveIdCheckTest, BadEntriesAreLeftOutWithALineEach) {
    // Both functions may be left empty: then nothing is spoilt, or only the lines are compared.
    // gridWidth comes last so that a case can leave it out and get 12.
    struct Case {
        const char* name;
        std::function<void(DataAll&)> spoil;
        std::vector<std::string> lines;
        std::function<void(DataAll&)> expect;
        int gridWidth = 12;
    };
    // One fault can give two lines, because a hobo whose room is dropped loses his place as well.
    // The size 2147483392 is there for overflow: at two cells a step it gives 4294966784, more
    // than an int holds, so it has to be refused as a size before cells are counted.
    const Case cases[] = {
        {"a hobo listed twice", [](DataAll& a) { a.dataAllHumans.push_back(Hobo(4)); },
         {"hobo 4 is listed twice: the second is left out"},
         [](DataAll& a) { EXPECT_EQ(HoboIds(a), (std::vector<int>{1, 2, 3, 4, 5, 6})); }},
        {"a room listed twice", [](DataAll& a) { a.dataAllRooms.push_back({300, 3, 1, {6}, {}}); },
         {"room 300 is listed twice: the second is left out"},
         [](DataAll& a) { EXPECT_EQ(RoomOf(a, 300).lvl, 1); }},
        {"a map cell of a room the save does not hold", [](DataAll& a) { Place(a, 999, Room::production_0, 7, 1, 2); },
         {"map cell 7,1 names room 999, which the save does not hold: cleared",
          "map cell 8,1 names room 999, which the save does not hold: cleared"},
         [](DataAll& a) { EXPECT_EQ(a.dataMap.At(7, 1).room, -1); }},
        {"a room bigger on the map than its size", [](DataAll& a) { RoomOf(a, 400).size = 1; },
         {"room 400 is left out: it covers 4 cells instead of 2", "hobo 4 has no place in the shelter: he waits at the back door"},
         [](DataAll& a) {
             EXPECT_EQ(RoomIds(a), (std::vector<int>{100, 200, 300}));
             EXPECT_EQ(HoboIds(a), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "he keeps his levels and items";
             // Hobo 4 joins behind hobo 6, who was waiting already.
             EXPECT_EQ(a.DataBackQueue.people, (std::vector<int>{6, 4}));
             EXPECT_EQ(a.dataMap.At(3, 1).room, -1) << "its cells are cleared";
         }},
        {"a room of a size no room has", [](DataAll& a) { RoomOf(a, 400).size = 2147483392; },
         {"room 400 is left out: its size 2147483392 is not one it can have",
          "hobo 4 has no place in the shelter: he waits at the back door"},
         {}},
        {"a room of two kinds", [](DataAll& a) { a.dataMap.At(5, 1).roomType = Room::warehouse_0; },
         {"room 400 is left out: its map cells are not one row of one kind",
          "hobo 4 has no place in the shelter: he waits at the back door"},
         {}},
        {"a room off the grid", {},
         {"room 400 is left out: it lies off the building grid", "hobo 4 has no place in the shelter: he waits at the back door"}, {},
         5},
        {"a hobo in two places", [](DataAll& a) { RoomOf(a, 300).people = {2, 5, 3}; },
         {"room 300 lists hobo 5, who has a place already: left out"},
         [](DataAll& a) {
             // Hobo 5 is listed between the two others, so this also checks that leaving him out
             // keeps the rest in order.
             EXPECT_EQ(RoomOf(a, 300).people, (std::vector<int>{2, 3}));
             EXPECT_EQ(a.dataQueue.people, std::vector<int>{5}) << "the first place counts";
         }},
        {"an occupant the save does not hold", [](DataAll& a) { RoomOf(a, 300).people = {2, 3, 77}; },
         {"room 300 lists hobo 77, whom the save does not hold: left out"}, {}},
        {"more occupants than places",
         [](DataAll& a) {
             // Hobo 7 must exist, or he would be reported as unknown. Room 300 has two places,
             // taken by 2 and 3, so the last one listed is the one left out.
             a.dataAllHumans.push_back(Hobo(7));
             RoomOf(a, 300).people = {2, 3, 7};
         },
         {"room 300 has no place left for hobo 7: left out", "hobo 7 has no place in the shelter: he waits at the back door"}, {}},
        {"a hobo in no place", [](DataAll& a) { a.DataBackQueue.people.clear(); },
         {"hobo 6 has no place in the shelter: he waits at the back door"},
         [](DataAll& a) { EXPECT_EQ(a.DataBackQueue.people, std::vector<int>{6}); }},
        {"switched-off rooms unknown and twice", [](DataAll& a) { a.dataElectiricty.roomsOfIDs = {300, 555, 300}; },
         {"the switched-off rooms lists room 555, which the save does not hold: left out",
          "the switched-off rooms lists room 300 twice: the second is left out"},
         [](DataAll& a) { EXPECT_EQ(a.dataElectiricty.roomsOfIDs, std::vector<int>{300}); }},
        {"fires of an unknown room and an unknown fire fighter",
         [](DataAll& a) {
             auto places = std::make_shared<DataEventTabaco::DataFirePlaces>();
             places->fireInRoom = {{2, 1, 1}, {88, 1, 1}};
             // One entry is kept and mended inside, the other dropped whole. The dropped one has a
             // null record, so the repair must cope with that too.
             a.dataEventTabaco.roomsInFire = {{300, places}, {555, nullptr}};
         },
         {"a fire in room 300 names hobo 88, whom the save does not hold: nobody fights it",
          "the fires list room 555, which is not rebuilt or listed twice: left out"},
         [](DataAll& a) {
             ASSERT_EQ(a.dataEventTabaco.roomsInFire.size(), 1u);
             // The fire itself stays; only its fighter becomes -1, nobody.
             EXPECT_EQ(a.dataEventTabaco.roomsInFire[0].second->fireInRoom[1].humanID, -1);
         }},
        {"parallel lists of unequal length", [](DataAll& a) { a.dataLootboxes = DataLootboxes{{"daily", "weekly"}, {3}}; },
         {"the lootboxes have 2 names and 1 values: the extra ones are left out"},
         [](DataAll& a) { EXPECT_EQ(a.dataLootboxes->ids, std::vector<std::optional<std::string>>{"daily"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shelter for each case, so the damage of one does not reach the next.
        DataAll all = Shelter();
        // The case off the grid has no damage to do: its grid of 5 columns ends before room 400,
        // which covers cells 3 to 6, while the other rooms still fit.
        if (c.spoil) c.spoil(all);
        const std::vector<std::string> lines = SaveIdCheck::Repair(all, c.gridWidth, 30);
        // Sorted copies are compared, so a case fixes which lines appear and how often, but not
        // their order.
        std::vector<std::string> sorted = lines, expected = c.lines;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
        if (c.expect) c.expect(all);
        // A second pass finds what the first one broke itself, for instance map cells that still
        // name a room it dropped.
        EXPECT_TRUE(SaveIdCheck::Repair(all, c.gridWidth, 30).empty()) << "what is left needs no more mending";
    }
}

}  // namespace
