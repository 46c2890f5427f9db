// Shelters larger than the fixtures, in the shapes a played game makes, against the bytes their save
// had when the writer matched the fixtures: any change to the bytes of a save fails here, also in a
// shape no fixture holds (a class's metadata reused across hundreds of instances, dictionaries
// written empty before filled ones, items shared between hobos and the loot, repeated texts).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/save/SaveFile.h"
#include "tests/save/SaveFixtures.h"

namespace {

using namespace savetest;
using Stats = People::Stats;

// Builds worlds by formula from a loop index, with no clock or random number, writes them with
// SaveFile::Bytes and compares length and 64-bit FNV-1a hash with fixed numbers. Crowd() extends
// the small world with hobos, rooms and lists whose remainders mix empty, null, shared and
// repeated values. The same input must therefore give the same bytes on each run, and a change to
// a formula here moves the pinned numbers just as a change to the writer does.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The byte is read as unsigned, since a negative char would be sign-extended and change the
    // upper bits. The product wraps at 64 bits, as the hash needs.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Each call makes a new object, so two places share an item only when they hold the same pointer.
// Index 3 gives an item without a name and with an empty stats map; index 4 gives "item 4" with
// five stats.
std::shared_ptr<DataItem> Item(int index) {
    auto item = std::make_shared<DataItem>();
    *item = {static_cast<My_Enums::ItemType>(index % 3),
             index % 4 == 3 ? std::optional<std::string>() : "item " + std::to_string(index % 5),
             10 * index,
             static_cast<My_Enums::ItemRarity>(index % 2),
             index % 3 == 0 ? StatsMap{} : FiveStats(index, 0, 1, 0, 2),
             "sprite_" + std::to_string(index % 2),
             "A0A0A0",
             index,
             index % 2 == 0};
    return item;
}

// `hobos` hobos and half as many rooms; every third hobo's dictionaries empty, the first one's when
// `emptyFirst`, so that a dictionary's class is first written without its pairs.
DataAll Crowd(int hobos, bool emptyFirst) {
    // The rest of the small world stays. Only its hobos are cleared; the rooms below are added to
    // those it has.
    DataAll all = SmallWorld();
    std::vector<std::shared_ptr<DataItem>> pool;
    // Seven items for the whole crowd: the hobos, the loot and the panel take pointers from here,
    // so one object is met many times in a save.
    for (int i = 0; i < 7; ++i) pool.push_back(Item(i));
    all.dataAllHumans.clear();
    for (int i = 0; i < hobos; ++i) {
        DataHuman hobo = Hobo(3000 + i, i % 2 ? People::Gender::female : People::Gender::male,
                              i % 5 == 4 ? "Hobo" : "Hobo " + std::to_string(i));
        // With `emptyFirst` the hobos 0, 3, 6 have empty dictionaries. Without it they are 2, 5,
        // 8, so hobo 0 is written with filled ones.
        if ((i + (emptyFirst ? 0 : 1)) % 3 == 0) {
            hobo.stats = {};
            hobo.learn = {};
            hobo.adsToVatch = {};
        } else {
            hobo.stats = FiveStats(i % 7, i % 3, 1, i % 5, 2);
            hobo.learn[Stats::scrap] = 0.25f * static_cast<float>(i % 4);
        }
        hobo.inQueue = i % 6 == 0;
        hobo.inStreet = i % 7 == 0;
        // The first argument is the length and the second the repeated value: hobo 12 gets two
        // entries of 12 here and none in the next list.
        hobo.humanGeneticsList.assign(static_cast<std::size_t>(i % 10), i);
        hobo.humanMainList.assign(static_cast<std::size_t>(i % 6), -i);
        // Hobo 5 wears pool[5], nothing, and pool[1], as 8 wraps to 1. Hobo 4 has two empty
        // places.
        hobo.itemsWear = {pool[static_cast<std::size_t>(i) % pool.size()], nullptr,
                          i % 4 ? pool[static_cast<std::size_t>(i + 3) % pool.size()] : nullptr};
        hobo.hpCurrent = 50.5f + static_cast<float>(i);
        hobo.level = i % 9;
        if (i % 4 == 1) {
            hobo.slot.startTimestamp = 1700000000 + i;
            hobo.slot.oneWayTime = 600;
            // The first find is the very item this hobo wears; the second exists once. The texts
            // below also repeat, with a missing one in between.
            hobo.slot.foundItems = {pool[static_cast<std::size_t>(i) % pool.size()], Item(100 + i)};
            hobo.slot.allInfo = {{1.5f, false, "found a can"}, {2.5f, true, std::nullopt}, {3.5f, true, "found a can"}};
            hobo.slot.currentCyclicData = SlotOutside::CyclicData{1, {10, 20, 30, 40, 50}, 0, 100};
        } else if (i % 4 == 2) {
            // Hobos with remainder 0 or 3 keep the slot that Hobo() gave them.
            hobo.slot.currentCyclicData.reset();
        }
        all.dataAllHumans.push_back(std::move(hobo));
    }
    all.dataMap.Resize(6, hobos / 2 + 1);
    for (int i = 0; i < hobos / 2; ++i) {
        std::vector<int> people;
        // The ids wrap at the end of the crowd: with 80 hobos, room 39 holds 3078, 3079, 3000 and
        // 3001.
        for (int j = 0; j < i % 5; ++j) people.push_back(3000 + (i * 2 + j) % hobos);
        std::optional<DataRoom::DataRoomProduction> production;
        if (i % 3) production = DataRoom::DataRoomProduction{0.125f * static_cast<float>(i % 8), i % 2};
        all.dataAllRooms.push_back({600 + i, i % 3, 1 + i % 2, people, production});
        // Six rooms to a row, starting at row 1: room 39 lies at (3, 7), well within the 41 rows.
        all.dataMap.At(i % 6, i / 6 + 1) = {600 + i, i % 2 ? Rooms::Room::bedroom_0 : Rooms::Room::production_0};
        if (i % 4 == 0) all.dataBuildedRooms.buildedRooms.push_back(i);
    }
    // The three lists follow their own steps and not the hobos' flags, and they overlap: 3006 is
    // in the first two. The world has to be written, not played.
    for (int i = 0; i < hobos; i += 3) all.dataQueue.people.push_back(3000 + i);
    for (int i = 1; i < hobos; i += 5) all.DataBackQueue.people.push_back(3000 + i);
    for (int i = 2; i < hobos; i += 7) all.dataOutside.people.push_back(3000 + i);
    all.dataItems.tabsWithSelectedSlots = {{pool[0], pool[1], nullptr}, {}, {pool[2]}};
    all.dataItems.tabsWithLockedSlots = {{{0, 50, Money::Prices::cans}, {1, 5, Money::Prices::tokens}}, {}};
    all.dataItems.tabsWithEmptySlots = {3, 0, 9};
    all.dataPanelItems.items = {pool[3], pool[0], Item(200)};
    auto places = std::make_shared<DataEventTabaco::DataFirePlaces>();
    places->isFire = true;
    places->fireInRoom = {{3001, 4, 10}, {DataEventTabaco::NO_INSTANCE_ID, 1, 10}};
    // Two rooms share one object, with a null entry between them.
    all.dataEventTabaco.roomsInFire = {{600, places}, {601, nullptr}, {602, places}};
    all.dataEventsAlcohol.humansOnParty = {3000, 3002};
    all.dataShop = DataShop{{"daily", std::nullopt}, {{"daily", 1700000000, {{"a", 1, 0}, {std::nullopt, 2, 5}}}, {}}};
    return all;
}

// Holds a function instead of a finished world, so each world is built inside its own case.
struct Pinned {
    const char* name;
    std::function<DataAll()> make;
    std::size_t size;
    std::uint64_t hash;
};

TEST(SaveBytesPinnedTest, LargeShelterSavesKeepTheirBytes) {
    const std::vector<Pinned> cases{
        {"small world", SmallWorld, 21436, 9655304230133206568ull},
        {"80 hobos, a filled dictionary first", [] { return Crowd(80, false); }, 207239, 3154878246792323238ull},
        {"81 hobos, an empty dictionary first", [] { return Crowd(81, true); }, 333113, 9170498140436462205ull},
    };
    for (const Pinned& pinned : cases) {
        SCOPED_TRACE(pinned.name);
        const std::string bytes = SaveFile::Bytes(pinned.make());
        // The length is checked beside the hash because it shows how many bytes were gained or
        // lost, which a hash cannot tell.
        EXPECT_EQ(bytes.size(), pinned.size);
        EXPECT_EQ(Fnv1a(bytes), pinned.hash);
    }
}

}  // namespace
