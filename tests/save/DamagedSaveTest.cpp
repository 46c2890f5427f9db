// Saves that decode but hold values the world cannot take: the game starts, says what it mended,
// and the next save still holds every hobo and room.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/storage/Files.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using Room = Rooms::Room;
using savetest::SaveSceneTest;

// One way to spoil a save: the edit, the log text that must follow it, and how many rooms may be
// missing afterwards.
struct Damage {
    const char* name;
    // Edits the decoded data in memory; the test then writes it back as a well-formed file.
    std::function<void(DataAll&)> apply;
    // Compared as a substring of the logged errors. An empty text means that no particular line is
    // required; the pointer itself must not be null, as the test reads its first character.
    const char* logged;  // a piece of the line that names the mend
    std::size_t roomsLost = 0;  // a room that cannot stand where it was saved
};

// NaN makes every ordered comparison false, so a check such as "below zero" does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Adding even one to this value overflows.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// Subtracting this from a clock value of zero or more does not fit in 64 bits, so an elapsed time
// can't simply be computed from it.
constexpr std::int64_t kMinTime = std::numeric_limits<std::int64_t>::min();

// Finds the hobo whose ID stands first in the saved queue. The reference points into the given
// data, so a change made through it ends up in the file. The queue must not be empty, since
// front() is taken without a check.
DataHuman& Queued(DataAll& all) {
    for (DataHuman& hobo : all.dataAllHumans)
        if (hobo.humanInstanceID == all.dataQueue.people.front()) return hobo;
    throw std::runtime_error("no queued hobo");
}
// Returns the first occupant of the first room that has people. Empty rooms are passed over before
// front() is read.
DataHuman& Worker(DataAll& all) {
    for (const DataRoom& room : all.dataAllRooms)
        if (!room.people.empty())
            for (DataHuman& hobo : all.dataAllHumans)
                if (hobo.humanInstanceID == room.people.front()) return hobo;
    throw std::runtime_error("no working hobo");
}
// Recognises the room by its production data and takes the first that has any.
DataRoom& Scrapyard(DataAll& all) {
    for (DataRoom& room : all.dataAllRooms)
        if (room.productionData) return room;
    throw std::runtime_error("no scrapyard");
}

// Goes through the map, since the room type is read from its cells, and then finds the room by the
// ID the cell holds.
DataRoom& Lift(DataAll& all) {
    for (const DataMap::mapspace& cell : all.dataMap.map)
        if (cell.roomType == Room::transport_0)
            for (DataRoom& room : all.dataAllRooms)
                if (room.gameObjectInstanceID == cell.room) return room;
    throw std::runtime_error("no lift");
}

// GoogleTest finds this function by its argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

// Each row becomes a test of its own and starts from a fresh shelter. The names serve as test
// names, so they must be unique and free of spaces and punctuation. "BuildCountsLonger" and
// "BuildCountsShorter" are also compared by name in the test body, so renaming them means changing
// both places.
const std::vector<Damage> kDamage = {
    {"MainListIndexAtInt32Max", [](DataAll& a) { Queued(a).humanMainList = {kMaxInt}; }, "model 0 is shown"},
    {"MainListIndex9999", [](DataAll& a) { Worker(a).humanMainList = {9999}; }, "shows model 9999"},
    {"BodyListsPastTheirGroups", [](DataAll& a) { Queued(a).humanGeneticsList = {3, 1, 2, 0, 1}; }, "the extra ones are left out"},
    {"ZeroHealthInTheQueue", [](DataAll& a) { Queued(a).hpCurrent = 0; }, "dead outside a room"},
    {"NegativeHealthInTheQueue", [](DataAll& a) { Queued(a).hpCurrent = -30; }, "dead outside a room"},
    {"NaNHealth", [](DataAll& a) { Worker(a).hpCurrent = kNaN; }, "health is NaN"},
    {"NaNMostHealth", [](DataAll& a) { Queued(a).hpMax = kNaN; }, "most health is NaN"},
    {"InfiniteHealth", [](DataAll& a) { Queued(a).hpCurrent = std::numeric_limits<float>::infinity(); }, "infinity"},
    {"LevelZero", [](DataAll& a) { Worker(a).level = 0; }, "level is 0"},
    {"NegativeLevel", [](DataAll& a) { Queued(a).level = -4; }, "level is -4"},
    {"LevelAtInt32Max", [](DataAll& a) { Queued(a).level = kMaxInt; }, ""},
    {"BuildCountsLonger", [](DataAll& a) { a.dataBuildedRooms.buildedRooms.push_back(3); }, "build counts list"},
    {"BuildCountsShorter", [](DataAll& a) { a.dataBuildedRooms.buildedRooms.pop_back(); }, "build counts list"},
    {"BuildCountAtInt32Max", [](DataAll& a) { a.dataBuildedRooms.buildedRooms.front() = kMaxInt; }, ""},
    {"NegativeCans", [](DataAll& a) { a.dataIncome.currentCans = -5; }, "the cans is -5"},
    {"NaNScrap", [](DataAll& a) { a.dataIncome.currentScrap = kNaN; }, "the scrap is NaN"},
    {"IncomeTickAtTheStartOfTime", [](DataAll& a) { a.dataIncome.lastUpdateTime = kMinTime; }, "far from the clock"},
    {"LeftAtTheStartOfTime", [](DataAll& a) { a.dataSpawn.exitGameTime = kMinTime; }, "far from the clock"},
    // Only the live queue counts the arrivals and the notifications; the saved count is never looped over.
    {"FreeQueuePlacesAtInt32Max", [](DataAll& a) { a.dataSpawn.freeQueueSlots = kMaxInt; }, ""},
    {"NegativeFreeQueuePlaces", [](DataAll& a) { a.dataSpawn.freeQueueSlots = -3; }, "free queue places is -3"},
    {"NaNArrivalInterval", [](DataAll& a) { a.dataSpawn.spawnTimeInterval = kNaN; }, "arrival interval is NaN"},
    {"RoomLevelZero", [](DataAll& a) { Scrapyard(a).lvl = 0; }, "level is 0"},
    {"RoomLevelPastTheTable", [](DataAll& a) { Scrapyard(a).lvl = 99; }, "level is 99"},
    {"LiftLevelAtInt32Max", [](DataAll& a) { Lift(a).lvl = kMaxInt; }, "level is 2147483647: set to 1"},
    {"NaNBatch", [](DataAll& a) { Scrapyard(a).productionData->completePrecent = kNaN; }, "finished batch part is NaN"},
    {"NaNMood", [](DataAll& a) { a.dataMood.MoodLevel = kNaN; }, "the mood is NaN"},
    {"UnknownStat", [](DataAll& a) { Queued(a).stats[static_cast<People::Stats>(7)] = 3; }, "names stat 7"},
    {"NegativeTutorialStep", [](DataAll& a) { a.dataTutorial = DataTutorial{std::nullopt, -2}; }, "tutorial step is -2"},
    {"OccupantsOverTheRoomsPlaces", [](DataAll& a) {
         DataRoom& room = Scrapyard(a);
         // The worker's ID is already in the list, so it ends up there twice, next to everyone
         // from the queue. The number of hobos must still come out unchanged.
         for (const DataHuman& hobo : a.dataAllHumans) room.people.push_back(hobo.humanInstanceID);
         a.dataQueue.people.clear();
     }, "waits at the back door"},
    {"ARoomOffTheGrid", [](DataAll& a) {
         // The room's old cells are emptied first, so that the map names it in one place only: the
         // last column, where a room two cells wide has no space for its second cell. The room is
         // lost, but its worker has to survive.
         DataRoom& room = Scrapyard(a);
         for (DataMap::mapspace& cell : a.dataMap.map)
             if (cell.room == room.gameObjectInstanceID) cell = {};
         a.dataMap.At(a.dataMap.width - 1, 0) = {room.gameObjectInstanceID, Room::production_0};
     }, "waits at the back door", 1},
    // As a reference writer writes a hobo: a plausible body of three gene groups, one more than ours.
    {"AReferenceWritersHobo", [](DataAll& a) {
         DataHuman& hobo = Worker(a);
         hobo.humanGeneticsList = {1, 0, 2};
         hobo.humanMainList = {2, 1, 0};
     }, "the extra ones are left out"},
};

class DamagedSave : public SaveSceneTest, public testing::WithParamInterface<Damage> {
protected:
    // A lift, a scrapyard with one worker and the start queue, saved.
    DataAll SavedShelter() {
        building->BuildRoom({0}, {1}, Room::transport_0, 1);
        building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
        // Takes the first hobo out of the start queue, which leaves the others there for Queued()
        // to find.
        ThisHuman& worker = *queue->queue()[0].human->GetComponent<ThisHuman>();
        EXPECT_TRUE(RoomAt(3, 0)->MoveHumanHere(worker, true, false));
        headless.StepFrames(3);
        // Losing the focus makes the game save, and the result is read back from disk, so the
        // damage is done to data that has been through the file once.
        world().SendFocus(false);
        SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
        // An EXPECT, because ASSERT macros return without a value and can't be used in a function
        // that returns one.
        EXPECT_EQ(saved.status, SaveFile::Status::Loaded);
        return *saved.data;
    }
};

TEST_P(DamagedSave, TheGameStartsSaysWhatItMendedAndKeepsEveryHoboAndRoom) {
    const Damage& damage = GetParam();
    world().SetStartupFailureStops(true);
    DataAll all = SavedShelter();
    // Counted before the damage is applied, so the comparison at the end is with the intact
    // shelter.
    const std::size_t hobos = all.dataAllHumans.size();
    const std::size_t rooms = all.dataAllRooms.size();
    // One hobo works and at least one must be left in the queue, or the helpers would have nobody
    // to damage.
    ASSERT_GE(hobos, 2u);
    damage.apply(all);
    SaveFile::Write(SaveFile::Path(), all);

    Restart();
    EXPECT_EQ(world().StartupFailure(), "") << "the game started";
    // Mends are logged as errors too, so errors as such are allowed here; only those that mention
    // a failed step count against the game.
    for (const std::string& error : Errors())
        EXPECT_EQ(error.find("failed"), std::string::npos) << "a step failed: " << error;
    if (*damage.logged) {
        EXPECT_TRUE(headless.log().ContainsError(damage.logged)) << "the mend is logged";
    }

    // Saves once more from the running game, which shows what it really kept after mending.
    world().SendFocus(false);
    const SaveFile::Result next = SaveFile::Load(SaveFile::Path());
    // Has to stop the test on failure, since the lines below read through next.data.
    ASSERT_EQ(next.status, SaveFile::Status::Loaded);
    EXPECT_EQ(next.data->dataAllHumans.size(), hobos) << "every hobo is still there";
    EXPECT_EQ(next.data->dataAllRooms.size(), rooms - damage.roomsLost) << "every room is still there";
    // Together these two bounds also reject NaN, which fails both comparisons. The upper one
    // catches income paid out for an absurdly long absence.
    EXPECT_GE(next.data->dataIncome.currentScrap, 0);
    EXPECT_LT(next.data->dataIncome.currentScrap, 1e9f) << "no runaway catch-up";
    // The cast turns a negative count into a huge number, so one comparison rejects values that
    // are too low as well as too high.
    EXPECT_LE(static_cast<std::size_t>(next.data->dataSpawn.freeQueueSlots), queue->queue().size())
        << "the free places counted in the queue";
    // The list in "all" already carries the damage. If the intact length is n, the longer list has
    // n + 1 entries and the shorter n - 1, so the correction of -1 or +1 leads back to n; the
    // other cases leave the length alone.
    EXPECT_EQ(next.data->dataBuildedRooms.buildedRooms.size(), all.dataBuildedRooms.buildedRooms.size() +
                  (std::string(damage.name) == "BuildCountsLonger" ? -1 : std::string(damage.name) == "BuildCountsShorter" ? 1 : 0));
}

// The generator supplies the row's name as the test's suffix, so a failing case can be picked out
// by name instead of by its number.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
