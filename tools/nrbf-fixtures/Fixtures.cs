// The graphs behind tests/data/nrbf/*.data. Lists and dictionaries are filled
// with Add, as the game fills them, so capacities and versions are the usual.
// The C++ tests rebuild "small" from scratch: keep the two in step.
using System;
using System.Collections.Generic;
using FormatSamples;

public static class Fixtures
{
    static readonly People.Stats[] AllStats =
        { People.Stats.scrap, People.Stats.alcohol, People.Stats.tabaco, People.Stats.street, People.Stats.storage };

    public static ManagerSaveLoad.DataAll Empty()
    {
        var all = new ManagerSaveLoad.DataAll();
        all.dataAllHumans = new List<DataHuman>();
        all.dataAllRooms = new List<DataRoom>();
        all.dataMap = new DataMap { map = new DataMap.mapspace[0, 0] };
        all.dataQueue = new DataQueue { people = new List<int>() };
        all.DataBackQueue = new DataQueueBack { people = new int[0] };
        all.dataIncome = new DataIncome();
        all.dataOutside = new DataOutside { people = new int[0] };
        all.dataBuildedRooms = new DataBuildedRooms { buildedRooms = new List<int>() };
        all.dataElectiricty = new DataElectricity { roomsOfIDs = new List<int>() };
        all.dataItems = new DataItems
        {
            tabsWithSelectedSlots = new List<List<DataItem>>(),
            tabsWithLockedSlots = new List<List<DataLocked>>(),
            tabsWithEmptySlots = new List<int>()
        };
        all.dataEventsAlcohol = new DataEventsAlcohol { humansOnParty = new List<int>(), humansPillUsed = new List<int>() };
        all.dataEventTabaco = new DataEventTabaco { roomsInFire = new Dictionary<int, DataEventTabaco.DataFirePlaces>() };
        all.dataShop = new DataShop { slotsIds = new List<string>(), slots = new List<ShopGroupSlotData>() };
        all.dataMood = new DataMood();
        all.dataPanelItems = new DataPanelItems { items = new List<DataItem>() };
        all.scavengingData = new ScavengingData();
        all.dataLootboxes = new DataLootboxes { ids = new List<string>(), values = new List<int>() };
        all.dataTutorial = new DataTutorial();
        all.dataSpawn = new DataSpawn();
        all.allQuestsProgress = new AllQuestsProgress
        {
            m_questHighestFinished = new List<int>(),
            m_questCurrentProgress = new List<int>(),
            m_questStartedDate = new List<DateTime>()
        };
        all.dataTrashSearch = new DataTrashSearch();
        all.dataResources = new DataResources { resources = new string[0], values = new float[0] };
        all.dataShelterAttack = new DataShelterAttack { FighterStatsList = new List<DataShelterAttack.DataFighterStats>() };
        return all;
    }

    static Dictionary<People.Stats, int> StatMap(params int[] values)
    {
        var map = new Dictionary<People.Stats, int>();
        for (int i = 0; i < values.Length; i++) map.Add(AllStats[i], values[i]);
        return map;
    }

    static DataItem Item(My_Enums.ItemType type, string name, My_Enums.ItemRarity rarity, string sprite, string color, int index)
    {
        return new DataItem
        {
            slotType = type,
            slotName = name,
            slotPrice = (int)rarity * 50 + 50,
            slotRarity = rarity,
            slotStats = StatMap(1, 0, 2, 0, 0),
            slotItemSpriteName = sprite,
            slotBackColorHex = color,
            dataItemIndex = index,
            dataInited = true
        };
    }

    static SlotOutside NewSlot()
    {
        return new SlotOutside
        {
            foundItems = new List<DataItem>(),
            currentCyclicData = new Tuple<int, List<float>, float, float>(0, new List<float>(), 0f, 0f),
            allInfo = new List<Tuple<float, bool, string>>()
        };
    }

    static DataHuman Hobo(int id, People.Gender gender, string name)
    {
        var learn = new Dictionary<People.Stats, float>();
        foreach (var stat in AllStats) learn.Add(stat, 0f);
        var genetics = new List<int>();
        genetics.Add(3);
        genetics.Add(1);
        var main = new List<int>();
        main.Add(0);
        return new DataHuman
        {
            humanInstanceID = id,
            gender = gender,
            stats = StatMap(5, 3, 1, 2, 4),
            learn = learn,
            slot = NewSlot(),
            humanName = name,
            humanGeneticsList = genetics,
            humanMainList = main,
            adsVatched = StatMap(0, 0, 0, 0, 0),
            adsToVatch = StatMap(0, 0, 0, 0, 0),
            itemsWear = new DataItem[3],
            hpMax = 100f,
            hpCurrent = 87.5f,
            level = 2,
            currentExp = 40,
            startedEarningExpAt = 1700000000,
            pillUsedTime = 0
        };
    }

    static DataMap Map(int width, int height)
    {
        var map = new DataMap { map = new DataMap.mapspace[width, height] };
        for (int x = 0; x < width; x++)
            for (int y = 0; y < height; y++)
                map.map[x, y] = new DataMap.mapspace { room = -1, roomType = Rooms.Room.none };
        return map;
    }

    public static ManagerSaveLoad.DataAll Small()
    {
        var all = Empty();
        var first = Hobo(1201, People.Gender.male, "Bob");
        first.inQueue = true;
        first.itemsWear[0] = Item(My_Enums.ItemType.hat, "cap", My_Enums.ItemRarity.common, "hat_1", "A0A0A0", 1);
        var second = Hobo(1202, People.Gender.female, "Alice");
        second.slot.startTimestamp = 1700000100;
        second.slot.oneWayTime = 600;
        second.slot.allInfo.Add(new Tuple<float, bool, string>(12.5f, true, "found a can"));
        all.dataAllHumans.Add(first);
        all.dataAllHumans.Add(second);

        all.dataAllRooms.Add(new DataRoom
        {
            gameObjectInstanceID = 501, lvl = 1, size = 2, people = new[] { 1202 },
            productionData = new DataRoom.DataRoomProduction { completePrecent = 0.25f, adsWatched = 1 }
        });
        all.dataAllRooms.Add(new DataRoom { gameObjectInstanceID = 502, lvl = 0, size = 1, people = new int[0] });

        all.dataMap = Map(3, 2);
        all.dataMap.map[0, 1] = new DataMap.mapspace { room = 501, roomType = Rooms.Room.bedroom_0 };
        all.dataMap.map[1, 1] = new DataMap.mapspace { room = 501, roomType = Rooms.Room.bedroom_0 };
        all.dataMap.map[2, 0] = new DataMap.mapspace { room = 502, roomType = Rooms.Room.transport_0 };

        all.dataQueue.people.Add(1201);
        all.dataIncome = new DataIncome
        {
            currentWater = 120, currentPills = 3, currentTokens = 5, currentCans = 250,
            currentAlcohol = 10.5f, currentTabaco = 2.25f, currentScrap = 0f, lastUpdateTime = 1700000200
        };
        all.dataBuildedRooms.buildedRooms.Add(1);
        all.dataBuildedRooms.buildedRooms.Add(0);
        all.dataMood = new DataMood { MoodLevel = 0.5f, TicksOnThisLevel = 7 };
        all.scavengingData.BoughtUnlockedAssignSlots = 1;
        all.dataLootboxes.ids.Add("daily");
        all.dataLootboxes.values.Add(2);
        all.dataTutorial = new DataTutorial { tutorial = "intro", step = 3 };
        all.dataSpawn = new DataSpawn { exitGameTime = 1700000300, freeQueueSlots = 2, spawnTimeInterval = 600f };
        all.allQuestsProgress.m_questHighestFinished.Add(1);
        all.allQuestsProgress.m_questCurrentProgress.Add(4);
        all.allQuestsProgress.m_questStartedDate.Add(new DateTime(2024, 3, 15, 18, 30, 0, DateTimeKind.Utc));
        all.dataTrashSearch = new DataTrashSearch
        {
            trashCanId = "can_1", timeLeft = 90f, leavingGameTime = 1700000300,
            leavingGameDate = new DateTime(2024, 3, 15, 19, 30, 0, DateTimeKind.Local)
        };
        all.dataResources = new DataResources { resources = new[] { "bolts" }, values = new[] { 1.5f } };
        return all;
    }

    public static ManagerSaveLoad.DataAll Full()
    {
        var all = Small();
        // A name shared by reference between two records, and non-ASCII names.
        string sharedName = "Zoë 🐀 Ünïcode";
        var third = Hobo(1203, People.Gender.female, sharedName);
        third.inStreet = true;
        third.wannaQuit = true;
        third.slot.currentCyclicData = null;
        third.slot.foundItems.Add(Item(My_Enums.ItemType.jacket, sharedName, My_Enums.ItemRarity.legendary, "jacket_9", "FFAA00", 9));
        third.slot.foundItems.Add(null);
        for (int i = 0; i < 5; i++) third.slot.allInfo.Add(new Tuple<float, bool, string>(i * 1.25f, i % 2 == 0, i % 2 == 0 ? "tick" : null));
        third.slot.currentCyclicData = new Tuple<int, List<float>, float, float>(2, new List<float>(new[] { 1f, 2.5f }), -3.75f, float.MaxValue);
        third.itemsWear = new DataItem[300];
        third.itemsWear[1] = Item(My_Enums.ItemType.trousers, "jeans", My_Enums.ItemRarity.rare, "trousers_2", "3366FF", 2);
        third.itemsWear[299] = third.itemsWear[1];
        third.learn = new Dictionary<People.Stats, float>();
        third.learn.Add(People.Stats.street, 0.125f);
        third.learn.Remove(People.Stats.street);
        third.stats = new Dictionary<People.Stats, int>();
        for (int i = 0; i < 5; i++) third.stats.Add(AllStats[i], int.MaxValue - i);
        third.startedEarningExpAt = long.MinValue;
        third.pillUsedTime = long.MaxValue;
        third.hpCurrent = -0f;
        third.humanGeneticsList = new List<int>();
        third.humanMainList = new List<int>(new[] { 1, 2, 3 });
        third.humanMainList.Capacity = 10;
        all.dataAllHumans.Add(third);

        var fourth = Hobo(1204, People.Gender.male, new string('x', 200));
        fourth.itemsWear = null;
        fourth.slot = null;
        fourth.humanGeneticsList = null;
        all.dataAllHumans.Add(fourth);

        all.dataAllRooms.Add(new DataRoom { gameObjectInstanceID = 503, lvl = 3, size = 3, people = null });
        all.dataMap = Map(4, 6);
        all.dataMap.map[3, 5] = new DataMap.mapspace { room = 503, roomType = Rooms.Room.destilery_0 };

        all.DataBackQueue.people = new[] { 1203, -1, int.MinValue };
        all.dataOutside.people = new[] { 1203 };
        all.dataElectiricty.roomsOfIDs.Add(502);

        var hats = new List<DataItem>();
        hats.Add(Item(My_Enums.ItemType.hat, "beanie", My_Enums.ItemRarity.uncommon, "hat_3", "00FF00", 3));
        all.dataItems.tabsWithSelectedSlots.Add(hats);
        all.dataItems.tabsWithSelectedSlots.Add(new List<DataItem>());
        all.dataItems.tabsWithSelectedSlots.Add(new List<DataItem>());
        var locked = new List<DataLocked>();
        locked.Add(new DataLocked { adsVatched = 1, priceValue = 200, priceType = Money.Prices.cans });
        locked.Add(new DataLocked { adsVatched = 0, priceValue = 5, priceType = Money.Prices.tokens });
        all.dataItems.tabsWithLockedSlots.Add(locked);
        all.dataItems.tabsWithLockedSlots.Add(new List<DataLocked>());
        all.dataItems.tabsWithLockedSlots.Add(null);
        for (int i = 0; i < 3; i++) all.dataItems.tabsWithEmptySlots.Add(11 - i);

        all.dataEventsAlcohol.humansOnParty.Add(1201);
        all.dataEventsAlcohol.humansPillUsed.Add(1202);
        var fires = new List<DataEventTabaco.DataFire>();
        fires.Add(new DataEventTabaco.DataFire { humanID = -1, fireLifeTime = 5f, initFireLifeTime = 8f });
        fires.Add(new DataEventTabaco.DataFire { humanID = 1201, fireLifeTime = 0.5f, initFireLifeTime = 8f });
        all.dataEventTabaco.roomsInFire.Add(501, new DataEventTabaco.DataFirePlaces { isFire = true, waitForFireTimeSec = 30f, fireInRoom = fires });
        all.dataEventTabaco.roomsInFire.Add(502, null);
        all.dataEventTabaco.roomsInFire.Add(503, new DataEventTabaco.DataFirePlaces { fireInRoom = new List<DataEventTabaco.DataFire>() });
        all.dataEventTabaco.lastUpdateTime = 1700000400;

        for (int g = 0; g < 2; g++)
        {
            string id = g == 0 ? "tokens" : "single_can";
            var group = new ShopGroupSlotData { id = id, drawTime = 1700000000 + g, slots = new List<ShopSlotData>() };
            for (int s = 0; s < 5; s++) group.slots.Add(new ShopSlotData { id = id + "_" + s, limit = s, appliedTokens = 0 });
            all.dataShop.slotsIds.Add(id);
            all.dataShop.slots.Add(group);
        }
        all.dataPanelItems.items.Add(Item(My_Enums.ItemType.hat, "top hat", My_Enums.ItemRarity.epic, "hat_7", "AA00FF", 7));
        all.dataPanelItems.items.Add(all.dataPanelItems.items[0]);
        all.dataPanelItems.itemsNotificationUI = true;
        all.dataTutorial = new DataTutorial { tutorial = null, step = int.MaxValue };
        all.allQuestsProgress.QuestWaitingForReceiveReward = 2;
        all.allQuestsProgress.m_questStartedDate.Add(new DateTime(2023, 12, 31, 23, 59, 59, DateTimeKind.Local));
        all.allQuestsProgress.m_questStartedDate.Add(new DateTime(1, 1, 1));
        all.dataResources = new DataResources
        {
            resources = new[] { "bolts", null, "bolts", "ключ" },
            values = new[] { 1.5f, float.Epsilon, -0.1f, 1e30f }
        };
        all.dataResources.resources[2] = all.dataResources.resources[0];
        all.dataShelterAttack.FighterStatsList.Add(new DataShelterAttack.DataFighterStats
        {
            Id = FighterType.Rat2, Type = EnemyType.Animal, Hp = 12f, MaxHp = 20f, Dmg = 3.5f, AttackInterval = 1.25f, VersusHoboCount = 2
        });
        all.dataShelterAttack.FighterStatsList.Add(new DataShelterAttack.DataFighterStats
        {
            Id = FighterType.Hobo, Type = EnemyType.Hobo, Hp = 0f, MaxHp = 50f, Dmg = 1f, AttackInterval = 2f, VersusHoboCount = 0
        });
        return all;
    }

    // The small save with its dictionaries filled in no sorted order and null texts where the
    // game's records keep a null: a read and a write give these bytes back.
    public static ManagerSaveLoad.DataAll KeyOrder()
    {
        var all = Small();
        var first = all.dataAllHumans[0];
        first.stats = new Dictionary<People.Stats, int>();
        foreach (var stat in new[] { People.Stats.street, People.Stats.scrap, People.Stats.storage, People.Stats.alcohol, People.Stats.tabaco })
            first.stats.Add(stat, (int)stat + 2);
        first.stats.Add(People.Stats.none, 0);
        first.itemsWear[0].slotStats = new Dictionary<People.Stats, int>();
        first.itemsWear[0].slotStats.Add(People.Stats.tabaco, 2);
        first.itemsWear[0].slotStats.Add(People.Stats.scrap, 1);
        var second = all.dataAllHumans[1];
        second.humanName = null;
        second.learn = new Dictionary<People.Stats, float>();
        second.learn.Add(People.Stats.storage, 0.5f);
        second.learn.Add(People.Stats.alcohol, 0.25f);
        all.dataLootboxes.ids.Add(null);
        all.dataLootboxes.values.Add(0);
        // An item with its three texts null, worn and in the loot.
        second.itemsWear[2] = Item(My_Enums.ItemType.trousers, null, My_Enums.ItemRarity.rare, null, null, 2);
        all.dataPanelItems.items.Add(second.itemsWear[2]);
        all.dataShop.slotsIds.Add(null);
        var weekly = new List<ShopSlotData>();
        weekly.Add(new ShopSlotData { id = null, limit = 1, appliedTokens = 2 });
        weekly.Add(new ShopSlotData { id = "weekly_0", limit = 0, appliedTokens = 0 });
        all.dataShop.slots.Add(new ShopGroupSlotData { id = "weekly", drawTime = 1700000400, slots = weekly });
        all.dataShop.slotsIds.Add("daily");
        all.dataShop.slots.Add(new ShopGroupSlotData { id = null, drawTime = 1700000500, slots = new List<ShopSlotData>() });
        return all;
    }

    // A root of the platform's own library: the game's library is first
    // needed inside a key-value pair, so its record stands right before it.
    public static Dictionary<People.Stats, int> StatsDictionary()
    {
        return StatMap(7, 9);
    }

    // One class with two member lists: a dictionary that never held an entry
    // has three members, a filled one four. Later ones refer only to the first
    // full write of the class, so the second empty one is written in full again.
    public static List<Dictionary<People.Stats, int>> TwoMemberLists()
    {
        var maps = new List<Dictionary<People.Stats, int>>();
        maps.Add(StatMap(7, 9));
        maps.Add(new Dictionary<People.Stats, int>());
        maps.Add(StatMap(1));
        maps.Add(new Dictionary<People.Stats, int>());
        return maps;
    }

    public static AllShapes Shapes()
    {
        var ring = new Node { name = "first" };
        ring.next = new Node { name = "second", next = ring };
        var offset = Array.CreateInstance(typeof(int), new[] { 3 }, new[] { 5 });
        offset.SetValue(7, 6);
        var byName = new Dictionary<string, Point>();
        byName.Add("origin", new Point());
        byName.Add("corner", new Point { x = 3, y = -4 });
        var names = new List<string>();
        names.Add("first");
        names.Add(null);
        return new AllShapes
        {
            aBool = true, aByte = 200, aChar = 'A', aWideChar = '\u20ac', aDecimal = -12345.6789m, aDouble = Math.PI,
            aShort = -32768, anInt = -2, aLong = 1L << 40, anSByte = -128, aFloat = 0.1f,
            aTimeSpan = TimeSpan.FromMinutes(90), aUtcDate = new DateTime(2000, 1, 2, 3, 4, 5, DateTimeKind.Utc),
            anUShort = 65535, anUInt = 4000000000, anULong = ulong.MaxValue, aString = "first",
            boxedInt = 42, boxedPoint = new Point { x = 1, y = 2 }, boxedString = "first",
            objects = new object[] { "first", 2.5, null, null, new Node { name = "loose" }, (byte)1 },
            jagged = new[] { new[] { 1, 2 }, null, new int[0] },
            grid = new[,] { { 1, 2, 3 }, { 4, 5, 6 } },
            points = new[] { new Point { x = 9, y = 8 } },
            decimals = new[] { 1.5m, 0m }, chars = new[] { 'a', '\u00e9' }, bytes = new byte[] { 0, 255 },
            bools = new[] { true, false }, doubles = new[] { -0.0, 1e-300 }, longs = new[] { long.MinValue },
            spans = new[] { TimeSpan.FromTicks(-1) }, strings = new[] { "first", null, null, "z" },
            offsetArray = offset, ring = ring, names = names, byName = byName
        };
    }
}
