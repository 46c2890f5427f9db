// Save graphs built member by member in C++ give the platform's bytes, and
// read back through the typed accessors and the .NET shape helpers.

#include "tests/nrbf/FixtureFiles.h"
#include "tests/nrbf/SaveGraphs.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;

// One test case: the fixture's file name without its extension, and the function that makes the
// world expected to produce that file.
struct BuiltWorld {
    const char* fixture;
    // A plain function pointer takes both SmallWorld and a lambda without captures, and the world
    // is only built when the test runs.
    WorldData (*world)();
};

class BuiltWorldTest : public testing::TestWithParam<BuiltWorld> {};

// DataAll fills the graph and sets its root, so the graph can be written straight after it. The
// comparison covers the whole file, so a changed member name, type or order in the builder fails
// here.
TEST_P(BuiltWorldTest, WritesTheFixtureBytes) {
    Graph graph;
    SaveGraphBuilder(graph).DataAll(GetParam().world());
    EXPECT_EQ(Writer::Write(graph), ReadBytes(FixturePath(std::string(GetParam().fixture) + ".data")));
}

// The empty case also pins the default values in WorldData, since nothing else fills them in.
INSTANTIATE_TEST_SUITE_P(Worlds, BuiltWorldTest,
                         testing::Values(BuiltWorld{"empty", [] { return WorldData{}; }},
                                         BuiltWorld{"small", SmallWorld}),
                         [](const testing::TestParamInfo<BuiltWorld>& info) {
                             // The fixture name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.fixture);
                         });

class SmallFixtureTest : public testing::Test {
protected:
    // Must stay declared before the reference below: members are initialised in declaration order,
    // and that reference is taken from this graph.
    Graph graph = Reader::Read(ReadBytes(FixturePath("small.data")));
    const ClassObject& all = graph.RootClass("ManagerSaveLoad+DataAll");
};

TEST_F(SmallFixtureTest, ReadsRecordsThroughTypedAccessors) {
    const ClassObject& income = all.GetClass("dataIncome", "DataIncome");
    EXPECT_EQ(income.Get<std::int32_t>("currentWater"), 120);
    // 2.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(income.Get<float>("currentTabaco"), 2.25f);
    EXPECT_EQ(income.Get<std::int64_t>("lastUpdateTime"), 1700000200);

    const ClassObject& tutorial = all.GetClass("dataTutorial", "DataTutorial");
    // The assertion ends the test on null, before the next line dereferences the pointer.
    ASSERT_NE(tutorial.GetStringOrNull("tutorial"), nullptr);
    EXPECT_EQ(*tutorial.GetStringOrNull("tutorial"), "intro");

    DateTime left = all.GetClass("dataTrashSearch", "DataTrashSearch").Get<DateTime>("leavingGameDate");
    EXPECT_EQ(left.kind, DateTimeKind::Local);
    // The ticks hold the local clock reading, 19:30, with no shift to UTC.
    EXPECT_EQ(left.ticks, Ticks(2024, 3, 15, 19, 30, 0));
}

TEST_F(SmallFixtureTest, ReadsCollectionsThroughTheShapeHelpers) {
    std::span<const Value> hobos = List::Items(all.Member("dataAllHumans"));
    ASSERT_EQ(hobos.size(), 2u);
    const ClassObject& bob = hobos[0].AsClass("DataHuman");
    EXPECT_EQ(*bob.GetStringOrNull("humanName"), "Bob");
    EXPECT_EQ(Enum::Read(bob.Member("gender"), "People+Gender"), 0);
    EXPECT_TRUE(bob.Get<bool>("inQueue"));

    std::vector<Dictionary::Entry> stats = Dictionary::Entries(bob.Member("stats"));
    ASSERT_EQ(stats.size(), 5u);
    // SmallWorld leaves Bob's stats at the default {5, 3, 1, 2, 4}, so the entry at position 4 has
    // key 4 and, by coincidence, value 4.
    EXPECT_EQ(Enum::Read(stats[4].key, "People+Stats"), 4);
    EXPECT_EQ(stats[4].value.AsInt32(), 4);

    const ArrayObject& worn = bob.GetArray("itemsWear");
    ASSERT_EQ(worn.Size(), 3u);
    EXPECT_EQ(*worn.At(0).AsClass("DataItem").GetStringOrNull("slotName"), "cap");
    EXPECT_TRUE(worn.At(2).IsNull());

    const ClassObject& aliceSlot = hobos[1].AsClass("DataHuman").GetClass("slot", "SlotOutside");
    // The 3 is the tuple's item count and must match SaveGraphBuilder::LineType.
    std::span<const Value> line = Tuple::Items(List::Items(aliceSlot.Member("allInfo"))[0], 3);
    EXPECT_EQ(line[0].AsSingle(), 12.5f);
    EXPECT_EQ(line[2].AsString(), "found a can");

    const ArrayObject& map = all.GetClass("dataMap", "DataMap").GetArray("map");
    EXPECT_EQ(std::vector<std::int32_t>(map.Lengths().begin(), map.Lengths().end()), (std::vector<std::int32_t>{3, 2}));
    // With lengths {3, 2}, position (2, 0) is flat element 2 * 2 + 0 = 4, where
    // SaveGraphBuilder::Map puts room 502.
    const ClassObject& cell = map.At(2, 0).AsClass("DataMap+mapspace");
    EXPECT_EQ(cell.Get<std::int32_t>("room"), 502);
    EXPECT_EQ(Enum::Read(cell.Member("roomType"), "Rooms+Room"), 5);

    std::span<const Value> rooms = List::Items(all.Member("dataAllRooms"));
    // Room 502 has no production in SmallWorld, so the member exists but holds null.
    EXPECT_EQ(rooms[1].AsClass("DataRoom").GetClassOrNull("productionData", "DataRoom+DataRoomProduction"), nullptr);
}

TEST_F(SmallFixtureTest, NamesClassAndMemberWhenATypedReadFails) {
    const ClassObject& income = all.GetClass("dataIncome", "DataIncome");
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    // The lambdas capture by reference and delay each failing read until the loop below can catch
    // its exception.
    const Case cases[] = {
        {"wrong primitive", [&] { income.Get<std::int32_t>("currentAlcohol"); },
         "nrbf: DataIncome.currentAlcohol: expected Int32, found Single"},
        {"missing member", [&] { income.Get<std::int32_t>("currentGold"); },
         "nrbf: DataIncome has no member currentGold"},
        {"wrong class", [&] { all.GetClass("dataMood", "DataIncome"); },
         "nrbf: ManagerSaveLoad+DataAll.dataMood: expected class DataIncome, found class DataMood"},
        {"not a list", [&] { List::Items(all.Member("dataMood")); }, "nrbf: expected a list, found class DataMood"},
        {"wrong enumeration", [&] { Enum::Read(all.Member("dataMood"), "People+Stats"); },
         "nrbf: expected class People+Stats, found class DataMood"},
        {"wrong root", [&] { graph.RootClass("DataHuman"); },
         "nrbf: expected class DataHuman, found class ManagerSaveLoad+DataAll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // Reached only when the read did not throw. It records a failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            // Compares the text of the two C strings; EXPECT_EQ would compare their addresses.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
