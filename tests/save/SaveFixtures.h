/*
 * Builds save records in memory and reads and writes raw files, so that tests can compare what the
 * save code produces with stored bytes. SmallWorld starts from EmptyWorld and adds humans made by
 * Hobo, whose stat maps come from FiveStats; a change in one of these helpers therefore changes
 * the bytes of the worlds built on it. The format tests hold those bytes against the stored
 * "empty" and "small" files, so values, list lengths and key order must not change unless the
 * files change with them.
 */
#pragma once

// The save records of tools/nrbf-fixtures' Fixtures.Empty and Fixtures.Small, built as the game
// builds them, and the files they were written to.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "framework/save/SaveRecords.h"

namespace savetest {

inline std::string FixturePath(const std::string& name) {
    return std::string(SHELTER_SOURCE_DIR) + "/tests/data/nrbf/" + name + ".data";
}

// Binary mode keeps each byte as it is stored. A file that cannot be opened throws, so a missing
// fixture is not taken for an empty one.
inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces what was there. The stream is a temporary, closed at the end of the statement, so a
// load on the next line sees the bytes.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Takes the date and time as given, with no time zone applied; the kind is stored beside the
// ticks. For 2024-03-15 18:30:00 that is 19797 days, or 1710460800 seconds, plus 66600, so
// 1710527400 seconds after the Unix epoch, then scaled to ticks and shifted to the tick epoch.
inline std::int64_t Ticks(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    const auto days = sys_days{std::chrono::year{year} / month / day}.time_since_epoch();
    const std::int64_t seconds = duration_cast<std::chrono::seconds>(days).count() + hour * 3600 + minute * 60 + second;
    return platform::nrbf::DateTime::kUnixEpochTicks + seconds * platform::nrbf::DateTime::kTicksPerSecond;
}

// The order of the keys counts: it is written to the file, and two maps are equal only if their
// keys stand in the same order.
inline StatsMap FiveStats(int a, int b, int c, int d, int e) {
    return {{People::Stats::scrap, a}, {People::Stats::alcohol, b}, {People::Stats::tabaco, c},
            {People::Stats::street, d}, {People::Stats::storage, e}};
}

// Fixtures.Empty: every record present, every collection empty.
inline DataAll EmptyWorld() {
    // A new DataAll already holds its dataTrashSearch and allQuestsProgress records, which is why
    // they are written through without being created first.
    DataAll all;
    all.dataTrashSearch->leavingGameDate = {};  // the platform's default date: unspecified kind
    return all;
}

inline DataHuman Hobo(int id, People::Gender gender, const std::string& name) {
    DataHuman hobo;
    hobo.humanInstanceID = id;
    hobo.gender = gender;
    hobo.stats = FiveStats(5, 3, 1, 2, 4);
    for (People::Stats stat : People::STATS) hobo.learn[stat] = 0;
    hobo.humanName = name;
    hobo.humanGeneticsList = {3, 1};
    hobo.humanMainList = {0};
    hobo.adsVatched = FiveStats(0, 0, 0, 0, 0);
    hobo.adsToVatch = FiveStats(0, 0, 0, 0, 0);
    // Three slots, all null until a caller puts an item in.
    hobo.itemsWear.resize(3);
    hobo.hpMax = 100;
    hobo.hpCurrent = 87.5f;
    hobo.level = 2;
    hobo.currentExp = 40;
    hobo.startedEarningExpAt = 1700000000;
    return hobo;
}

inline DataAll SmallWorld() {
    DataAll all = EmptyWorld();
    DataHuman bob = Hobo(1201, People::Gender::male, "Bob");
    bob.inQueue = true;
    auto cap = std::make_shared<DataItem>();
    *cap = {My_Enums::ItemType::hat, "cap", 50, My_Enums::ItemRarity::common, FiveStats(1, 0, 2, 0, 0), "hat_1",
            "A0A0A0", 1, true};
    bob.itemsWear[0] = cap;
    DataHuman alice = Hobo(1202, People::Gender::female, "Alice");
    alice.slot.startTimestamp = 1700000100;
    alice.slot.oneWayTime = 600;
    alice.slot.allInfo.push_back({12.5f, true, "found a can"});
    // Copies both humans, so changes to bob or alice below this line would not reach the save.
    all.dataAllHumans = {bob, alice};

    all.dataAllRooms.push_back({501, 1, 2, {1202}, DataRoom::DataRoomProduction{0.25f, 1}});
    all.dataAllRooms.push_back({502, 0, 1, {}, std::nullopt});
    // Room 501 covers two cells of row 1 and room 502 one cell of row 0. The other three of the
    // six cells keep room -1, which means no room.
    all.dataMap.Resize(3, 2);
    all.dataMap.At(0, 1) = {501, Rooms::Room::bedroom_0};
    all.dataMap.At(1, 1) = {501, Rooms::Room::bedroom_0};
    all.dataMap.At(2, 0) = {502, Rooms::Room::transport_0};
    // Agrees with bob's inQueue flag, as alice's id agrees with the people of room 501.
    all.dataQueue.people = {1201};
    all.dataIncome = {120, 3, 5, 250, 10.5f, 2.25f, 0, 1700000200};
    all.dataBuildedRooms.buildedRooms = {1, 0};
    all.dataMood = {0.5f, 7};
    all.scavengingData.BoughtUnlockedAssignSlots = 1;
    all.dataLootboxes = DataLootboxes{{"daily"}, {2}};
    all.dataTutorial = DataTutorial{"intro", 3};
    all.dataSpawn = {1700000300, 2, 600};
    all.allQuestsProgress->m_questHighestFinished = {1};
    all.allQuestsProgress->m_questCurrentProgress = {4};
    // This date is Utc and the one in dataTrashSearch Local, so that the bytes cover both kinds.
    all.allQuestsProgress->m_questStartedDate = {{Ticks(2024, 3, 15, 18, 30, 0), platform::nrbf::DateTimeKind::Utc}};
    all.dataTrashSearch =
        DataTrashSearch{"can_1", 90, 1700000300, {Ticks(2024, 3, 15, 19, 30, 0), platform::nrbf::DateTimeKind::Local}};
    all.dataResources = DataResources{{"bolts"}, {1.5f}};
    return all;
}

}  // namespace savetest
