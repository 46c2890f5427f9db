/*
 * Pins down what the catalogue derives from a room kind: name, purpose, stat, icon, placeholder,
 * assignability and template paths. One table holds the expected answers; the first test compares
 * them all, and the last one reuses the table to check that kinds other than the two placeholders
 * are refused an action template. Failures are part of the contract, so the wording of logs and
 * exceptions is compared exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "shelter/Rooms.h"

namespace {

using Room = Rooms::Room;
using Purpose = Rooms::Purpose;
using Stats = People::Stats;

// Expected answers for one kind. The name also serves as the start of the expected log and
// exception texts, so a renamed kind changes those messages too.
struct KindCase {
    Room kind;
    const char* name;
    Purpose purpose;
    Stats stat;                // none: the kind logs that it has no stat
    const char* icon;          // nullptr: no icon
    std::optional<Room> free;  // nullopt: asking for the placeholder fails
    // False for transport_0 and bedroom_0; kinds with no purpose, and even an unknown value, are
    // expected to be assignable.
    bool assignable;
};

// A new kind needs a row here to be covered, as the tests walk this table and not the enum.
// Properties do not follow from one another: destilery_0 has an icon and a placeholder but no
// purpose, and transport_0 has a purpose but no icon.
const std::vector<KindCase> kCases = {
    {Room::none, "none", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    {Room::free_lift, "free_lift", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    {Room::free_room, "free_room", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    {Room::street, "street", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    {Room::entrance, "entrance", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    {Room::transport_0, "transport_0", Purpose::transport, Stats::none, nullptr, Room::free_lift, false},
    {Room::bedroom_0, "bedroom_0", Purpose::bedroom, Stats::none, "Graphics/Icons_Square/hobo", Room::free_room, false},
    {Room::warehouse_0, "warehouse_0", Purpose::warehouse, Stats::storage, "Graphics/Icons_Square/scrap_cap",
     Room::free_room, true},
    {Room::production_0, "production_0", Purpose::production, Stats::scrap, "Graphics/Icons_Square/scrap",
     Room::free_room, true},
    {Room::production_1, "production_1", Purpose::production, Stats::alcohol, "Graphics/Icons_Square/alcohol",
     Room::free_room, true},
    {Room::production_2, "production_2", Purpose::production, Stats::tabaco, "Graphics/Icons_Square/tabaco",
     Room::free_room, true},
    {Room::school_0, "school_0", Purpose::school, Stats::scrap, "Graphics/Icons_Square/scrap_up", Room::free_room,
     true},
    {Room::school_1, "school_1", Purpose::school, Stats::alcohol, "Graphics/Icons_Square/alcohol_up", Room::free_room,
     true},
    {Room::school_2, "school_2", Purpose::school, Stats::tabaco, "Graphics/Icons_Square/tabaco_up", Room::free_room,
     true},
    {Room::school_3, "school_3", Purpose::school, Stats::street, "Graphics/Icons_Square/can_up", Room::free_room, true},
    {Room::school_4, "school_4", Purpose::school, Stats::storage, "Graphics/Icons_Square/scrap_cap_up", Room::free_room,
     true},
    {Room::production_3, "production_3", Purpose::production, Stats::storage, "Graphics/Icons_Square/water",
     Room::free_room, true},
    {Room::production_4, "production_4", Purpose::production, Stats::storage, "Graphics/Icons_Square/pill",
     Room::free_room, true},
    {Room::destilery_0, "destilery_0", Purpose::none, Stats::none, "Graphics/Icons_Square/hobo", Room::free_room, true},
    {Room::metro, "metro", Purpose::none, Stats::none, nullptr, std::nullopt, true},
    // A value no kind has (a damaged save, a bad cast) reads as a kind with nothing.
    {static_cast<Room>(42), "42", Purpose::none, Stats::none, nullptr, std::nullopt, true},
};

// Turns the refusal into its text so that the caller can compare the wording. Just
// std::runtime_error is caught; another exception type escapes and fails the calling test.
std::string ThrownMessage(Room kind) {
    try {
        Rooms::GetRoomFree(kind);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(RoomsCatalogue, EveryKindDerivesPurposeStatIconPlaceholderAndAssignability) {
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rooms::RoomName(c.kind), c.name);
        EXPECT_EQ(Rooms::GetRoomPurpose(c.kind), c.purpose);

        // A fresh capture for each row, opened after the purpose query and read before the icon
        // query, so the line count below belongs to GetRoomStat alone.
        platform::LogCapture log;
        EXPECT_EQ(Rooms::GetRoomStat(c.kind), c.stat);
        const std::string warning = std::string(c.name) + " don't depends on any human STAT";
        // The warning and the none result must go together: street logs one line, while
        // production_0 answers scrap and logs nothing.
        EXPECT_EQ(log.Contains(warning), c.stat == Stats::none);
        EXPECT_EQ(log.Lines().size(), c.stat == Stats::none ? 1u : 0u);

        // The null check comes before the string is made, because a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(Rooms::GetImageFromRoom(c.kind), c.icon ? std::optional<std::string>(c.icon) : std::nullopt);
        if (c.free) {
            EXPECT_EQ(Rooms::GetRoomFree(c.kind), *c.free);
        } else {
            EXPECT_EQ(ThrownMessage(c.kind), std::string(c.name) + " don't have free room type");
        }
        EXPECT_EQ(Rooms::IsRoomAssignable(c.kind), c.assignable);
    }
}

TEST(RoomsCatalogue, TemplatePathsCarryTheKindNamesVerbatim) {
    // The arguments are kind, size, level, but the path puts the level first: size 3 at level 2
    // gives L2 and s3. Swapping them would still give a well-formed path, which is why the two
    // numbers differ here.
    EXPECT_EQ(Rooms::GetRoomPrefab(Room::production_1, 3, 2), "Rooms/Rooms/L2/production_1_s3");
    // Level 10 shows that the number is written out in full, not as a single digit.
    EXPECT_EQ(Rooms::GetRoomPrefab(Room::destilery_0, 1, 10), "Rooms/Rooms/L10/destilery_0_s1");
    EXPECT_EQ(Rooms::GetWallPrefab(true), "Rooms/Walls/wall_open");
    EXPECT_EQ(Rooms::GetWallPrefab(false), "Rooms/Walls/wall_close");
    EXPECT_EQ(Rooms::GetActionPrefab(Room::free_lift), "Rooms/Actions/free_lift");
    EXPECT_EQ(Rooms::GetActionPrefab(Room::free_room), "Rooms/Actions/free_room");
}

TEST(RoomsCatalogue, OnlyPlaceholdersHaveAnActionTemplate) {
    for (const KindCase& c : kCases) {
        if (c.kind == Room::free_lift || c.kind == Room::free_room) continue;
        SCOPED_TRACE(c.name);
        try {
            Rooms::GetActionPrefab(c.kind);
            // Reached when the call returns normally. It records the failure and lets the loop go
            // on to the remaining kinds.
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.name) + " don't have room action type");
        }
    }
}

}  // namespace
