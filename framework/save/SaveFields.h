/*
 * Maps C++ record and enum types to the type names and member keys of the save format. A pass
 * starts at the DataAll specialisation and calls its Fields with an io; for a nested record the io
 * turns to that record's own specialisation and runs its Fields, down to plain numbers and texts.
 * Nothing here holds state: the io carries the position in the file, and the record passed as r
 * carries the values. The reader looks members up by exact text, so odd spellings are part of the
 * format.
 */
#pragma once

#include <string_view>

#include "framework/save/SaveRecords.h"

// The member list of every save record, written once: SaveGraphWriter runs it to add typed members
// in this order, SaveGraphReader to read them back by name. The order is the file's format.
//
// An io offers: Int, Long, Float, Bool, Date, Text (null stays null), Enum; IntList, IntArray,
// FloatArray, TextList, TextArray, DateList; Stats (a dictionary by stat); Items, ItemArray,
// ItemLists; Record (required or fresh when missing), Optional, Records, RecordLists; and the four
// shapes of one record each: Grid, FirePlaces, Cyclic, LogLines.
template <class R>
struct SaveRecord;

// Declared without a body, so an enum that has no entry below stops the build instead of being
// handled under a wrong type name.
template <class E>
struct SaveEnum;

// What a record that a file leaves null reads as: a failed load, a fresh record, or (in a list)
// nothing.
enum class Missing { Fails, Fresh, Skipped };

// The closing semicolon is left to each use. A new enum needs its own line below before the
// reader's Enum or Stats can handle it, as both take the expected type name from SaveEnum.
#define SHELTER_SAVE_ENUM(Type, Name)                \
    template <>                                       \
    struct SaveEnum<Type> {                           \
        static constexpr std::string_view name = Name; \
    }

SHELTER_SAVE_ENUM(People::Gender, "People+Gender");
SHELTER_SAVE_ENUM(People::Stats, "People+Stats");
SHELTER_SAVE_ENUM(My_Enums::ItemType, "My_Enums.ItemType");
SHELTER_SAVE_ENUM(My_Enums::ItemRarity, "My_Enums.ItemRarity");
SHELTER_SAVE_ENUM(Rooms::Room, "Rooms+Room");
SHELTER_SAVE_ENUM(Money::Prices, "Money+Prices");
SHELTER_SAVE_ENUM(FighterType, "FighterType");
SHELTER_SAVE_ENUM(EnemyType, "EnemyType");

#undef SHELTER_SAVE_ENUM

// Items are held by shared pointer, and the reader builds one DataItem per stored object. Item
// lists in different records can therefore point at the same item, and on loading this field list
// runs once for it, not once per list.
template <>
struct SaveRecord<DataItem> {
    static constexpr std::string_view name = "DataItem";
    // Both parameter types are deduced, so r can bind to a const record as well as to a changeable
    // one. The body should do no more than hand the members on: an assignment to r here would not
    // compile for a const record.
    static void Fields(auto& io, auto& r) {
        io.Enum("slotType", r.slotType);
        io.Text("slotName", r.slotName);
        io.Int("slotPrice", r.slotPrice);
        io.Enum("slotRarity", r.slotRarity);
        io.Stats("slotStats", r.slotStats);
        io.Text("slotItemSpriteName", r.slotItemSpriteName);
        io.Text("slotBackColorHex", r.slotBackColorHex);
        io.Int("dataItemIndex", r.dataItemIndex);
        io.Bool("dataInited", r.dataInited);
    }
};

template <>
struct SaveRecord<SlotOutside> {
    static constexpr std::string_view name = "SlotOutside";
    static void Fields(auto& io, auto& r) {
        io.Items("foundItems", r.foundItems);
        io.Cyclic("currentCyclicData", r.currentCyclicData);
        io.Int("currentCyclicEvent", r.currentCyclicEvent);
        io.Int("adsVatched", r.adsVatched);
        io.Int("adsToVatch", r.adsToVatch);
        io.Long("startTimestamp", r.startTimestamp);
        io.Long("oneWayTime", r.oneWayTime);
        io.Int("currentEvent", r.currentEvent);
        io.Int("foundCans", r.foundCans);
        io.Bool("returns", r.returns);
        io.LogLines("allInfo", r.allInfo);
    }
};

template <>
struct SaveRecord<DataHuman> {
    static constexpr std::string_view name = "DataHuman";
    static void Fields(auto& io, auto& r) {
        io.Int("humanInstanceID", r.humanInstanceID);
        io.Enum("gender", r.gender);
        // The four dictionaries of this record share their key enum, but the value type is taken
        // from each map's own declaration, and the reader decodes the entries as that type.
        // Changing a map's value type therefore changes what the file must contain.
        io.Stats("stats", r.stats);
        io.Stats("learn", r.learn);
        io.Bool("inQueue", r.inQueue);
        io.Bool("inStreet", r.inStreet);
        io.Record("slot", r.slot, Missing::Fresh);  // every hobo has a trip record
        io.Text("humanName", r.humanName);
        io.Bool("wannaQuit", r.wannaQuit);
        io.IntList("humanGeneticsList", r.humanGeneticsList);
        io.IntList("humanMainList", r.humanMainList);
        io.Stats("adsVatched", r.adsVatched);
        io.Stats("adsToVatch", r.adsToVatch);
        // A bare array in the file, unlike foundItems in SlotOutside, which is a list object. The
        // reader unwraps the two differently, so ItemArray and Items cannot be exchanged without
        // changing the format.
        io.ItemArray("itemsWear", r.itemsWear);
        io.Float("hpMax", r.hpMax);
        io.Float("hpCurrent", r.hpCurrent);
        io.Int("level", r.level);
        io.Int("currentExp", r.currentExp);
        io.Long("startedEarningExpAt", r.startedEarningExpAt);
        io.Long("pillUsedTime", r.pillUsedTime);
    }
};

template <>
struct SaveRecord<DataRoom::DataRoomProduction> {
    static constexpr std::string_view name = "DataRoom+DataRoomProduction";
    static void Fields(auto& io, auto& r) {
        // This spelling is the key in the file. Correcting it here would make a save that holds
        // the present key fail with a missing member.
        io.Float("completePrecent", r.completePrecent);
        io.Int("adsWatched", r.adsWatched);
    }
};

template <>
struct SaveRecord<DataRoom> {
    static constexpr std::string_view name = "DataRoom";
    static void Fields(auto& io, auto& r) {
        io.Int("gameObjectInstanceID", r.gameObjectInstanceID);
        io.Int("lvl", r.lvl);
        io.Int("size", r.size);
        io.IntArray("people", r.people);
        io.Optional("productionData", r.productionData);
    }
};

// A value type: written inline in the map's cells.
template <>
struct SaveRecord<DataMap::mapspace> {
    static constexpr std::string_view name = "DataMap+mapspace";
    static constexpr bool valueType = true;
    static void Fields(auto& io, auto& r) {
        io.Int("room", r.room);
        io.Enum("roomType", r.roomType);
    }
};

template <>
struct SaveRecord<DataMap> {
    static constexpr std::string_view name = "DataMap";
    // The whole record is passed, not its cells, because loading has to set both dimensions
    // through Resize before it can fill the cells.
    static void Fields(auto& io, auto& r) { io.Grid("map", r); }
};

template <>
struct SaveRecord<DataQueue> {
    static constexpr std::string_view name = "DataQueue";
    // A list object here, while DataQueueBack and DataOutside store a bare array under the same
    // member name. The C++ side is a vector of int in all three, so the compiler does not notice
    // when IntList and IntArray are mixed up.
    static void Fields(auto& io, auto& r) { io.IntList("people", r.people); }
};

template <>
struct SaveRecord<DataQueueBack> {
    static constexpr std::string_view name = "DataQueueBack";
    static void Fields(auto& io, auto& r) { io.IntArray("people", r.people); }
};

template <>
struct SaveRecord<DataIncome> {
    static constexpr std::string_view name = "DataIncome";
    static void Fields(auto& io, auto& r) {
        io.Int("currentWater", r.currentWater);
        io.Int("currentPills", r.currentPills);
        io.Int("currentTokens", r.currentTokens);
        io.Int("currentCans", r.currentCans);
        io.Float("currentAlcohol", r.currentAlcohol);
        io.Float("currentTabaco", r.currentTabaco);
        io.Float("currentScrap", r.currentScrap);
        io.Long("lastUpdateTime", r.lastUpdateTime);
    }
};

template <>
struct SaveRecord<DataOutside> {
    static constexpr std::string_view name = "DataOutside";
    static void Fields(auto& io, auto& r) { io.IntArray("people", r.people); }
};

template <>
struct SaveRecord<DataBuildedRooms> {
    static constexpr std::string_view name = "DataBuildedRooms";
    static void Fields(auto& io, auto& r) { io.IntList("buildedRooms", r.buildedRooms); }
};

template <>
struct SaveRecord<DataElectricity> {
    static constexpr std::string_view name = "DataElectricity";
    static void Fields(auto& io, auto& r) { io.IntList("roomsOfIDs", r.roomsOfIDs); }
};

template <>
struct SaveRecord<DataLocked> {
    static constexpr std::string_view name = "DataLocked";
    static void Fields(auto& io, auto& r) {
        io.Int("adsVatched", r.adsVatched);
        io.Int("priceValue", r.priceValue);
        io.Enum("priceType", r.priceType);
    }
};

template <>
struct SaveRecord<DataItems> {
    static constexpr std::string_view name = "DataItems";
    static void Fields(auto& io, auto& r) {
        // The outer index is the tab: a null tab loads as an empty list, and the tabs after it
        // keep their number. Within a tab a null item stays as a null pointer.
        io.ItemLists("tabsWithSelectedSlots", r.tabsWithSelectedSlots);
        // Tabs keep their index here too, but a null record inside a tab is dropped. Tabs of
        // [null, [a, null, b]] load as an empty tab 0 and a tab 1 with two records.
        io.RecordLists("tabsWithLockedSlots", r.tabsWithLockedSlots);
        io.IntList("tabsWithEmptySlots", r.tabsWithEmptySlots);
    }
};

template <>
struct SaveRecord<DataEventsAlcohol> {
    static constexpr std::string_view name = "DataEventsAlcohol";
    static void Fields(auto& io, auto& r) {
        io.IntList("humansOnParty", r.humansOnParty);
        io.IntList("humansPillUsed", r.humansPillUsed);
    }
};

template <>
struct SaveRecord<DataEventTabaco::DataFire> {
    static constexpr std::string_view name = "DataEventTabaco+DataFire";
    static void Fields(auto& io, auto& r) {
        io.Int("humanID", r.humanID);
        io.Float("fireLifeTime", r.fireLifeTime);
        io.Float("initFireLifeTime", r.initFireLifeTime);
    }
};

template <>
struct SaveRecord<DataEventTabaco::DataFirePlaces> {
    static constexpr std::string_view name = "DataEventTabaco+DataFirePlaces";
    static void Fields(auto& io, auto& r) {
        io.Bool("isFire", r.isFire);
        io.Float("waitForFireTimeSec", r.waitForFireTimeSec);
        io.Records("fireInRoom", r.fireInRoom);
    }
};

template <>
struct SaveRecord<DataEventTabaco> {
    static constexpr std::string_view name = "DataEventTabaco";
    static void Fields(auto& io, auto& r) {
        // A dictionary with int keys. An entry whose value is null keeps its key and loads with a
        // null pointer, so code that walks roomsInFire must test the pointer.
        io.FirePlaces("roomsInFire", r.roomsInFire);
        io.Long("lastUpdateTime", r.lastUpdateTime);
    }
};

template <>
struct SaveRecord<ShopSlotData> {
    static constexpr std::string_view name = "ShopSlotData";
    static void Fields(auto& io, auto& r) {
        io.Text("id", r.id);
        io.Int("limit", r.limit);
        io.Int("appliedTokens", r.appliedTokens);
    }
};

template <>
struct SaveRecord<ShopGroupSlotData> {
    static constexpr std::string_view name = "ShopGroupSlotData";
    static void Fields(auto& io, auto& r) {
        io.Text("id", r.id);
        io.Long("drawTime", r.drawTime);
        io.Records("slots", r.slots);
    }
};

template <>
struct SaveRecord<DataShop> {
    static constexpr std::string_view name = "DataShop";
    static void Fields(auto& io, auto& r) {
        io.TextList("slotsIds", r.slotsIds);
        // With ids [a, b] and slots [null, g], slots[0] becomes a default group and slots[1] is g,
        // so b still pairs with g. Skipping the null would move g to index 0, under a.
        io.Records("slots", r.slots, Missing::Fresh);  // parallel to the ids: a null group keeps its place
    }
};

template <>
struct SaveRecord<DataMood> {
    static constexpr std::string_view name = "DataMood";
    static void Fields(auto& io, auto& r) {
        io.Float("MoodLevel", r.MoodLevel);
        io.Int("TicksOnThisLevel", r.TicksOnThisLevel);
    }
};

template <>
struct SaveRecord<DataPanelItems> {
    static constexpr std::string_view name = "DataPanelItems";
    static void Fields(auto& io, auto& r) {
        io.Items("items", r.items);
        io.Bool("itemsNotificationUI", r.itemsNotificationUI);
    }
};

template <>
struct SaveRecord<ScavengingData> {
    static constexpr std::string_view name = "ScavengingData";
    static void Fields(auto& io, auto& r) { io.Int("BoughtUnlockedAssignSlots", r.BoughtUnlockedAssignSlots); }
};

template <>
struct SaveRecord<DataLootboxes> {
    static constexpr std::string_view name = "DataLootboxes";
    static void Fields(auto& io, auto& r) {
        // A null id is kept as an empty optional, so it does not shift the ids after it. The
        // lengths of ids and values are not compared on loading.
        io.TextList("ids", r.ids);
        io.IntList("values", r.values);
    }
};

template <>
struct SaveRecord<DataTutorial> {
    static constexpr std::string_view name = "DataTutorial";
    static void Fields(auto& io, auto& r) {
        io.Text("tutorial", r.tutorial);
        io.Int("step", r.step);
    }
};

template <>
struct SaveRecord<DataSpawn> {
    static constexpr std::string_view name = "DataSpawn";
    static void Fields(auto& io, auto& r) {
        io.Long("exitGameTime", r.exitGameTime);
        io.Int("freeQueueSlots", r.freeQueueSlots);
        io.Float("spawnTimeInterval", r.spawnTimeInterval);
    }
};

template <>
struct SaveRecord<AllQuestsProgress> {
    static constexpr std::string_view name = "AllQuestsProgress";
    static void Fields(auto& io, auto& r) {
        io.Int("QuestWaitingForReceiveReward", r.QuestWaitingForReceiveReward);
        io.IntList("m_questHighestFinished", r.m_questHighestFinished);
        io.IntList("m_questCurrentProgress", r.m_questCurrentProgress);
        io.DateList("m_questStartedDate", r.m_questStartedDate);
    }
};

template <>
struct SaveRecord<DataTrashSearch> {
    static constexpr std::string_view name = "DataTrashSearch";
    static void Fields(auto& io, auto& r) {
        io.Text("trashCanId", r.trashCanId);
        io.Float("timeLeft", r.timeLeft);
        io.Long("leavingGameTime", r.leavingGameTime);
        io.Date("leavingGameDate", r.leavingGameDate);
    }
};

template <>
struct SaveRecord<DataResources> {
    static constexpr std::string_view name = "DataResources";
    static void Fields(auto& io, auto& r) {
        io.TextArray("resources", r.resources);
        io.FloatArray("values", r.values);
    }
};

template <>
struct SaveRecord<DataShelterAttack::DataFighterStats> {
    static constexpr std::string_view name = "DataShelterAttack+DataFighterStats";
    static void Fields(auto& io, auto& r) {
        io.Enum("Id", r.Id);
        io.Enum("Type", r.Type);
        io.Float("Hp", r.Hp);
        io.Float("MaxHp", r.MaxHp);
        io.Float("Dmg", r.Dmg);
        io.Float("AttackInterval", r.AttackInterval);
        io.Int("VersusHoboCount", r.VersusHoboCount);
    }
};

template <>
struct SaveRecord<DataShelterAttack> {
    static constexpr std::string_view name = "DataShelterAttack";
    static void Fields(auto& io, auto& r) { io.Records("FighterStatsList", r.FighterStatsList); }
};

// The root. The records the game cannot do without fail a load when missing.
template <>
struct SaveRecord<DataAll> {
    // IsDataAll compares the root object's type name with this text before any record is read,
    // which is how a file with another root is told apart from a damaged one.
    static constexpr std::string_view name = "ManagerSaveLoad+DataAll";
    static void Fields(auto& io, auto& r) {
        io.Records("dataAllHumans", r.dataAllHumans);
        io.Records("dataAllRooms", r.dataAllRooms);
        // A null here ends the load with "the save has no dataMap", and SaveFile::Load then moves
        // the file aside.
        io.Record("dataMap", r.dataMap);
        io.Record("dataQueue", r.dataQueue);
        io.Record("DataBackQueue", r.DataBackQueue);
        io.Record("dataIncome", r.dataIncome);
        io.Record("dataOutside", r.dataOutside);
        io.Record("dataBuildedRooms", r.dataBuildedRooms);
        io.Record("dataElectiricty", r.dataElectiricty);
        io.Record("dataItems", r.dataItems);
        io.Record("dataEventsAlcohol", r.dataEventsAlcohol);
        io.Record("dataEventTabaco", r.dataEventTabaco);
        // Optional accepts a null value, not an absent member: a file whose root lacks the member
        // altogether fails with "has no member dataShop". The same lookup serves each io method of
        // the reader, so a line added to a field list rejects the saves written without it.
        io.Optional("dataShop", r.dataShop);
        io.Record("dataMood", r.dataMood);
        io.Record("dataPanelItems", r.dataPanelItems);
        io.Record("scavengingData", r.scavengingData);
        io.Optional("dataLootboxes", r.dataLootboxes);
        io.Optional("dataTutorial", r.dataTutorial);
        io.Record("dataSpawn", r.dataSpawn);
        io.Optional("allQuestsProgress", r.allQuestsProgress);
        io.Optional("dataTrashSearch", r.dataTrashSearch);
        io.Optional("dataResources", r.dataResources);
        io.Record("dataShelterAttack", r.dataShelterAttack);
    }
};
