#include "framework/save/SaveGraphWriter.h"

#include "framework/save/SaveTypes.h"
#include "platform/nrbf/Enum.h"

using namespace SaveTypes;
using platform::nrbf::Primitive;
using platform::nrbf::Type;

namespace {
Primitive Int(int value) { return Primitive::Int32(value); }
Primitive Long(std::int64_t value) { return Primitive::Int64(value); }
Primitive Float(float value) { return Primitive::Single(value); }
Primitive Bool(bool value) { return Primitive::Boolean(value); }
}  // namespace

platform::nrbf::Graph SaveGraphWriter::Write(const DataAll& all) {
    SaveGraphWriter writer;
    writer.graph.SetRoot(writer.Root(all));
    return std::move(writer.graph);
}

SaveGraphWriter::ClassObject& SaveGraphWriter::New(const std::string& name) { return graph.NewClass(name, kLibrary); }

SaveGraphWriter::Value SaveGraphWriter::Enum(const std::string& name, int value) {
    return &nrbf::Enum::Make(graph, SaveTypes::Enum(name), value);
}

SaveGraphWriter::Value SaveGraphWriter::Text(const std::string& text) {
    auto [at, added] = strings.try_emplace(text);
    if (added) at->second = graph.String(text);
    return at->second;
}

SaveGraphWriter::Value SaveGraphWriter::Text(const std::optional<std::string>& text) {
    return text ? Text(*text) : Value();
}

SaveGraphWriter::Value SaveGraphWriter::Ints(const std::vector<int>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (int v : values) out.emplace_back(Int(v));
    return &nrbf::List::Make(graph, Type::Int32(), std::move(out));
}

SaveGraphWriter::Value SaveGraphWriter::IntArray(const std::vector<int>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (int v : values) out.emplace_back(Int(v));
    return &graph.NewArray(Type::Int32(), std::move(out));
}

SaveGraphWriter::Value SaveGraphWriter::Texts(const std::vector<std::string>& values) {
    std::vector<Value> out;
    for (const std::string& v : values) out.push_back(Text(v));
    return &nrbf::List::Make(graph, Type::String(), std::move(out));
}

SaveGraphWriter::Value SaveGraphWriter::Stats(const StatsMap& stats) {
    std::vector<nrbf::Dictionary::Entry> entries;
    for (const auto& [stat, value] : stats)
        entries.push_back({Enum("People+Stats", static_cast<int>(stat)), Int(value)});
    return &nrbf::Dictionary::Make(graph, SaveTypes::Stats(), Type::Int32(), std::move(entries));
}

SaveGraphWriter::Value SaveGraphWriter::Learn(const std::map<People::Stats, float>& learn) {
    std::vector<nrbf::Dictionary::Entry> entries;
    for (const auto& [stat, value] : learn)
        entries.push_back({Enum("People+Stats", static_cast<int>(stat)), Float(value)});
    return &nrbf::Dictionary::Make(graph, SaveTypes::Stats(), Type::Single(), std::move(entries));
}

SaveGraphWriter::Value SaveGraphWriter::Item(const std::shared_ptr<DataItem>& item) {
    if (!item) return {};
    if (auto known = items.find(item.get()); known != items.end()) return known->second;
    Value written = &New("DataItem")
                         .Add("slotType", SaveTypes::Enum("My_Enums.ItemType"),
                              Enum("My_Enums.ItemType", static_cast<int>(item->slotType)))
                         .Add("slotName", Type::String(), Text(item->slotName))
                         .Add("slotPrice", Int(item->slotPrice))
                         .Add("slotRarity", SaveTypes::Enum("My_Enums.ItemRarity"),
                              Enum("My_Enums.ItemRarity", static_cast<int>(item->slotRarity)))
                         .Add("slotStats", StatsMapType(), Stats(item->slotStats))
                         .Add("slotItemSpriteName", Type::String(), Text(item->slotItemSpriteName))
                         .Add("slotBackColorHex", Type::String(), Text(item->slotBackColorHex))
                         .Add("dataItemIndex", Int(item->dataItemIndex))
                         .Add("dataInited", Bool(item->dataInited));
    items.emplace(item.get(), written);
    return written;
}

SaveGraphWriter::Value SaveGraphWriter::Items(const ItemList& list) {
    std::vector<Value> out;
    for (const auto& item : list) out.push_back(Item(item));
    return &nrbf::List::Make(graph, Record("DataItem"), std::move(out));
}

SaveGraphWriter::Value SaveGraphWriter::Slot(const SlotOutside& slot) {
    Value cyclic;
    if (const auto& c = slot.currentCyclicData) {
        std::vector<Value> values;
        for (float v : c->values) values.emplace_back(Float(v));
        cyclic = &nrbf::Tuple::Make(graph, CyclicItems(),
                                    {Int(c->event), &nrbf::List::Make(graph, Type::Single(), std::move(values)),
                                     Float(c->time), Float(c->nextTime)});
    }
    std::vector<Value> lines;
    for (const SlotOutside::LogLine& line : slot.allInfo)
        lines.push_back(
            &nrbf::Tuple::Make(graph, LogLineItems(), {Float(line.time), Bool(line.positive), Text(line.text)}));
    const Type lineType = nrbf::Tuple::TypeOf(LogLineItems());
    return &New("SlotOutside")
                .Add("foundItems", ListOf("DataItem"), Items(slot.foundItems))
                .Add("currentCyclicData", nrbf::Tuple::TypeOf(CyclicItems()), cyclic)
                .Add("currentCyclicEvent", Int(slot.currentCyclicEvent))
                .Add("adsVatched", Int(slot.adsVatched))
                .Add("adsToVatch", Int(slot.adsToVatch))
                .Add("startTimestamp", Long(slot.startTimestamp))
                .Add("oneWayTime", Long(slot.oneWayTime))
                .Add("currentEvent", Int(slot.currentEvent))
                .Add("foundCans", Int(slot.foundCans))
                .Add("returns", Bool(slot.returns))
                .Add("allInfo", nrbf::List::TypeOf(lineType), &nrbf::List::Make(graph, lineType, std::move(lines)));
}

SaveGraphWriter::Value SaveGraphWriter::Human(const DataHuman& human) {
    std::vector<Value> worn;
    for (const auto& item : human.itemsWear) worn.push_back(Item(item));
    return &New("DataHuman")
                .Add("humanInstanceID", Int(human.humanInstanceID))
                .Add("gender", SaveTypes::Enum("People+Gender"), Enum("People+Gender", static_cast<int>(human.gender)))
                .Add("stats", StatsMapType(), Stats(human.stats))
                .Add("learn", LearnMapType(), Learn(human.learn))
                .Add("inQueue", Bool(human.inQueue))
                .Add("inStreet", Bool(human.inStreet))
                .Add("slot", Record("SlotOutside"), Slot(human.slot))
                .Add("humanName", Type::String(), Text(human.humanName))
                .Add("wannaQuit", Bool(human.wannaQuit))
                .Add("humanGeneticsList", IntList(), Ints(human.humanGeneticsList))
                .Add("humanMainList", IntList(), Ints(human.humanMainList))
                .Add("adsVatched", StatsMapType(), Stats(human.adsVatched))
                .Add("adsToVatch", StatsMapType(), Stats(human.adsToVatch))
                .Add("itemsWear", Type::ArrayOf(Record("DataItem")), &graph.NewArray(Record("DataItem"), std::move(worn)))
                .Add("hpMax", Float(human.hpMax))
                .Add("hpCurrent", Float(human.hpCurrent))
                .Add("level", Int(human.level))
                .Add("currentExp", Int(human.currentExp))
                .Add("startedEarningExpAt", Long(human.startedEarningExpAt))
                .Add("pillUsedTime", Long(human.pillUsedTime));
}

SaveGraphWriter::Value SaveGraphWriter::Room(const DataRoom& room) {
    Value production;
    if (room.productionData)
        production = &New("DataRoom+DataRoomProduction")
                          .Add("completePrecent", Float(room.productionData->completePrecent))
                          .Add("adsWatched", Int(room.productionData->adsWatched));
    return &New("DataRoom")
                .Add("gameObjectInstanceID", Int(room.gameObjectInstanceID))
                .Add("lvl", Int(room.lvl))
                .Add("size", Int(room.size))
                .Add("people", SaveTypes::IntArray(), IntArray(room.people))
                .Add("productionData", Record("DataRoom+DataRoomProduction"), production);
}

SaveGraphWriter::Value SaveGraphWriter::Map(const DataMap& map) {
    std::vector<Value> cells;
    cells.reserve(map.map.size());
    for (const DataMap::mapspace& cell : map.map)
        cells.push_back(&graph.NewStruct("DataMap+mapspace", kLibrary)
                             .Add("room", Int(cell.room))
                             .Add("roomType", SaveTypes::Enum("Rooms+Room"),
                                  Enum("Rooms+Room", static_cast<int>(cell.roomType))));
    const Type space = Record("DataMap+mapspace");
    return &New("DataMap").Add("map", Type::ArrayOf(space, 2),
                               &graph.NewArray(space, platform::nrbf::BinaryArrayType::Rectangular,
                                               {map.width, map.height}, {}, std::move(cells)));
}

SaveGraphWriter::Value SaveGraphWriter::Income(const DataIncome& income) {
    return &New("DataIncome")
                .Add("currentWater", Int(income.currentWater))
                .Add("currentPills", Int(income.currentPills))
                .Add("currentTokens", Int(income.currentTokens))
                .Add("currentCans", Int(income.currentCans))
                .Add("currentAlcohol", Float(income.currentAlcohol))
                .Add("currentTabaco", Float(income.currentTabaco))
                .Add("currentScrap", Float(income.currentScrap))
                .Add("lastUpdateTime", Long(income.lastUpdateTime));
}

SaveGraphWriter::Value SaveGraphWriter::ItemsPanel(const DataItems& panel) {
    const Type itemList = ListOf("DataItem");
    const Type lockedList = ListOf("DataLocked");
    std::vector<Value> selected;
    for (const ItemList& tab : panel.tabsWithSelectedSlots) selected.push_back(Items(tab));
    std::vector<Value> locked;
    for (const auto& tab : panel.tabsWithLockedSlots) {
        std::vector<Value> cells;
        for (const DataLocked& cell : tab)
            cells.push_back(&New("DataLocked")
                                 .Add("adsVatched", Int(cell.adsVatched))
                                 .Add("priceValue", Int(cell.priceValue))
                                 .Add("priceType", SaveTypes::Enum("Money+Prices"),
                                      Enum("Money+Prices", static_cast<int>(cell.priceType))));
        locked.push_back(&nrbf::List::Make(graph, Record("DataLocked"), std::move(cells)));
    }
    return &New("DataItems")
                .Add("tabsWithSelectedSlots", nrbf::List::TypeOf(itemList),
                     &nrbf::List::Make(graph, itemList, std::move(selected)))
                .Add("tabsWithLockedSlots", nrbf::List::TypeOf(lockedList),
                     &nrbf::List::Make(graph, lockedList, std::move(locked)))
                .Add("tabsWithEmptySlots", IntList(), Ints(panel.tabsWithEmptySlots));
}

SaveGraphWriter::Value SaveGraphWriter::Fires(const DataEventTabaco& fires) {
    const Type placesType = Record("DataEventTabaco+DataFirePlaces");
    const Type fireType = Record("DataEventTabaco+DataFire");
    std::vector<nrbf::Dictionary::Entry> entries;
    for (const auto& [room, places] : fires.roomsInFire) {
        Value value;
        if (places) {
            std::vector<Value> spots;
            for (const DataEventTabaco::DataFire& fire : places->fireInRoom)
                spots.push_back(&New("DataEventTabaco+DataFire")
                                     .Add("humanID", Int(fire.humanID))
                                     .Add("fireLifeTime", Float(fire.fireLifeTime))
                                     .Add("initFireLifeTime", Float(fire.initFireLifeTime)));
            value = &New("DataEventTabaco+DataFirePlaces")
                         .Add("isFire", Bool(places->isFire))
                         .Add("waitForFireTimeSec", Float(places->waitForFireTimeSec))
                         .Add("fireInRoom", nrbf::List::TypeOf(fireType),
                              &nrbf::List::Make(graph, fireType, std::move(spots)));
        }
        entries.push_back({Int(room), value});
    }
    return &New("DataEventTabaco")
                .Add("roomsInFire", FiresMap(), &nrbf::Dictionary::Make(graph, Type::Int32(), placesType, std::move(entries)))
                .Add("lastUpdateTime", Long(fires.lastUpdateTime));
}

SaveGraphWriter::Value SaveGraphWriter::Shop(const DataShop& shop) {
    std::vector<Value> groups;
    for (const ShopGroupSlotData& group : shop.slots) {
        std::vector<Value> slots;
        for (const ShopSlotData& slot : group.slots)
            slots.push_back(&New("ShopSlotData")
                                 .Add("id", Type::String(), Text(slot.id))
                                 .Add("limit", Int(slot.limit))
                                 .Add("appliedTokens", Int(slot.appliedTokens)));
        groups.push_back(&New("ShopGroupSlotData")
                              .Add("id", Type::String(), Text(group.id))
                              .Add("drawTime", Long(group.drawTime))
                              .Add("slots", ListOf("ShopSlotData"),
                                   &nrbf::List::Make(graph, Record("ShopSlotData"), std::move(slots))));
    }
    return &New("DataShop")
                .Add("slotsIds", StringList(), Texts(shop.slotsIds))
                .Add("slots", ListOf("ShopGroupSlotData"),
                     &nrbf::List::Make(graph, Record("ShopGroupSlotData"), std::move(groups)));
}

SaveGraphWriter::Value SaveGraphWriter::Quests(const AllQuestsProgress& quests) {
    std::vector<Value> dates;
    for (const platform::nrbf::DateTime& date : quests.m_questStartedDate) dates.emplace_back(Primitive::DateTime(date));
    return &New("AllQuestsProgress")
                .Add("QuestWaitingForReceiveReward", Int(quests.QuestWaitingForReceiveReward))
                .Add("m_questHighestFinished", IntList(), Ints(quests.m_questHighestFinished))
                .Add("m_questCurrentProgress", IntList(), Ints(quests.m_questCurrentProgress))
                .Add("m_questStartedDate", nrbf::List::TypeOf(Type::DateTime()),
                     &nrbf::List::Make(graph, Type::DateTime(), std::move(dates)));
}

SaveGraphWriter::Value SaveGraphWriter::Trash(const DataTrashSearch& trash) {
    return &New("DataTrashSearch")
                .Add("trashCanId", Type::String(), Text(trash.trashCanId))
                .Add("timeLeft", Float(trash.timeLeft))
                .Add("leavingGameTime", Long(trash.leavingGameTime))
                .Add("leavingGameDate", Primitive::DateTime(trash.leavingGameDate));
}

SaveGraphWriter::Value SaveGraphWriter::Resources(const DataResources& resources) {
    std::vector<Value> ids;
    for (const auto& id : resources.resources) ids.push_back(Text(id));
    std::vector<Value> values;
    for (float v : resources.values) values.emplace_back(Float(v));
    return &New("DataResources")
                .Add("resources", Type::StringArray(), &graph.NewArray(Type::String(), std::move(ids)))
                .Add("values", Type::ArrayOf(Type::Single()), &graph.NewArray(Type::Single(), std::move(values)));
}

SaveGraphWriter::Value SaveGraphWriter::Attack(const DataShelterAttack& attack) {
    const Type fighterType = Record("DataShelterAttack+DataFighterStats");
    std::vector<Value> fighters;
    for (const auto& f : attack.FighterStatsList)
        fighters.push_back(&New("DataShelterAttack+DataFighterStats")
                                .Add("Id", SaveTypes::Enum("FighterType"), Enum("FighterType", static_cast<int>(f.Id)))
                                .Add("Type", SaveTypes::Enum("EnemyType"), Enum("EnemyType", static_cast<int>(f.Type)))
                                .Add("Hp", Float(f.Hp))
                                .Add("MaxHp", Float(f.MaxHp))
                                .Add("Dmg", Float(f.Dmg))
                                .Add("AttackInterval", Float(f.AttackInterval))
                                .Add("VersusHoboCount", Int(f.VersusHoboCount)));
    return &New("DataShelterAttack")
                .Add("FighterStatsList", nrbf::List::TypeOf(fighterType),
                     &nrbf::List::Make(graph, fighterType, std::move(fighters)));
}

SaveGraphWriter::ClassObject& SaveGraphWriter::Root(const DataAll& all) {
    ClassObject& root = New("ManagerSaveLoad+DataAll");
    std::vector<Value> humans;
    for (const DataHuman& human : all.dataAllHumans) humans.push_back(Human(human));
    root.Add("dataAllHumans", ListOf("DataHuman"), &nrbf::List::Make(graph, Record("DataHuman"), std::move(humans)));
    std::vector<Value> rooms;
    for (const DataRoom& room : all.dataAllRooms) rooms.push_back(Room(room));
    root.Add("dataAllRooms", ListOf("DataRoom"), &nrbf::List::Make(graph, Record("DataRoom"), std::move(rooms)));
    root.Add("dataMap", Record("DataMap"), Map(all.dataMap));
    root.Add("dataQueue", Record("DataQueue"), &New("DataQueue").Add("people", IntList(), Ints(all.dataQueue.people)));
    root.Add("DataBackQueue", Record("DataQueueBack"),
             &New("DataQueueBack").Add("people", SaveTypes::IntArray(), IntArray(all.DataBackQueue.people)));
    root.Add("dataIncome", Record("DataIncome"), Income(all.dataIncome));
    root.Add("dataOutside", Record("DataOutside"),
             &New("DataOutside").Add("people", SaveTypes::IntArray(), IntArray(all.dataOutside.people)));
    root.Add("dataBuildedRooms", Record("DataBuildedRooms"),
             &New("DataBuildedRooms").Add("buildedRooms", IntList(), Ints(all.dataBuildedRooms.buildedRooms)));
    root.Add("dataElectiricty", Record("DataElectricity"),
             &New("DataElectricity").Add("roomsOfIDs", IntList(), Ints(all.dataElectiricty.roomsOfIDs)));
    root.Add("dataItems", Record("DataItems"), ItemsPanel(all.dataItems));
    root.Add("dataEventsAlcohol", Record("DataEventsAlcohol"),
             &New("DataEventsAlcohol")
                  .Add("humansOnParty", IntList(), Ints(all.dataEventsAlcohol.humansOnParty))
                  .Add("humansPillUsed", IntList(), Ints(all.dataEventsAlcohol.humansPillUsed)));
    root.Add("dataEventTabaco", Record("DataEventTabaco"), Fires(all.dataEventTabaco));
    root.Add("dataShop", Record("DataShop"), all.dataShop ? Shop(*all.dataShop) : Value());
    root.Add("dataMood", Record("DataMood"),
             &New("DataMood")
                  .Add("MoodLevel", Float(all.dataMood.MoodLevel))
                  .Add("TicksOnThisLevel", Int(all.dataMood.TicksOnThisLevel)));
    root.Add("dataPanelItems", Record("DataPanelItems"),
             &New("DataPanelItems")
                  .Add("items", ListOf("DataItem"), Items(all.dataPanelItems.items))
                  .Add("itemsNotificationUI", Bool(all.dataPanelItems.itemsNotificationUI)));
    root.Add("scavengingData", Record("ScavengingData"),
             &New("ScavengingData")
                  .Add("BoughtUnlockedAssignSlots", Int(all.scavengingData.BoughtUnlockedAssignSlots)));
    Value lootboxes;
    if (all.dataLootboxes)
        lootboxes = &New("DataLootboxes")
                         .Add("ids", StringList(), Texts(all.dataLootboxes->ids))
                         .Add("values", IntList(), Ints(all.dataLootboxes->values));
    root.Add("dataLootboxes", Record("DataLootboxes"), lootboxes);
    Value tutorial;
    if (all.dataTutorial)
        tutorial = &New("DataTutorial")
                        .Add("tutorial", Type::String(), Text(all.dataTutorial->tutorial))
                        .Add("step", Int(all.dataTutorial->step));
    root.Add("dataTutorial", Record("DataTutorial"), tutorial);
    root.Add("dataSpawn", Record("DataSpawn"),
             &New("DataSpawn")
                  .Add("exitGameTime", Long(all.dataSpawn.exitGameTime))
                  .Add("freeQueueSlots", Int(all.dataSpawn.freeQueueSlots))
                  .Add("spawnTimeInterval", Float(all.dataSpawn.spawnTimeInterval)));
    root.Add("allQuestsProgress", Record("AllQuestsProgress"),
             all.allQuestsProgress ? Quests(*all.allQuestsProgress) : Value());
    root.Add("dataTrashSearch", Record("DataTrashSearch"), all.dataTrashSearch ? Trash(*all.dataTrashSearch) : Value());
    root.Add("dataResources", Record("DataResources"), all.dataResources ? Resources(*all.dataResources) : Value());
    root.Add("dataShelterAttack", Record("DataShelterAttack"), Attack(all.dataShelterAttack));
    return root;
}
