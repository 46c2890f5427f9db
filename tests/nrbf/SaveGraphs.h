/*
 * Turns plain structs describing a game world into a graph of .NET-style records ready to be
 * written as a save. A caller fills a WorldData, or takes one from SmallWorld or GeneratedWorld,
 * and hands it to SaveGraphBuilder::DataAll. That method converts hobos, rooms, map and fighters
 * through the builder's smaller methods, hangs the results on one top object and makes it the
 * graph's root. The builder's methods share a single graph, which creates the objects they link
 * together. Member names, declared types and the order of the Add calls shape the written bytes,
 * so they have to agree with the fixtures.
 */
#pragma once

// Save graphs built from plain data, the way the game will build them: the
// empty and small worlds of tools/nrbf-fixtures (Fixtures.Empty and
// Fixtures.Small, kept in step with it) and generated worlds of any size.
// Header-only so that the nrbf and interop tests and the benchmark share it.

#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/Enum.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Tuple.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nrbftest {

namespace nrbf = platform::nrbf;

// The assembly name that goes with the game's own classes, structs and enums; primitives, lists,
// dictionaries and tuples are built without it. It is part of the saved data, so changing it
// breaks the match with the fixture files.
inline const std::string kLibrary = "Shelter, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Converts a calendar date and clock time to .NET ticks by way of seconds since 1970. No time zone
// is applied: the result is the clock reading as given, and the caller states its kind separately
// in the DateTime.
inline std::int64_t Ticks(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    auto days =
        sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}.time_since_epoch();
    // For 2024-03-15 18:30:00 the date is day 19797, so this gives 19797 * 86400 + 66600 =
    // 1710527400 seconds.
    std::int64_t seconds = duration_cast<std::chrono::seconds>(days).count() + hour * 3600 + minute * 60 + second;
    return nrbf::DateTime::kUnixEpochTicks + seconds * nrbf::DateTime::kTicksPerSecond;
}

// The worlds below fill this by position, as in {0, "cap", 0, "hat_1", "A0A0A0", 1}. Three fields
// are ints and three are strings, so reordering them would still compile and silently swap values.
struct ItemData {
    int type = 0;
    std::string name;
    // Stored as an enum value and also used to work out the item's price, see Item.
    int rarity = 0;
    std::string sprite;
    std::string color;
    int index = 0;
};

struct TripLine {
    float time = 0;
    bool back = false;
    std::string text;
};

// The members that vary between hobos; Hobo and Slot write constants for the rest of the record.
struct HoboData {
    int id = 0;
    int gender = 0;
    std::string name;
    bool inQueue = false;
    // The position is the key: element i becomes the value of People+Stats number i, see StatMap.
    std::vector<int> stats = {5, 3, 1, 2, 4};
    // Goes into the first of the three worn slots; without a value that slot is null.
    std::optional<ItemData> hat;
    std::int64_t tripStart = 0;
    std::int64_t tripOneWay = 0;
    std::vector<TripLine> log;
    std::vector<ItemData> found;
};

struct RoomData {
    int id = 0;
    int level = 0;
    int size = 0;
    // Hobo ids, matching HoboData::id.
    std::vector<int> people;
    // Percentage member first, watched-ads count second. Without a value the room's productionData
    // is written as null, not as a record of zeros.
    std::optional<std::pair<float, int>> production;
};

// Places one map cell. Only occupied cells need listing, because Map fills in the others.
struct CellData {
    int x = 0;
    int y = 0;
    int room = 0;
    int kind = 0;
};

// Both id and type are written as enum values, of FighterType and EnemyType. Filled by position in
// GeneratedWorld, so the field order matters.
struct FighterData {
    int id = 0;
    int type = 0;
    float hp = 0;
    float maxHp = 0;
    float damage = 0;
    float interval = 0;
    int versus = 0;
};

// Everything about a save that the tests vary. A default-constructed one is the empty world and
// has to reproduce the empty fixture, so a changed default here changes that test's bytes.
struct WorldData {
    std::vector<HoboData> hobos;
    std::vector<RoomData> rooms;
    int mapWidth = 0;
    int mapHeight = 0;
    std::vector<CellData> cells;
    std::vector<int> queue;
    // Water, pills, tokens and cans, in that order. DataAll reads elements 0 to 3 directly, so a
    // replacement must keep at least four.
    std::vector<int> income = {0, 0, 0, 0};
    // Alcohol, tobacco and scrap, in that order; DataAll needs all three elements.
    std::vector<float> stocks = {0, 0, 0};
    std::int64_t incomeTime = 0;
    std::vector<int> builded;
    std::vector<int> switchedOff;
    float mood = 0;
    int moodTicks = 0;
    int boughtSlots = 0;
    std::vector<std::pair<std::string, int>> lootboxes;
    // No value is written as a null string, which is different from an empty one. The same holds
    // for trashCan.
    std::optional<std::string> tutorial;
    int tutorialStep = 0;
    std::int64_t exitTime = 0;
    int freeQueueSlots = 0;
    float spawnInterval = 0;
    std::vector<int> questsFinished;
    std::vector<int> questsProgress;
    std::vector<nrbf::DateTime> questsStarted;
    std::optional<std::string> trashCan;
    float trashTimeLeft = 0;
    std::int64_t trashTime = 0;
    nrbf::DateTime trashDate;
    std::vector<std::pair<std::string, float>> resources;
    std::vector<FighterData> fighters;
};

// Builds the records of one graph.
class SaveGraphBuilder {
public:
    // Keeps a reference, so the graph must outlive the builder. Finished records are reached
    // through the graph and do not need the builder any more.
    explicit SaveGraphBuilder(nrbf::Graph& graph) : graph(graph) {}

    // The type helpers below describe how a member or element is declared, while the later methods
    // make the values. The two are passed separately to Add, so a member's declared type has to be
    // changed together with the method that builds its value.
    static nrbf::Type Record(const std::string& name) { return nrbf::Type::Class(name, kLibrary); }
    static nrbf::Type EnumType(const std::string& name) { return nrbf::Type::Enum(name, kLibrary); }
    static nrbf::Type Stats() { return EnumType("People+Stats"); }
    static nrbf::Type StatMapType() { return nrbf::Dictionary::TypeOf(Stats(), nrbf::Type::Int32()); }
    static nrbf::Type IntListType() { return nrbf::List::TypeOf(nrbf::Type::Int32()); }
    // Slot spells out these same four item types when it makes the tuple; change both together.
    static nrbf::Type CyclicType() {
        return nrbf::Tuple::TypeOf({nrbf::Type::Int32(), nrbf::List::TypeOf(nrbf::Type::Single()), nrbf::Type::Single(),
                                    nrbf::Type::Single()});
    }
    // Serves as the element type of the allInfo list. Slot repeats the three types for the tuples
    // it puts in that list, so the two must stay equal.
    static nrbf::Type LineType() {
        return nrbf::Tuple::TypeOf({nrbf::Type::Single(), nrbf::Type::Boolean(), nrbf::Type::String()});
    }

    nrbf::ClassObject& New(const std::string& name) { return graph.NewClass(name, kLibrary); }
    // Inside this class Enum means this method, so the library's helper is reached through its
    // namespace. The enum is an object of its own in the graph, and the Value is made from its
    // address.
    nrbf::Value Enum(const std::string& name, int value) { return &nrbf::Enum::Make(graph, EnumType(name), value); }
    // Use this for text that may be missing: no value gives a null Value, while an empty string
    // still gives a string.
    nrbf::Value String(const std::optional<std::string>& text) { return text ? graph.String(*text) : nrbf::Value(); }

    // Makes a List object, for members declared with IntListType. IntArray takes the same input
    // but makes a bare array, and the two are different records in the save.
    nrbf::Value IntList(const std::vector<int>& items) {
        std::vector<nrbf::Value> values;
        for (int item : items) values.push_back(nrbf::Primitive::Int32(item));
        return &nrbf::List::Make(graph, nrbf::Type::Int32(), std::move(values));
    }
    // For members declared as an array of Int32, such as the people of a DataRoom. DataQueue's
    // people is a list instead, so check the declared type before choosing.
    nrbf::Value IntArray(const std::vector<int>& items) {
        std::vector<nrbf::Value> values;
        for (int item : items) values.push_back(nrbf::Primitive::Int32(item));
        return &graph.NewArray(nrbf::Type::Int32(), std::move(values));
    }
    nrbf::Value StringList(const std::vector<std::string>& items) {
        std::vector<nrbf::Value> values;
        for (const std::string& item : items) values.push_back(graph.String(item));
        return &nrbf::List::Make(graph, nrbf::Type::String(), std::move(values));
    }
    // The name is the element class and must be the one used in the member's declared list type.
    // An empty vector gives an empty list, not null.
    nrbf::Value RecordList(const std::string& name, std::vector<nrbf::Value> items) {
        return &nrbf::List::Make(graph, Record(name), std::move(items));
    }
    // Uses positions as keys: {5, 3, 1, 2, 4} becomes 0 to 5, 1 to 3, 2 to 1, 3 to 2 and 4 to 4.
    // The number of entries follows the input, so callers pass five values to cover the same keys
    // as LearnMap.
    nrbf::Value StatMap(const std::vector<int>& values) {
        std::vector<nrbf::Dictionary::Entry> entries;
        for (std::size_t i = 0; i < values.size(); ++i)
            entries.push_back({Enum("People+Stats", static_cast<int>(i)), nrbf::Primitive::Int32(values[i])});
        return &nrbf::Dictionary::Make(graph, Stats(), nrbf::Type::Int32(), std::move(entries));
    }
    // Has the same keys as a five-element StatMap, but its values are Single, so it needs its own
    // declared type in Hobo. The values are 0 for every hobo.
    nrbf::Value LearnMap() {
        std::vector<nrbf::Dictionary::Entry> entries;
        for (int stat = 0; stat < 5; ++stat)
            entries.push_back({Enum("People+Stats", stat), nrbf::Primitive::Single(0)});
        return &nrbf::Dictionary::Make(graph, Stats(), nrbf::Type::Single(), std::move(entries));
    }

    // The price is derived from the rarity: 0 costs 50, 1 costs 100 and 4 costs 250. The item's
    // stats are the same for all items. Each call makes a new DataItem, so passing equal ItemData
    // twice gives two objects.
    nrbf::Value Item(const ItemData& item) {
        return &New("DataItem")
                    .Add("slotType", EnumType("My_Enums.ItemType"), Enum("My_Enums.ItemType", item.type))
                    .Add("slotName", nrbf::Type::String(), graph.String(item.name))
                    .Add("slotPrice", nrbf::Primitive::Int32(item.rarity * 50 + 50))
                    .Add("slotRarity", EnumType("My_Enums.ItemRarity"), Enum("My_Enums.ItemRarity", item.rarity))
                    .Add("slotStats", StatMapType(), StatMap({1, 0, 2, 0, 0}))
                    .Add("slotItemSpriteName", nrbf::Type::String(), graph.String(item.sprite))
                    .Add("slotBackColorHex", nrbf::Type::String(), graph.String(item.color))
                    .Add("dataItemIndex", nrbf::Primitive::Int32(item.index))
                    .Add("dataInited", nrbf::Primitive::Boolean(true));
    }

    // Builds the hobo's trip record. The found items and log lines are converted first, then moved
    // into their lists. Empty input still leaves empty lists in the record, never null members.
    nrbf::Value Slot(const HoboData& hobo) {
        std::vector<nrbf::Value> found;
        for (const ItemData& item : hobo.found) found.push_back(Item(item));
        std::vector<nrbf::Value> lines;
        for (const TripLine& line : hobo.log)
            lines.push_back(&nrbf::Tuple::Make(graph,
                                               {nrbf::Type::Single(), nrbf::Type::Boolean(), nrbf::Type::String()},
                                               {nrbf::Primitive::Single(line.time),
                                                nrbf::Primitive::Boolean(line.back), graph.String(line.text)}));
        // Stands for a trip with no current event data: zeros around an empty list of Single. The
        // item types must equal CyclicType, which is the type declared for this member below.
        nrbf::Value cyclic = &nrbf::Tuple::Make(
            graph,
            {nrbf::Type::Int32(), nrbf::List::TypeOf(nrbf::Type::Single()), nrbf::Type::Single(), nrbf::Type::Single()},
            {nrbf::Primitive::Int32(0), &nrbf::List::Make(graph, nrbf::Type::Single(), {}), nrbf::Primitive::Single(0),
             nrbf::Primitive::Single(0)});
        return &New("SlotOutside")
                    .Add("foundItems", nrbf::List::TypeOf(Record("DataItem")), RecordList("DataItem", std::move(found)))
                    .Add("currentCyclicData", CyclicType(), cyclic)
                    .Add("currentCyclicEvent", nrbf::Primitive::Int32(0))
                    .Add("adsVatched", nrbf::Primitive::Int32(0))
                    .Add("adsToVatch", nrbf::Primitive::Int32(0))
                    .Add("startTimestamp", nrbf::Primitive::Int64(hobo.tripStart))
                    .Add("oneWayTime", nrbf::Primitive::Int64(hobo.tripOneWay))
                    .Add("currentEvent", nrbf::Primitive::Int32(0))
                    .Add("foundCans", nrbf::Primitive::Int32(0))
                    .Add("returns", nrbf::Primitive::Boolean(false))
                    .Add("allInfo", nrbf::List::TypeOf(LineType()),
                         &nrbf::List::Make(graph, LineType(), std::move(lines)));
    }

    // Makes the whole record of one hobo, including the nested SlotOutside, which is present even
    // for a hobo who has never left. Health, level, experience and genetics are fixed values
    // shared by all hobos.
    nrbf::Value Hobo(const HoboData& hobo) {
        // Three null values, so the array has length 3 whatever the hobo wears. Only the first can
        // be filled; SmallFixtureTest checks that the last one stays null.
        std::vector<nrbf::Value> worn(3);
        if (hobo.hat) worn[0] = Item(*hobo.hat);
        return &New("DataHuman")
                    .Add("humanInstanceID", nrbf::Primitive::Int32(hobo.id))
                    .Add("gender", EnumType("People+Gender"), Enum("People+Gender", hobo.gender))
                    .Add("stats", StatMapType(), StatMap(hobo.stats))
                    .Add("learn", nrbf::Dictionary::TypeOf(Stats(), nrbf::Type::Single()), LearnMap())
                    .Add("inQueue", nrbf::Primitive::Boolean(hobo.inQueue))
                    .Add("inStreet", nrbf::Primitive::Boolean(false))
                    .Add("slot", Record("SlotOutside"), Slot(hobo))
                    .Add("humanName", nrbf::Type::String(), graph.String(hobo.name))
                    .Add("wannaQuit", nrbf::Primitive::Boolean(false))
                    .Add("humanGeneticsList", IntListType(), IntList({3, 1}))
                    .Add("humanMainList", IntListType(), IntList({0}))
                    .Add("adsVatched", StatMapType(), StatMap({0, 0, 0, 0, 0}))
                    .Add("adsToVatch", StatMapType(), StatMap({0, 0, 0, 0, 0}))
                    .Add("itemsWear", nrbf::Type::ArrayOf(Record("DataItem")),
                         &graph.NewArray(Record("DataItem"), std::move(worn)))
                    .Add("hpMax", nrbf::Primitive::Single(100))
                    .Add("hpCurrent", nrbf::Primitive::Single(87.5f))
                    .Add("level", nrbf::Primitive::Int32(2))
                    .Add("currentExp", nrbf::Primitive::Int32(40))
                    .Add("startedEarningExpAt", nrbf::Primitive::Int64(1700000000))
                    .Add("pillUsedTime", nrbf::Primitive::Int64(0));
    }

    nrbf::Value Room(const RoomData& room) {
        // Starts as null and stays so for a room without production. The member is added either
        // way with its declared class, so both kinds of room have the same members.
        nrbf::Value production;
        if (room.production)
            production = &New("DataRoom+DataRoomProduction")
                              .Add("completePrecent", nrbf::Primitive::Single(room.production->first))
                              .Add("adsWatched", nrbf::Primitive::Int32(room.production->second));
        return &New("DataRoom")
                    .Add("gameObjectInstanceID", nrbf::Primitive::Int32(room.id))
                    .Add("lvl", nrbf::Primitive::Int32(room.level))
                    .Add("size", nrbf::Primitive::Int32(room.size))
                    .Add("people", nrbf::Type::ArrayOf(nrbf::Type::Int32()), IntArray(room.people))
                    .Add("productionData", Record("DataRoom+DataRoomProduction"), production);
    }

    // Expands the sparse cell list into a full grid, then writes it as a two-dimensional array of
    // structs. Callers must keep x below mapWidth and y below mapHeight. A width or height of zero
    // gives an array with no elements.
    nrbf::Value Map(const WorldData& world) {
        // Starts each cell as room -1 and kind 0, the values kept by cells that the world does not
        // list.
        std::vector<std::pair<int, int>> cells(static_cast<std::size_t>(world.mapWidth * world.mapHeight), {-1, 0});
        // y varies fastest, matching a rectangular array whose lengths are {mapWidth, mapHeight}.
        // In a 3 by 2 map, cell (2, 0) goes to 2 * 2 + 0 = 4 and cell (1, 1) to 3. If a cell is
        // listed twice, the later entry wins.
        for (const CellData& cell : world.cells)
            cells[static_cast<std::size_t>(cell.x * world.mapHeight + cell.y)] = {cell.room, cell.kind};
        std::vector<nrbf::Value> spaces;
        // Appends in flat order, so the structs must not be regrouped before they reach the array.
        for (auto [room, kind] : cells)
            spaces.push_back(&graph.NewStruct("DataMap+mapspace", kLibrary)
                                  .Add("room", nrbf::Primitive::Int32(room))
                                  .Add("roomType", EnumType("Rooms+Room"), Enum("Rooms+Room", kind)));
        nrbf::Type space = Record("DataMap+mapspace");
        // The rank of 2 in the declared type has to agree with the two lengths given to the array.
        return &New("DataMap").Add("map", nrbf::Type::ArrayOf(space, 2),
                                   &graph.NewArray(space, nrbf::BinaryArrayType::Rectangular,
                                                   {world.mapWidth, world.mapHeight}, {}, std::move(spaces)));
    }

    nrbf::Value Fighter(const FighterData& fighter) {
        return &New("DataShelterAttack+DataFighterStats")
                    .Add("Id", EnumType("FighterType"), Enum("FighterType", fighter.id))
                    .Add("Type", EnumType("EnemyType"), Enum("EnemyType", fighter.type))
                    .Add("Hp", nrbf::Primitive::Single(fighter.hp))
                    .Add("MaxHp", nrbf::Primitive::Single(fighter.maxHp))
                    .Add("Dmg", nrbf::Primitive::Single(fighter.damage))
                    .Add("AttackInterval", nrbf::Primitive::Single(fighter.interval))
                    .Add("VersusHoboCount", nrbf::Primitive::Int32(fighter.versus));
    }

    // Converts the variable parts first, then assembles the top object and makes it the root.
    // Sections that the world does not describe, such as the shop or the item tabs, are still
    // added with empty or zero contents. Returns the root for callers that want to look at it.
    nrbf::ClassObject& DataAll(const WorldData& world) {
        using nrbf::Primitive;
        using nrbf::Type;
        std::vector<nrbf::Value> hobos;
        for (const HoboData& hobo : world.hobos) hobos.push_back(Hobo(hobo));
        std::vector<nrbf::Value> rooms;
        for (const RoomData& room : world.rooms) rooms.push_back(Room(room));
        // The save keeps loot boxes as two parallel lists, so each pair is split and its halves
        // share a position: {"daily", 2} gives ids[0] = "daily" and values[0] = 2.
        std::vector<std::string> lootIds;
        std::vector<int> lootValues;
        for (const auto& [id, value] : world.lootboxes) {
            lootIds.push_back(id);
            lootValues.push_back(value);
        }
        std::vector<nrbf::Value> dates;
        for (nrbf::DateTime date : world.questsStarted) dates.push_back(Primitive::DateTime(date));
        // Split like the loot boxes, but into two plain arrays, so the ids are turned into string
        // values here and not by StringList.
        std::vector<nrbf::Value> resourceIds;
        std::vector<nrbf::Value> resourceValues;
        for (const auto& [id, value] : world.resources) {
            resourceIds.push_back(graph.String(id));
            resourceValues.push_back(Primitive::Single(value));
        }
        std::vector<nrbf::Value> fighters;
        for (const FighterData& fighter : world.fighters) fighters.push_back(Fighter(fighter));
        // Used in two ways below: as the element type of tabsWithSelectedSlots, making a list of
        // lists, and as the declared type of the panel's items.
        Type itemList = nrbf::List::TypeOf(Record("DataItem"));
        Type lockedList = nrbf::List::TypeOf(Record("DataLocked"));

        nrbf::ClassObject& all = New("ManagerSaveLoad+DataAll");
        // Member names are saved as text, so their uneven spelling and capitals must stay:
        // dataElectiricty holds a DataElectricity, and DataBackQueue starts with a capital. The
        // order of the Add calls is also the order of the members in the saved class.
        all.Add("dataAllHumans", nrbf::List::TypeOf(Record("DataHuman")), RecordList("DataHuman", std::move(hobos)))
            .Add("dataAllRooms", nrbf::List::TypeOf(Record("DataRoom")), RecordList("DataRoom", std::move(rooms)))
            .Add("dataMap", Record("DataMap"), Map(world))
            .Add("dataQueue", Record("DataQueue"), &New("DataQueue").Add("people", IntListType(), IntList(world.queue)))
            .Add("DataBackQueue", Record("DataQueueBack"),
                 &New("DataQueueBack").Add("people", Type::ArrayOf(Type::Int32()), IntArray({})))
            .Add("dataIncome", Record("DataIncome"),
                 &New("DataIncome")
                      .Add("currentWater", Primitive::Int32(world.income[0]))
                      .Add("currentPills", Primitive::Int32(world.income[1]))
                      .Add("currentTokens", Primitive::Int32(world.income[2]))
                      .Add("currentCans", Primitive::Int32(world.income[3]))
                      .Add("currentAlcohol", Primitive::Single(world.stocks[0]))
                      .Add("currentTabaco", Primitive::Single(world.stocks[1]))
                      .Add("currentScrap", Primitive::Single(world.stocks[2]))
                      .Add("lastUpdateTime", Primitive::Int64(world.incomeTime)))
            .Add("dataOutside", Record("DataOutside"),
                 &New("DataOutside").Add("people", Type::ArrayOf(Type::Int32()), IntArray({})))
            .Add("dataBuildedRooms", Record("DataBuildedRooms"),
                 &New("DataBuildedRooms").Add("buildedRooms", IntListType(), IntList(world.builded)))
            .Add("dataElectiricty", Record("DataElectricity"),
                 &New("DataElectricity").Add("roomsOfIDs", IntListType(), IntList(world.switchedOff)))
            .Add(
                "dataItems", Record("DataItems"),
                &New("DataItems")
                     .Add("tabsWithSelectedSlots", nrbf::List::TypeOf(itemList), &nrbf::List::Make(graph, itemList, {}))
                     .Add("tabsWithLockedSlots", nrbf::List::TypeOf(lockedList),
                          &nrbf::List::Make(graph, lockedList, {}))
                     .Add("tabsWithEmptySlots", IntListType(), IntList({})))
            .Add("dataEventsAlcohol", Record("DataEventsAlcohol"),
                 &New("DataEventsAlcohol")
                      .Add("humansOnParty", IntListType(), IntList({}))
                      .Add("humansPillUsed", IntListType(), IntList({})))
            .Add("dataEventTabaco", Record("DataEventTabaco"),
                 &New("DataEventTabaco")
                      .Add("roomsInFire",
                           nrbf::Dictionary::TypeOf(Type::Int32(), Record("DataEventTabaco+DataFirePlaces")),
                           &nrbf::Dictionary::Make(graph, Type::Int32(), Record("DataEventTabaco+DataFirePlaces"), {}))
                      .Add("lastUpdateTime", Primitive::Int64(0)))
            .Add("dataShop", Record("DataShop"),
                 &New("DataShop")
                      .Add("slotsIds", nrbf::List::TypeOf(Type::String()), StringList({}))
                      .Add("slots", nrbf::List::TypeOf(Record("ShopGroupSlotData")),
                           RecordList("ShopGroupSlotData", {})))
            .Add("dataMood", Record("DataMood"),
                 &New("DataMood")
                      .Add("MoodLevel", Primitive::Single(world.mood))
                      .Add("TicksOnThisLevel", Primitive::Int32(world.moodTicks)))
            .Add("dataPanelItems", Record("DataPanelItems"),
                 &New("DataPanelItems")
                      .Add("items", itemList, RecordList("DataItem", {}))
                      .Add("itemsNotificationUI", Primitive::Boolean(false)))
            .Add("scavengingData", Record("ScavengingData"),
                 &New("ScavengingData").Add("BoughtUnlockedAssignSlots", Primitive::Int32(world.boughtSlots)))
            .Add("dataLootboxes", Record("DataLootboxes"),
                 &New("DataLootboxes")
                      .Add("ids", nrbf::List::TypeOf(Type::String()), StringList(lootIds))
                      .Add("values", IntListType(), IntList(lootValues)))
            .Add("dataTutorial", Record("DataTutorial"),
                 &New("DataTutorial")
                      .Add("tutorial", Type::String(), String(world.tutorial))
                      .Add("step", Primitive::Int32(world.tutorialStep)))
            .Add("dataSpawn", Record("DataSpawn"),
                 &New("DataSpawn")
                      .Add("exitGameTime", Primitive::Int64(world.exitTime))
                      .Add("freeQueueSlots", Primitive::Int32(world.freeQueueSlots))
                      .Add("spawnTimeInterval", Primitive::Single(world.spawnInterval)))
            .Add("allQuestsProgress", Record("AllQuestsProgress"),
                 &New("AllQuestsProgress")
                      .Add("QuestWaitingForReceiveReward", Primitive::Int32(0))
                      .Add("m_questHighestFinished", IntListType(), IntList(world.questsFinished))
                      .Add("m_questCurrentProgress", IntListType(), IntList(world.questsProgress))
                      .Add("m_questStartedDate", nrbf::List::TypeOf(Type::DateTime()),
                           &nrbf::List::Make(graph, Type::DateTime(), std::move(dates))))
            .Add("dataTrashSearch", Record("DataTrashSearch"),
                 &New("DataTrashSearch")
                      .Add("trashCanId", Type::String(), String(world.trashCan))
                      .Add("timeLeft", Primitive::Single(world.trashTimeLeft))
                      .Add("leavingGameTime", Primitive::Int64(world.trashTime))
                      .Add("leavingGameDate", Primitive::DateTime(world.trashDate)))
            .Add("dataResources", Record("DataResources"),
                 &New("DataResources")
                      .Add("resources", Type::StringArray(), &graph.NewArray(Type::String(), std::move(resourceIds)))
                      .Add("values", Type::ArrayOf(Type::Single()),
                           &graph.NewArray(Type::Single(), std::move(resourceValues))))
            .Add("dataShelterAttack", Record("DataShelterAttack"),
                 &New("DataShelterAttack")
                      .Add("FighterStatsList", nrbf::List::TypeOf(Record("DataShelterAttack+DataFighterStats")),
                           RecordList("DataShelterAttack+DataFighterStats", std::move(fighters))));
        // The tests write the graph directly after this method, and reading checks the root's
        // class, so the root has to be this object and not one of its parts.
        graph.SetRoot(all);
        return all;
    }

private:
    nrbf::Graph& graph;
};

// Fixtures.Small of tools/nrbf-fixtures.
inline WorldData SmallWorld() {
    // SmallFixtureTest checks many of these values by number, so a change here also needs the
    // matching expectation and fixture changed.
    WorldData world;
    HoboData bob;
    bob.id = 1201;
    bob.name = "Bob";
    bob.inQueue = true;
    // Only Bob gets a hat, so the world covers both a filled and a null first worn slot.
    bob.hat = ItemData{0, "cap", 0, "hat_1", "A0A0A0", 1};
    HoboData alice;
    alice.id = 1202;
    alice.gender = 1;
    alice.name = "Alice";
    alice.tripStart = 1700000100;
    alice.tripOneWay = 600;
    alice.log.push_back({12.5f, true, "found a can"});
    world.hobos = {bob, alice};
    // Alice, id 1202, lives in room 501, while Bob, 1201, waits in the queue. Room 502 has no
    // people and no production, covering the empty array and the null record.
    world.rooms = {{501, 1, 2, {1202}, std::pair{0.25f, 1}}, {502, 0, 1, {}, std::nullopt}};
    world.mapWidth = 3;
    world.mapHeight = 2;
    // Fills three of the six cells: both cells of room 501 lie in row y = 1 and room 502 is at (2,
    // 0). The other three keep room -1.
    world.cells = {{0, 1, 501, 6}, {1, 1, 501, 6}, {2, 0, 502, 5}};
    world.queue = {1201};
    world.income = {120, 3, 5, 250};
    world.stocks = {10.5f, 2.25f, 0};
    world.incomeTime = 1700000200;
    world.builded = {1, 0};
    world.mood = 0.5f;
    world.moodTicks = 7;
    world.boughtSlots = 1;
    world.lootboxes = {{"daily", 2}};
    world.tutorial = "intro";
    world.tutorialStep = 3;
    world.exitTime = 1700000300;
    world.freeQueueSlots = 2;
    world.spawnInterval = 600;
    world.questsFinished = {1};
    world.questsProgress = {4};
    // Kind Utc here and Local in trashDate, so both kinds pass through the writer.
    world.questsStarted = {{Ticks(2024, 3, 15, 18, 30, 0), nrbf::DateTimeKind::Utc}};
    world.trashCan = "can_1";
    world.trashTimeLeft = 90;
    world.trashTime = 1700000300;
    world.trashDate = {Ticks(2024, 3, 15, 19, 30, 0), nrbf::DateTimeKind::Local};
    world.resources = {{"bolts", 1.5f}};
    return world;
}

// A world of the given size with varied values: for interop and benchmarks.
inline WorldData GeneratedWorld(int roomCount, int hoboCount) {
    // Takes over the scalar values of the small world. Of its lists, only hobos, rooms and cells
    // are emptied: the queue and builded lists below grow after the entries already there, so the
    // queue starts with 1201.
    WorldData world = SmallWorld();
    world.hobos.clear();
    world.rooms.clear();
    world.cells.clear();
    for (int i = 0; i < hoboCount; ++i) {
        HoboData hobo;
        // Ids are 10000 plus the index; the room and queue loops below rely on this to refer to
        // hobos by number.
        hobo.id = 10000 + i;
        hobo.gender = i % 2;
        // The accented letters take more than one byte each in UTF-8, so byte length and character
        // count differ.
        hobo.name = "Hobo " + std::to_string(i) + " Ünïcode";
        hobo.inQueue = i % 7 == 0;
        // The first three stats vary with the index and stay within 0 to 9: hobo 7 gets {7, 1, 9,
        // 1, 2}.
        hobo.stats = {i % 10, (i * 3) % 10, (i * 7) % 10, 1, 2};
        if (i % 3 == 0)
            hobo.hat = ItemData{0, "hat " + std::to_string(i), i % 5, "hat_" + std::to_string(i % 9), "A0A0A0", i % 4};
        hobo.tripStart = 1700000000 + i;
        hobo.tripOneWay = 60 * (i % 30);
        // Gives 0 to 5 lines in turn. Hobo 3 gets three, at times 0, 1.5 and 3, with back true,
        // false and true.
        for (int line = 0; line < i % 6; ++line)
            hobo.log.push_back(
                {line * 1.5f, line % 2 == 0, "line " + std::to_string(line) + " of hobo " + std::to_string(i)});
        for (int item = 0; item < i % 3; ++item)
            hobo.found.push_back(ItemData{1, "jacket " + std::to_string(item), item, "jacket_1", "FFAA00", item});
        world.hobos.push_back(std::move(hobo));
    }
    world.mapWidth = 6;
    // Rooms stand three to a row, so this is the row count rounded up plus one spare row. Ten
    // rooms need 4 rows and get a height of 5; no rooms at all still give a height of 1.
    world.mapHeight = (roomCount + 2) / 3 + 1;
    for (int i = 0; i < roomCount; ++i) {
        RoomData room;
        room.id = 500 + i;
        room.level = i % 4;
        room.size = 1 + i % 3;
        // Room 4 asks for four people but gets three if only three hobos exist: 10002, 10000 and
        // 10001. The second condition keeps anyone from being listed twice in a room, and with no
        // hobos it stops the loop before the remainder would divide by zero.
        for (int person = 0; person < i % 5 && person < hoboCount; ++person)
            room.people.push_back(10000 + (i * 5 + person) % hoboCount);
        // The cast comes before the division, so room 4 gets 0.4; dividing as integers would give
        // 0. Odd rooms have no production.
        if (i % 2 == 0) room.production = std::pair{static_cast<float>(i % 10) / 10, i % 3};
        world.rooms.push_back(std::move(room));
        // A room covers two neighbouring cells, which is why a row of three rooms needs a width of
        // 6. Room 4 takes (2, 1) and (3, 1).
        world.cells.push_back({(i % 3) * 2, i / 3, 500 + i, 6 + i % 12});
        world.cells.push_back({(i % 3) * 2 + 1, i / 3, 500 + i, 6 + i % 12});
    }
    for (int i = 0; i < hoboCount; i += 11) world.queue.push_back(10000 + i);
    for (int i = 0; i < roomCount; i += 9) world.switchedOff.push_back(500 + i);
    for (int i = 0; i < 12; ++i) world.builded.push_back(i % 4);
    // The small world has no fighters, so these four are the only ones, with ids 1 to 4 and 10 to
    // 13 hit points out of 20.
    for (int i = 0; i < 4; ++i) world.fighters.push_back({1 + i, 1, 10.0f + i, 20, 3.5f, 1.25f, i});
    return world;
}

}  // namespace nrbftest
