// The save records as the game declares them. BinaryFormatter stores class,
// member and library names, so names, nesting and member order must not change.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyTitle("Shelter")]
[assembly: AssemblyVersion("1.0.0.0")]

public static class People
{
    public enum Stats { none = -1, scrap = 0, alcohol = 1, tabaco = 2, street = 3, storage = 4 }
    public enum Gender { male = 0, female = 1 }
}

public static class Rooms
{
    public enum Room
    {
        none = 0, free_lift = 1, free_room = 2, street = 3, entrance = 4, transport_0 = 5, bedroom_0 = 6,
        destilery_0 = 18, metro = 19
    }
}

public static class Money
{
    public enum Prices { cans = 0, tokens = 1, money = 2 }
}

namespace My_Enums
{
    public enum ItemType { hat = 0, jacket = 1, trousers = 2 }
    public enum ItemRarity { common = 0, uncommon = 1, rare = 2, epic = 3, legendary = 4 }
}

public enum FighterType
{
    None = 0, Rat1 = 1, Rat2 = 2, Crocodile1 = 3, Crocodile2 = 4,
    Policeman1 = 5, Policeman2 = 6, Policeman3 = 7, Policeman4 = 8, Hobo = 100
}

public enum EnemyType { Hobo = 0, Animal = 1, Policeman = 2 }

public class ManagerSaveLoad
{
    [Serializable]
    public class DataAll
    {
        public List<DataHuman> dataAllHumans;
        public List<DataRoom> dataAllRooms;
        public DataMap dataMap;
        public DataQueue dataQueue;
        public DataQueueBack DataBackQueue;
        public DataIncome dataIncome;
        public DataOutside dataOutside;
        public DataBuildedRooms dataBuildedRooms;
        public DataElectricity dataElectiricty;
        public DataItems dataItems;
        public DataEventsAlcohol dataEventsAlcohol;
        public DataEventTabaco dataEventTabaco;
        public DataShop dataShop;
        public DataMood dataMood;
        public DataPanelItems dataPanelItems;
        public ScavengingData scavengingData;
        public DataLootboxes dataLootboxes;
        public DataTutorial dataTutorial;
        public DataSpawn dataSpawn;
        public AllQuestsProgress allQuestsProgress;
        public DataTrashSearch dataTrashSearch;
        public DataResources dataResources;
        public DataShelterAttack dataShelterAttack;
    }
}

[Serializable]
public class DataHuman
{
    public int humanInstanceID;
    public People.Gender gender;
    public Dictionary<People.Stats, int> stats;
    public Dictionary<People.Stats, float> learn;
    public bool inQueue;
    public bool inStreet;
    public SlotOutside slot;
    public string humanName;
    public bool wannaQuit;
    public List<int> humanGeneticsList;
    public List<int> humanMainList;
    public Dictionary<People.Stats, int> adsVatched;
    public Dictionary<People.Stats, int> adsToVatch;
    public DataItem[] itemsWear;
    public float hpMax;
    public float hpCurrent;
    public int level;
    public int currentExp;
    public long startedEarningExpAt;
    public long pillUsedTime;
}

[Serializable]
public class DataRoom
{
    [Serializable]
    public class DataRoomProduction
    {
        public float completePrecent;
        public int adsWatched;
    }

    public int gameObjectInstanceID;
    public int lvl;
    public int size;
    public int[] people;
    public DataRoomProduction productionData;
}

[Serializable]
public class DataMap
{
    [Serializable]
    public struct mapspace
    {
        public int room;
        public Rooms.Room roomType;
    }

    public mapspace[,] map;
}

[Serializable]
public class DataQueue
{
    public List<int> people;
}

[Serializable]
public class DataQueueBack
{
    public int[] people;
}

[Serializable]
public class DataIncome
{
    public int currentWater;
    public int currentPills;
    public int currentTokens;
    public int currentCans;
    public float currentAlcohol;
    public float currentTabaco;
    public float currentScrap;
    public long lastUpdateTime;
}

[Serializable]
public class DataOutside
{
    public int[] people;
}

[Serializable]
public class DataBuildedRooms
{
    public List<int> buildedRooms;
}

[Serializable]
public class DataElectricity
{
    public List<int> roomsOfIDs;
}

[Serializable]
public class DataItems
{
    public List<List<DataItem>> tabsWithSelectedSlots;
    public List<List<DataLocked>> tabsWithLockedSlots;
    public List<int> tabsWithEmptySlots;
}

[Serializable]
public class DataLocked
{
    public int adsVatched;
    public int priceValue;
    public Money.Prices priceType;
}

[Serializable]
public class DataEventsAlcohol
{
    public List<int> humansOnParty;
    public List<int> humansPillUsed;
}

[Serializable]
public class DataEventTabaco
{
    [Serializable]
    public class DataFirePlaces
    {
        public bool isFire;
        public float waitForFireTimeSec;
        public List<DataFire> fireInRoom;
    }

    [Serializable]
    public class DataFire
    {
        public int humanID;
        public float fireLifeTime;
        public float initFireLifeTime;
    }

    public Dictionary<int, DataFirePlaces> roomsInFire;
    public long lastUpdateTime;
}

[Serializable]
public class DataShop
{
    public List<string> slotsIds;
    public List<ShopGroupSlotData> slots;
}

[Serializable]
public class ShopGroupSlotData
{
    public string id;
    public long drawTime;
    public List<ShopSlotData> slots;
}

[Serializable]
public class ShopSlotData
{
    public string id;
    public int limit;
    public int appliedTokens;
}

[Serializable]
public class DataMood
{
    public float MoodLevel;
    public int TicksOnThisLevel;
}

[Serializable]
public class DataPanelItems
{
    public List<DataItem> items;
    public bool itemsNotificationUI;
}

[Serializable]
public class ScavengingData
{
    public int BoughtUnlockedAssignSlots;
}

[Serializable]
public class DataLootboxes
{
    public List<string> ids;
    public List<int> values;
}

[Serializable]
public class DataTutorial
{
    public string tutorial;
    public int step;
}

[Serializable]
public class DataSpawn
{
    public long exitGameTime;
    public int freeQueueSlots;
    public float spawnTimeInterval;
}

[Serializable]
public class AllQuestsProgress
{
    public int QuestWaitingForReceiveReward;
    public List<int> m_questHighestFinished;
    public List<int> m_questCurrentProgress;
    public List<DateTime> m_questStartedDate;
}

[Serializable]
public class DataTrashSearch
{
    public string trashCanId;
    public float timeLeft;
    public long leavingGameTime;
    public DateTime leavingGameDate;
}

[Serializable]
public class DataResources
{
    public string[] resources;
    public float[] values;
}

[Serializable]
public class DataShelterAttack
{
    [Serializable]
    public class DataFighterStats
    {
        public FighterType Id;
        public EnemyType Type;
        public float Hp;
        public float MaxHp;
        public float Dmg;
        public float AttackInterval;
        public int VersusHoboCount;
    }

    public List<DataFighterStats> FighterStatsList;
}

[Serializable]
public class DataItem
{
    public My_Enums.ItemType slotType;
    public string slotName;
    public int slotPrice;
    public My_Enums.ItemRarity slotRarity;
    public Dictionary<People.Stats, int> slotStats;
    public string slotItemSpriteName;
    public string slotBackColorHex;
    public int dataItemIndex;
    public bool dataInited;
}

[Serializable]
public class SlotOutside
{
    public List<DataItem> foundItems;
    public Tuple<int, List<float>, float, float> currentCyclicData;
    public int currentCyclicEvent;
    public int adsVatched;
    public int adsToVatch;
    public long startTimestamp;
    public long oneWayTime;
    public int currentEvent;
    public int foundCans;
    public bool returns;
    public List<Tuple<float, bool, string>> allInfo;
}
