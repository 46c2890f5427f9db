#include "framework/save/SaveGraphReader.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/Enum.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Tuple.h"

namespace nrbf = platform::nrbf;
using nrbf::ClassObject;
using nrbf::FormatError;
using nrbf::Value;

namespace {

constexpr const char* kRoot = "ManagerSaveLoad+DataAll";

std::span<const Value> ListItems(const Value& list) {
    if (list.IsNull()) return {};
    return nrbf::List::Items(list);
}

std::vector<nrbf::Dictionary::Entry> Entries(const Value& dictionary) {
    if (dictionary.IsNull()) return {};
    return nrbf::Dictionary::Entries(dictionary);
}

std::vector<int> IntList(const Value& list) {
    std::vector<int> out;
    for (const Value& v : ListItems(list)) out.push_back(v.AsInt32());
    return out;
}

std::vector<int> IntArray(const ClassObject& owner, std::string_view member) {
    std::vector<int> out;
    if (const nrbf::ArrayObject* array = owner.GetArrayOrNull(member))
        for (const Value& v : array->Elements()) out.push_back(v.AsInt32());
    return out;
}

std::vector<std::string> TextList(const Value& list) {
    std::vector<std::string> out;
    for (const Value& v : ListItems(list)) {
        const std::string* text = v.AsStringOrNull();
        out.push_back(text ? *text : std::string());
    }
    return out;
}

std::optional<std::string> OptionalText(const Value& value) {
    const std::string* text = value.AsStringOrNull();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string Text(const ClassObject& owner, std::string_view member) {
    const std::string* text = owner.GetStringOrNull(member);
    return text ? *text : std::string();
}

template <class E>
E EnumOf(const Value& value, std::string_view name) {
    return static_cast<E>(nrbf::Enum::Read(value, name));
}

template <class E>
E EnumMember(const ClassObject& owner, std::string_view member, std::string_view name) {
    try {
        return EnumOf<E>(owner.Member(member), name);
    } catch (const FormatError& e) {
        throw FormatError(owner.Name() + "." + std::string(member) + ": " + e.what());
    }
}

template <class V>
std::map<People::Stats, V> StatsOf(const Value& value) {
    std::map<People::Stats, V> out;
    for (const nrbf::Dictionary::Entry& e : Entries(value))
        out[EnumOf<People::Stats>(e.key, "People+Stats")] = e.value.template As<V>();
    return out;
}

// A record the game needs: present and of its class.
const ClassObject& Required(const ClassObject& owner, std::string_view member, std::string_view className) {
    const ClassObject* record = owner.GetClassOrNull(member, className);
    if (!record) throw FormatError("the save has no " + std::string(member));
    return *record;
}

}  // namespace

bool SaveGraphReader::IsDataAll(const nrbf::Graph& graph) {
    const nrbf::Object* root = graph.Root();
    return root && root->Kind() == nrbf::ObjectKind::Class &&
           static_cast<const ClassObject*>(root)->Name() == kRoot;
}

DataAll SaveGraphReader::Read(const nrbf::Graph& graph) {
    SaveGraphReader reader;
    return reader.Root(graph.RootClass(kRoot));
}

std::shared_ptr<DataItem> SaveGraphReader::Item(const Value& value) {
    const ClassObject* record = value.AsClassOrNull("DataItem");
    if (!record) {
        if (!value.IsNull()) value.AsClass("DataItem");  // names what stands there instead
        return nullptr;
    }
    if (auto known = items.find(record); known != items.end()) return known->second;
    auto item = std::make_shared<DataItem>();
    item->slotType = EnumMember<My_Enums::ItemType>(*record, "slotType", "My_Enums.ItemType");
    item->slotName = Text(*record, "slotName");
    item->slotPrice = record->Get<std::int32_t>("slotPrice");
    item->slotRarity = EnumMember<My_Enums::ItemRarity>(*record, "slotRarity", "My_Enums.ItemRarity");
    item->slotStats = StatsOf<int>(record->Member("slotStats"));
    item->slotItemSpriteName = Text(*record, "slotItemSpriteName");
    item->slotBackColorHex = Text(*record, "slotBackColorHex");
    item->dataItemIndex = record->Get<std::int32_t>("dataItemIndex");
    item->dataInited = record->Get<bool>("dataInited");
    items.emplace(record, item);
    return item;
}

ItemList SaveGraphReader::Items(const Value& value) {
    ItemList out;
    for (const Value& v : ListItems(value)) out.push_back(Item(v));
    return out;
}

SlotOutside SaveGraphReader::Slot(const Value& value) {
    SlotOutside slot;
    const ClassObject* record = value.AsClassOrNull("SlotOutside");
    if (!record) {
        if (!value.IsNull()) value.AsClass("SlotOutside");
        return slot;  // every hobo has a trip record: a missing one is a fresh one
    }
    slot.foundItems = Items(record->Member("foundItems"));
    const Value& cyclic = record->Member("currentCyclicData");
    if (cyclic.IsNull()) {
        slot.currentCyclicData.reset();
    } else {
        std::span<const Value> parts = nrbf::Tuple::Items(cyclic, 4);
        SlotOutside::CyclicData data;
        data.event = parts[0].AsInt32();
        for (const Value& v : ListItems(parts[1])) data.values.push_back(v.AsSingle());
        data.time = parts[2].AsSingle();
        data.nextTime = parts[3].AsSingle();
        slot.currentCyclicData = std::move(data);
    }
    slot.currentCyclicEvent = record->Get<std::int32_t>("currentCyclicEvent");
    slot.adsVatched = record->Get<std::int32_t>("adsVatched");
    slot.adsToVatch = record->Get<std::int32_t>("adsToVatch");
    slot.startTimestamp = record->Get<std::int64_t>("startTimestamp");
    slot.oneWayTime = record->Get<std::int64_t>("oneWayTime");
    slot.currentEvent = record->Get<std::int32_t>("currentEvent");
    slot.foundCans = record->Get<std::int32_t>("foundCans");
    slot.returns = record->Get<bool>("returns");
    for (const Value& line : ListItems(record->Member("allInfo"))) {
        if (line.IsNull()) continue;
        std::span<const Value> parts = nrbf::Tuple::Items(line, 3);
        slot.allInfo.push_back({parts[0].AsSingle(), parts[1].AsBoolean(), OptionalText(parts[2])});
    }
    return slot;
}

DataHuman SaveGraphReader::Human(const ClassObject& record) {
    DataHuman human;
    human.humanInstanceID = record.Get<std::int32_t>("humanInstanceID");
    human.gender = EnumMember<People::Gender>(record, "gender", "People+Gender");
    human.stats = StatsOf<int>(record.Member("stats"));
    human.learn = StatsOf<float>(record.Member("learn"));
    human.inQueue = record.Get<bool>("inQueue");
    human.inStreet = record.Get<bool>("inStreet");
    human.slot = Slot(record.Member("slot"));
    human.humanName = Text(record, "humanName");
    human.wannaQuit = record.Get<bool>("wannaQuit");
    human.humanGeneticsList = IntList(record.Member("humanGeneticsList"));
    human.humanMainList = IntList(record.Member("humanMainList"));
    human.adsVatched = StatsOf<int>(record.Member("adsVatched"));
    human.adsToVatch = StatsOf<int>(record.Member("adsToVatch"));
    if (const nrbf::ArrayObject* worn = record.GetArrayOrNull("itemsWear"))
        for (const Value& v : worn->Elements()) human.itemsWear.push_back(Item(v));
    human.hpMax = record.Get<float>("hpMax");
    human.hpCurrent = record.Get<float>("hpCurrent");
    human.level = record.Get<std::int32_t>("level");
    human.currentExp = record.Get<std::int32_t>("currentExp");
    human.startedEarningExpAt = record.Get<std::int64_t>("startedEarningExpAt");
    human.pillUsedTime = record.Get<std::int64_t>("pillUsedTime");
    return human;
}

DataRoom SaveGraphReader::Room(const ClassObject& record) {
    DataRoom room;
    room.gameObjectInstanceID = record.Get<std::int32_t>("gameObjectInstanceID");
    room.lvl = record.Get<std::int32_t>("lvl");
    room.size = record.Get<std::int32_t>("size");
    room.people = IntArray(record, "people");
    if (const ClassObject* production = record.GetClassOrNull("productionData", "DataRoom+DataRoomProduction"))
        room.productionData = DataRoom::DataRoomProduction{production->Get<float>("completePrecent"),
                                                           production->Get<std::int32_t>("adsWatched")};
    return room;
}

DataMap SaveGraphReader::Map(const ClassObject& record) {
    DataMap map;
    const nrbf::ArrayObject* cells = record.GetArrayOrNull("map");
    if (!cells) return map;
    if (cells->Rank() != 2) throw FormatError("DataMap.map: expected two dimensions");
    map.Resize(cells->Lengths()[0], cells->Lengths()[1]);
    for (std::size_t i = 0; i < cells->Size(); ++i) {
        const Value& v = cells->At(i);
        if (v.IsNull()) continue;
        const ClassObject& cell = v.AsClass("DataMap+mapspace");
        map.map[i] = {cell.Get<std::int32_t>("room"), EnumMember<Rooms::Room>(cell, "roomType", "Rooms+Room")};
    }
    return map;
}

DataIncome SaveGraphReader::Income(const ClassObject& r) {
    return {r.Get<std::int32_t>("currentWater"), r.Get<std::int32_t>("currentPills"),
            r.Get<std::int32_t>("currentTokens"), r.Get<std::int32_t>("currentCans"),
            r.Get<float>("currentAlcohol"),       r.Get<float>("currentTabaco"),
            r.Get<float>("currentScrap"),         r.Get<std::int64_t>("lastUpdateTime")};
}

DataItems SaveGraphReader::ItemsPanel(const ClassObject& record) {
    DataItems panel;
    for (const Value& tab : ListItems(record.Member("tabsWithSelectedSlots"))) panel.tabsWithSelectedSlots.push_back(Items(tab));
    for (const Value& tab : ListItems(record.Member("tabsWithLockedSlots"))) {
        std::vector<DataLocked>& cells = panel.tabsWithLockedSlots.emplace_back();
        for (const Value& v : ListItems(tab)) {
            if (v.IsNull()) continue;
            const ClassObject& cell = v.AsClass("DataLocked");
            cells.push_back({cell.Get<std::int32_t>("adsVatched"), cell.Get<std::int32_t>("priceValue"),
                             EnumMember<Money::Prices>(cell, "priceType", "Money+Prices")});
        }
    }
    panel.tabsWithEmptySlots = IntList(record.Member("tabsWithEmptySlots"));
    return panel;
}

DataEventTabaco SaveGraphReader::Fires(const ClassObject& record) {
    DataEventTabaco fires;
    for (const nrbf::Dictionary::Entry& e : Entries(record.Member("roomsInFire"))) {
        std::shared_ptr<DataEventTabaco::DataFirePlaces> places;
        if (const ClassObject* p = e.value.AsClassOrNull("DataEventTabaco+DataFirePlaces")) {
            places = std::make_shared<DataEventTabaco::DataFirePlaces>();
            places->isFire = p->Get<bool>("isFire");
            places->waitForFireTimeSec = p->Get<float>("waitForFireTimeSec");
            for (const Value& v : ListItems(p->Member("fireInRoom"))) {
                if (v.IsNull()) continue;
                const ClassObject& fire = v.AsClass("DataEventTabaco+DataFire");
                places->fireInRoom.push_back({fire.Get<std::int32_t>("humanID"), fire.Get<float>("fireLifeTime"),
                                              fire.Get<float>("initFireLifeTime")});
            }
        } else if (!e.value.IsNull()) {
            e.value.AsClass("DataEventTabaco+DataFirePlaces");
        }
        fires.roomsInFire.emplace_back(e.key.AsInt32(), std::move(places));
    }
    fires.lastUpdateTime = record.Get<std::int64_t>("lastUpdateTime");
    return fires;
}

DataShop SaveGraphReader::Shop(const ClassObject& record) {
    DataShop shop;
    shop.slotsIds = TextList(record.Member("slotsIds"));
    for (const Value& v : ListItems(record.Member("slots"))) {
        ShopGroupSlotData& group = shop.slots.emplace_back();
        if (v.IsNull()) continue;
        const ClassObject& g = v.AsClass("ShopGroupSlotData");
        group.id = Text(g, "id");
        group.drawTime = g.Get<std::int64_t>("drawTime");
        for (const Value& s : ListItems(g.Member("slots"))) {
            if (s.IsNull()) continue;
            const ClassObject& slot = s.AsClass("ShopSlotData");
            group.slots.push_back({Text(slot, "id"), slot.Get<std::int32_t>("limit"),
                                   slot.Get<std::int32_t>("appliedTokens")});
        }
    }
    return shop;
}

AllQuestsProgress SaveGraphReader::Quests(const ClassObject& record) {
    AllQuestsProgress quests;
    quests.QuestWaitingForReceiveReward = record.Get<std::int32_t>("QuestWaitingForReceiveReward");
    quests.m_questHighestFinished = IntList(record.Member("m_questHighestFinished"));
    quests.m_questCurrentProgress = IntList(record.Member("m_questCurrentProgress"));
    for (const Value& v : ListItems(record.Member("m_questStartedDate"))) quests.m_questStartedDate.push_back(v.AsDateTime());
    return quests;
}

DataTrashSearch SaveGraphReader::Trash(const ClassObject& record) {
    return {OptionalText(record.Member("trashCanId")), record.Get<float>("timeLeft"),
            record.Get<std::int64_t>("leavingGameTime"), record.Get<nrbf::DateTime>("leavingGameDate")};
}

DataResources SaveGraphReader::Resources(const ClassObject& record) {
    DataResources resources;
    if (const nrbf::ArrayObject* ids = record.GetArrayOrNull("resources"))
        for (const Value& v : ids->Elements()) resources.resources.push_back(OptionalText(v));
    if (const nrbf::ArrayObject* values = record.GetArrayOrNull("values"))
        for (const Value& v : values->Elements()) resources.values.push_back(v.AsSingle());
    return resources;
}

DataShelterAttack SaveGraphReader::Attack(const ClassObject& record) {
    DataShelterAttack attack;
    for (const Value& v : ListItems(record.Member("FighterStatsList"))) {
        if (v.IsNull()) continue;
        const ClassObject& f = v.AsClass("DataShelterAttack+DataFighterStats");
        attack.FighterStatsList.push_back({EnumMember<FighterType>(f, "Id", "FighterType"),
                                           EnumMember<EnemyType>(f, "Type", "EnemyType"), f.Get<float>("Hp"),
                                           f.Get<float>("MaxHp"), f.Get<float>("Dmg"), f.Get<float>("AttackInterval"),
                                           f.Get<std::int32_t>("VersusHoboCount")});
    }
    return attack;
}

DataAll SaveGraphReader::Root(const ClassObject& r) {
    DataAll all;
    for (const Value& v : ListItems(r.Member("dataAllHumans")))
        if (!v.IsNull()) all.dataAllHumans.push_back(Human(v.AsClass("DataHuman")));
    for (const Value& v : ListItems(r.Member("dataAllRooms")))
        if (!v.IsNull()) all.dataAllRooms.push_back(Room(v.AsClass("DataRoom")));
    all.dataMap = Map(Required(r, "dataMap", "DataMap"));
    all.dataQueue.people = IntList(Required(r, "dataQueue", "DataQueue").Member("people"));
    all.DataBackQueue.people = IntArray(Required(r, "DataBackQueue", "DataQueueBack"), "people");
    all.dataIncome = Income(Required(r, "dataIncome", "DataIncome"));
    all.dataOutside.people = IntArray(Required(r, "dataOutside", "DataOutside"), "people");
    all.dataBuildedRooms.buildedRooms =
        IntList(Required(r, "dataBuildedRooms", "DataBuildedRooms").Member("buildedRooms"));
    all.dataElectiricty.roomsOfIDs = IntList(Required(r, "dataElectiricty", "DataElectricity").Member("roomsOfIDs"));
    all.dataItems = ItemsPanel(Required(r, "dataItems", "DataItems"));
    const ClassObject& alcohol = Required(r, "dataEventsAlcohol", "DataEventsAlcohol");
    all.dataEventsAlcohol = {IntList(alcohol.Member("humansOnParty")), IntList(alcohol.Member("humansPillUsed"))};
    all.dataEventTabaco = Fires(Required(r, "dataEventTabaco", "DataEventTabaco"));
    const ClassObject* shop = r.GetClassOrNull("dataShop", "DataShop");
    all.dataShop = shop ? std::optional(Shop(*shop)) : std::nullopt;
    const ClassObject& mood = Required(r, "dataMood", "DataMood");
    all.dataMood = {mood.Get<float>("MoodLevel"), mood.Get<std::int32_t>("TicksOnThisLevel")};
    const ClassObject& panel = Required(r, "dataPanelItems", "DataPanelItems");
    all.dataPanelItems = {Items(panel.Member("items")), panel.Get<bool>("itemsNotificationUI")};
    all.scavengingData.BoughtUnlockedAssignSlots =
        Required(r, "scavengingData", "ScavengingData").Get<std::int32_t>("BoughtUnlockedAssignSlots");
    if (const ClassObject* loot = r.GetClassOrNull("dataLootboxes", "DataLootboxes"))
        all.dataLootboxes = DataLootboxes{TextList(loot->Member("ids")), IntList(loot->Member("values"))};
    else
        all.dataLootboxes.reset();
    if (const ClassObject* tutorial = r.GetClassOrNull("dataTutorial", "DataTutorial"))
        all.dataTutorial = DataTutorial{OptionalText(tutorial->Member("tutorial")), tutorial->Get<std::int32_t>("step")};
    else
        all.dataTutorial.reset();
    const ClassObject& spawn = Required(r, "dataSpawn", "DataSpawn");
    all.dataSpawn = {spawn.Get<std::int64_t>("exitGameTime"), spawn.Get<std::int32_t>("freeQueueSlots"),
                     spawn.Get<float>("spawnTimeInterval")};
    const ClassObject* quests = r.GetClassOrNull("allQuestsProgress", "AllQuestsProgress");
    all.allQuestsProgress = quests ? std::optional(Quests(*quests)) : std::nullopt;
    const ClassObject* trash = r.GetClassOrNull("dataTrashSearch", "DataTrashSearch");
    all.dataTrashSearch = trash ? std::optional(Trash(*trash)) : std::nullopt;
    const ClassObject* resources = r.GetClassOrNull("dataResources", "DataResources");
    all.dataResources = resources ? std::optional(Resources(*resources)) : std::nullopt;
    all.dataShelterAttack = Attack(Required(r, "dataShelterAttack", "DataShelterAttack"));
    return all;
}
