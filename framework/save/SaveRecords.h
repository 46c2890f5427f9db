#pragma once

// The records of the save file. The file stores their class and member names, so the names,
// the nesting and the member order here are the file's format.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/FighterStats.h"
#include "hobos/DataItem.h"
#include "hobos/DataItems.h"
#include "hobos/People.h"
#include "platform/nrbf/DateTime.h"
#include "progression/ShopRecords.h"
#include "progression/quests/AllQuestsProgress.h"
#include "scavenging/ScavengingData.h"
#include "scavenging/SlotOutside.h"
#include "shelter/Rooms.h"

using StatsProgress = platform::InsertionOrderedMap<People::Stats, float>;

struct DataHuman {
    int humanInstanceID = 0;
    People::Gender gender = People::Gender::male;
    StatsMap stats;
    StatsProgress learn;
    bool inQueue = false;
    bool inStreet = false;
    SlotOutside slot;
    std::optional<std::string> humanName;
    bool wannaQuit = false;
    std::vector<int> humanGeneticsList;
    std::vector<int> humanMainList;
    StatsMap adsVatched;
    StatsMap adsToVatch;
    ItemList itemsWear;
    float hpMax = 0;
    float hpCurrent = 0;
    int level = 0;
    int currentExp = 0;
    std::int64_t startedEarningExpAt = 0;
    std::int64_t pillUsedTime = 0;
};

struct DataRoom {
    struct DataRoomProduction {
        float completePrecent = 0;  // finished fraction of the running batch
        int adsWatched = 0;
    };

    int gameObjectInstanceID = 0;
    int lvl = 0;
    int size = 0;
    std::vector<int> people;  // occupants' ids, in the room's order
    std::optional<DataRoomProduction> productionData;
};

struct DataMap {
    struct mapspace {
        int room = -1;  // the room object's id; -1 for no room
        Rooms::Room roomType = Rooms::Room::none;
    };

    int width = 0;   // cells along x
    int height = 0;  // cells along y
    std::vector<mapspace> map;  // x-major: the cell (x, y) is at x * height + y

    mapspace& At(int x, int y) { return map.at(static_cast<std::size_t>(x * height + y)); }
    const mapspace& At(int x, int y) const { return map.at(static_cast<std::size_t>(x * height + y)); }
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        map.assign(static_cast<std::size_t>(newWidth * newHeight), mapspace{});
    }
};

struct DataQueue {
    std::vector<int> people;
};

struct DataQueueBack {
    std::vector<int> people;
};

struct DataIncome {
    int currentWater = 0;
    int currentPills = 0;
    int currentTokens = 0;
    int currentCans = 0;
    float currentAlcohol = 0;
    float currentTabaco = 0;
    float currentScrap = 0;
    std::int64_t lastUpdateTime = 0;
};

struct DataOutside {
    std::vector<int> people;
};

struct DataBuildedRooms {
    std::vector<int> buildedRooms;
};

struct DataElectricity {
    std::vector<int> roomsOfIDs;  // the rooms switched off
};

struct DataEventsAlcohol {
    std::vector<int> humansOnParty;
    std::vector<int> humansPillUsed;
};

struct DataEventTabaco {
    static constexpr int NO_INSTANCE_ID = -1;

    struct DataFire {
        int humanID = NO_INSTANCE_ID;  // the hobo fighting it
        float fireLifeTime = 0;
        float initFireLifeTime = 0;
    };
    struct DataFirePlaces {
        bool isFire = false;
        float waitForFireTimeSec = 0;
        std::vector<DataFire> fireInRoom;
    };

    // Room id and its fire places, in the fire manager's order; a place record may be null.
    std::vector<std::pair<int, std::shared_ptr<DataFirePlaces>>> roomsInFire;
    std::int64_t lastUpdateTime = 0;
};

struct DataMood {
    float MoodLevel = 0;
    int TicksOnThisLevel = 0;
};

struct DataPanelItems {
    ItemList items;
    bool itemsNotificationUI = false;
};

struct DataLootboxes {
    std::vector<std::optional<std::string>> ids;
    std::vector<int> values;
};

struct DataTutorial {
    std::optional<std::string> tutorial;
    int step = 0;
};

struct DataSpawn {
    std::int64_t exitGameTime = 0;
    int freeQueueSlots = 0;
    float spawnTimeInterval = 0;
};

struct DataTrashSearch {
    std::optional<std::string> trashCanId;
    float timeLeft = 0;
    std::int64_t leavingGameTime = 0;
    platform::nrbf::DateTime leavingGameDate{0, platform::nrbf::DateTimeKind::Local};
};

struct DataResources {
    std::vector<std::optional<std::string>> resources;
    std::vector<float> values;
};

struct DataShelterAttack {
    using DataFighterStats = FighterStats;

    std::vector<DataFighterStats> FighterStatsList;
};

// The root record: the whole game. The six optional records may be missing from a file; the
// rebuild falls back to a default for each.
struct DataAll {
    std::vector<DataHuman> dataAllHumans;
    std::vector<DataRoom> dataAllRooms;
    DataMap dataMap;
    DataQueue dataQueue;
    DataQueueBack DataBackQueue;
    DataIncome dataIncome;
    DataOutside dataOutside;
    DataBuildedRooms dataBuildedRooms;
    DataElectricity dataElectiricty;
    DataItems dataItems;
    DataEventsAlcohol dataEventsAlcohol;
    DataEventTabaco dataEventTabaco;
    std::optional<DataShop> dataShop = DataShop{};
    DataMood dataMood;
    DataPanelItems dataPanelItems;
    ScavengingData scavengingData;
    std::optional<DataLootboxes> dataLootboxes = DataLootboxes{};
    std::optional<DataTutorial> dataTutorial = DataTutorial{};
    DataSpawn dataSpawn;
    std::optional<AllQuestsProgress> allQuestsProgress = AllQuestsProgress{};
    std::optional<DataTrashSearch> dataTrashSearch = DataTrashSearch{};
    std::optional<DataResources> dataResources = DataResources{};
    DataShelterAttack dataShelterAttack;
};
