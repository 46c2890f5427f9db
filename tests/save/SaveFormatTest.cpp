// The save records against the files the platform's own formatter wrote for the same records.

#include <gtest/gtest.h>

#include "framework/save/SaveFile.h"
#include "framework/save/SaveGraphReader.h"
#include "platform/nrbf/Reader.h"
#include "tests/save/SaveFixtures.h"

namespace {

using namespace savetest;
using Stats = People::Stats;
namespace nrbf = platform::nrbf;

// Decodes in two steps, bytes to graph and graph to records, and goes round SaveFile::Load. A bad
// fixture thus fails the test with its own error instead of being moved aside in the source tree.
DataAll ReadFixture(const std::string& name) {
    const std::string bytes = ReadFile(FixturePath(name));
    // The view points into bytes, which lives until both steps in the return statement are done.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return SaveGraphReader::Read(nrbf::Reader::Read({data, bytes.size()}));
}

// The same two steps for a save that was never on disk.
DataAll ReadBytes(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return SaveGraphReader::Read(nrbf::Reader::Read({data, bytes.size()}));
}

// Uses the writing side alone: no reader takes part, so a difference here comes from the records
// or from the writer.
TEST(SaveFormatTest, RecordsBuiltAsTheGameBuildsThemGiveTheFixtureBytes) {
    EXPECT_EQ(SaveFile::Bytes(EmptyWorld()), ReadFile(FixturePath("empty")));
    EXPECT_EQ(SaveFile::Bytes(SmallWorld()), ReadFile(FixturePath("small")));
}

// Filled as the game fills its collections, these files come back byte for byte: the key order
// of each dictionary and every null text included.
TEST(SaveFormatTest, FixturesShapedAsTheGameFillsThemReadBackAndWriteTheSameBytes) {
    // "full" is missing on purpose: its collections are laid out differently from what our writer
    // produces, and it has a test of its own at the end.
    for (const char* name : {"empty", "small", "keyorder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SaveFile::Bytes(ReadFixture(name)), ReadFile(FixturePath(name)));
    }
}

// Spells out values, because a round trip cannot show two members that the reader and the writer
// swap alike: the bytes would still match.
TEST(SaveFormatTest, TheSmallFixtureReadsToItsValues) {
    const DataAll all = ReadFixture("small");
    // Sizes and pointers are asserted before they are used, since an index past the end or a null
    // item would crash the whole run instead of failing one test.
    ASSERT_EQ(all.dataAllHumans.size(), 2u);
    const DataHuman& bob = all.dataAllHumans[0];
    EXPECT_EQ(bob.humanInstanceID, 1201);
    EXPECT_EQ(bob.humanName, "Bob");
    EXPECT_TRUE(bob.inQueue);
    EXPECT_EQ(bob.stats, FiveStats(5, 3, 1, 2, 4));
    ASSERT_EQ(bob.itemsWear.size(), 3u);
    ASSERT_TRUE(bob.itemsWear[0]);
    EXPECT_EQ(bob.itemsWear[0]->slotName, "cap");
    // The cap was built with FiveStats(1, 0, 2, 0, 0), and the third number belongs to tabaco.
    EXPECT_EQ(bob.itemsWear[0]->slotStats.at(Stats::tabaco), 2);
    EXPECT_FALSE(bob.itemsWear[1]);
    // Exact comparison is fine: 87.5 has an exact binary form, as have the other fractions in this
    // fixture.
    EXPECT_EQ(bob.hpCurrent, 87.5f);
    const DataHuman& alice = all.dataAllHumans[1];
    EXPECT_EQ(alice.gender, People::Gender::female);
    EXPECT_EQ(alice.slot.oneWayTime, 600);
    ASSERT_EQ(alice.slot.allInfo.size(), 1u);
    EXPECT_EQ(alice.slot.allInfo[0].text, "found a can");

    ASSERT_EQ(all.dataAllRooms.size(), 2u);
    EXPECT_EQ(all.dataAllRooms[0].people, std::vector<int>{1202});
    ASSERT_TRUE(all.dataAllRooms[0].productionData);
    EXPECT_EQ(all.dataAllRooms[0].productionData->completePrecent, 0.25f);
    EXPECT_FALSE(all.dataAllRooms[1].productionData);
    EXPECT_EQ(all.dataMap.width, 3);
    EXPECT_EQ(all.dataMap.At(2, 0).room, 502);
    EXPECT_EQ(all.dataMap.At(2, 0).roomType, Rooms::Room::transport_0);
    // A cell that no room was put on reads as -1 and not as 0.
    EXPECT_EQ(all.dataMap.At(0, 0).room, -1);
    EXPECT_EQ(all.dataIncome.currentCans, 250);
    EXPECT_EQ(all.dataIncome.lastUpdateTime, 1700000200);
    EXPECT_EQ(all.dataTutorial->tutorial, "intro");
    EXPECT_EQ(all.dataSpawn.spawnTimeInterval, 600);
    // The kind has to survive beside the ticks, as SmallWorld gives this date as Local and the
    // quest date as Utc.
    EXPECT_EQ(all.dataTrashSearch->leavingGameDate.kind, nrbf::DateTimeKind::Local);
    EXPECT_EQ(all.dataResources->resources[0], "bolts");
}

TEST(SaveFormatTest, TheKeyOrderFixtureReadsToItsOrderAndItsNulls) {
    const DataAll all = ReadFixture("keyorder");
    ASSERT_EQ(all.dataAllHumans.size(), 2u);
    const DataHuman& bob = all.dataAllHumans[0];
    // Equal maps hold their keys in the same order.
    EXPECT_EQ(bob.stats, (StatsMap{{Stats::street, 5}, {Stats::scrap, 2}, {Stats::storage, 6}, {Stats::alcohol, 3},
                                   {Stats::tabaco, 4}, {Stats::none, 0}}));
    ASSERT_TRUE(bob.itemsWear[0]);
    // The item has just two keys, and tabaco comes first: keys that the file lacks are not filled
    // in.
    EXPECT_EQ(bob.itemsWear[0]->slotStats, (StatsMap{{Stats::tabaco, 2}, {Stats::scrap, 1}}));
    const DataHuman& alice = all.dataAllHumans[1];
    // A null text stays apart from an empty one, or the byte comparison above would fail for this
    // file.
    EXPECT_EQ(alice.humanName, std::nullopt);
    EXPECT_EQ(alice.learn, (StatsProgress{{Stats::storage, 0.5f}, {Stats::alcohol, 0.25f}}));
    ASSERT_EQ(all.dataLootboxes->ids.size(), 2u);
    EXPECT_EQ(all.dataLootboxes->ids[1], std::nullopt);
    ASSERT_EQ(alice.itemsWear.size(), 3u);
    ASSERT_TRUE(alice.itemsWear[2]);
    const DataItem& bare = *alice.itemsWear[2];
    EXPECT_EQ(bare.slotName, std::nullopt);
    EXPECT_EQ(bare.slotItemSpriteName, std::nullopt);
    EXPECT_EQ(bare.slotBackColorHex, std::nullopt);
    EXPECT_TRUE(bare.IsEmpty()) << "a null name is an empty slot's, as an empty one";
    // Name() gives callers a text even where slotName is null, while the member keeps the null for
    // writing.
    EXPECT_EQ(bare.Name(), "");
    ASSERT_EQ(all.dataPanelItems.items.size(), 1u);
    // Compares pointers, not contents: two equal copies would fail.
    EXPECT_EQ(all.dataPanelItems.items[0], alice.itemsWear[2]) << "worn and in the loot: one item";
    // The ids in slotsIds and those of the slots themselves do not agree here. The reader keeps
    // both lists as they stand and does not match them up.
    ASSERT_EQ(all.dataShop->slotsIds, (std::vector<std::optional<std::string>>{std::nullopt, "daily"}));
    ASSERT_EQ(all.dataShop->slots.size(), 2u);
    const ShopGroupSlotData& weekly = all.dataShop->slots[0];
    EXPECT_EQ(weekly.id, "weekly");
    ASSERT_EQ(weekly.slots.size(), 2u);
    EXPECT_EQ(weekly.slots[0].id, std::nullopt);
    // Read after a null id, so a null must not shift the members behind it.
    EXPECT_EQ(weekly.slots[0].appliedTokens, 2);
    EXPECT_EQ(weekly.slots[1].id, "weekly_0");
    EXPECT_EQ(all.dataShop->slots[1].id, std::nullopt);
}

// The full fixture holds what the game never writes but a file may: nulls where records and
// collections stand, an item shared by two places, texts beyond ASCII, extreme numbers.
TEST(SaveFormatTest, TheFullFixtureReadsToItsValues) {
    const DataAll all = ReadFixture("full");
    ASSERT_EQ(all.dataAllHumans.size(), 4u);
    const DataHuman& third = all.dataAllHumans[2];
    // Compared as UTF-8 bytes; the rat alone takes four of them.
    EXPECT_EQ(third.humanName, "Zoë 🐀 Ünïcode");
    EXPECT_TRUE(third.inStreet);
    EXPECT_TRUE(third.wannaQuit);
    ASSERT_EQ(third.slot.foundItems.size(), 2u);
    EXPECT_EQ(third.slot.foundItems[0]->slotName, third.humanName);
    EXPECT_EQ(third.slot.foundItems[0]->slotRarity, My_Enums::ItemRarity::legendary);
    // A null item keeps its place in the list, so the positions of the others hold.
    EXPECT_FALSE(third.slot.foundItems[1]);
    ASSERT_TRUE(third.slot.currentCyclicData);
    EXPECT_EQ(third.slot.currentCyclicData->times, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(third.slot.currentCyclicData->end, std::numeric_limits<float>::max());
    ASSERT_EQ(third.slot.allInfo.size(), 5u);
    EXPECT_EQ(third.slot.allInfo[0].text, "tick");
    EXPECT_FALSE(third.slot.allInfo[1].text);
    ASSERT_EQ(third.itemsWear.size(), 300u);
    // Again a comparison of pointers: the later slot must lead back to the object already read,
    // not to a second one with the same values.
    EXPECT_EQ(third.itemsWear[1], third.itemsWear[299]) << "one item in two slots stays one item";
    EXPECT_TRUE(third.learn.empty());
    EXPECT_EQ(third.stats.at(Stats::scrap), std::numeric_limits<int>::max());
    // The smallest 64-bit number shows that the timestamp is not narrowed on its way.
    EXPECT_EQ(third.startedEarningExpAt, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(third.humanGeneticsList.empty());
    EXPECT_EQ(third.humanMainList, (std::vector<int>{1, 2, 3}));

    const DataHuman& fourth = all.dataAllHumans[3];
    // A string's length is stored with seven bits to the byte, so 200 needs two bytes (C8 01)
    // where the short names need one.
    EXPECT_EQ(fourth.humanName, std::string(200, 'x'));
    EXPECT_TRUE(fourth.itemsWear.empty()) << "a null array reads as none";
    // The trip record is held by value and cannot be null, so a null in the file has to become a
    // default record.
    EXPECT_EQ(fourth.slot.startTimestamp, 0) << "a null trip record reads as a fresh one";

    EXPECT_TRUE(all.dataAllRooms[2].people.empty());
    EXPECT_EQ(all.dataMap.width, 4);
    EXPECT_EQ(all.dataMap.height, 6);
    // The far corner of a map that is not square: a reader that swapped width and height would not
    // find this cell here.
    EXPECT_EQ(all.dataMap.At(3, 5).roomType, Rooms::Room::destilery_0);
    // Ids that name nobody come through unchanged. The reader does not judge them;
    // SaveIdCheck::Repair does that later.
    EXPECT_EQ(all.DataBackQueue.people, (std::vector<int>{1203, -1, std::numeric_limits<int>::min()}));
    EXPECT_EQ(all.dataElectiricty.roomsOfIDs, std::vector<int>{502});
    ASSERT_EQ(all.dataItems.tabsWithLockedSlots.size(), 3u);
    EXPECT_EQ(all.dataItems.tabsWithLockedSlots[0][1].priceType, Money::Prices::tokens);
    EXPECT_TRUE(all.dataItems.tabsWithLockedSlots[2].empty());
    EXPECT_EQ(all.dataItems.tabsWithEmptySlots, (std::vector<int>{11, 10, 9}));

    // A list of pairs in file order, in which a room may stand with a null record, as the second
    // one does.
    const auto& fires = all.dataEventTabaco.roomsInFire;
    ASSERT_EQ(fires.size(), 3u);
    EXPECT_EQ(fires[0].first, 501);
    ASSERT_EQ(fires[0].second->fireInRoom.size(), 2u);
    EXPECT_EQ(fires[0].second->fireInRoom[1].humanID, 1201);
    EXPECT_FALSE(fires[1].second);
    EXPECT_EQ(all.dataEventTabaco.lastUpdateTime, 1700000400);

    ASSERT_EQ(all.dataShop->slots.size(), 2u);
    EXPECT_EQ(all.dataShop->slots[1].slots[4].id, "single_can_4");
    EXPECT_EQ(all.dataPanelItems.items[0], all.dataPanelItems.items[1]);
    EXPECT_TRUE(all.dataPanelItems.itemsNotificationUI);
    EXPECT_FALSE(all.dataTutorial->tutorial);
    EXPECT_EQ(all.dataTutorial->step, std::numeric_limits<int>::max());
    // A date that was never set reads as the default one: the entry is kept, so the list keeps its
    // length.
    EXPECT_EQ(all.allQuestsProgress->m_questStartedDate[2], nrbf::DateTime{});
    EXPECT_EQ(all.dataResources->resources[3], "ключ");
    EXPECT_FALSE(all.dataResources->resources[1]);
    ASSERT_EQ(all.dataShelterAttack.FighterStatsList.size(), 2u);
    EXPECT_EQ(all.dataShelterAttack.FighterStatsList[0].Id, FighterType::Rat2);
    EXPECT_EQ(all.dataShelterAttack.FighterStatsList[1].Type, EnemyType::Hobo);
}

// The full file's collections are laid out as no game fills them (a spare capacity, a
// dictionary filled and emptied), so our bytes differ; what we write must read back the same.
TEST(SaveFormatTest, TheFullFixtureWrittenAgainReadsBackToTheSameRecords) {
    const std::string once = SaveFile::Bytes(ReadFixture("full"));
    const DataAll again = ReadBytes(once);
    // Equal bytes stand in for a comparison of all records: what the reader lost or changed on the
    // second pass would show up as a difference.
    EXPECT_EQ(SaveFile::Bytes(again), once);
    // Needed beside the byte comparison: a writer that stored the shared item twice would do so
    // both times, and the bytes would still agree.
    EXPECT_EQ(again.dataAllHumans[2].itemsWear[1], again.dataAllHumans[2].itemsWear[299]);
}

// Both files decode without an error, so the check of the root is what tells them from a save.
// SaveFile::Load reports them as NotASave and not as Unreadable.
TEST(SaveFormatTest, OtherGraphsAreNoSave) {
    for (const char* name : {"shapes", "dictionary"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadFile(FixturePath(name));
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        EXPECT_FALSE(SaveGraphReader::IsDataAll(nrbf::Reader::Read({data, bytes.size()})));
    }
}

}  // namespace
