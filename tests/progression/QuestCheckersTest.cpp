/*
 * Checks how each kind of quest turns what happens in the game into progress. Counting kinds add
 * up amounts from events such as a resource change, an opened lootbox or a defeated enemy. State
 * kinds recount the rooms or hobos of the shelter when something announces a change. Some tests
 * invoke the events directly, others let a fire, a fight or a building job raise them. Counts are
 * often set higher than a test can reach, so that the quest stays current and its raw progress can
 * be read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/AnimalFighter.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisHuman.h"
#include "hobos/Inventory.h"
#include "hobos/ThisPlacesFire.h"
#include "progression/ManagerLootboxes.h"
#include "scavenging/ThisStreet.h"
#include "scenes/MainGameCombat.h"
#include "shelter/ManagerResource.h"
#include "tests/progression/QuestScene.h"

namespace {

using questtest::QuestRow;
using questtest::QuestSceneTest;
using Room = Rooms::Room;

TEST_F(QuestSceneTest, ResourceQuestsRoundHalvesToEvenAndCountOnlyGainsOrOnlyPayments) {
    // With 1000 to reach, neither quest can finish during the test, which the final waiting count
    // of 0 confirms.
    UseQuests({QuestRow("get", 1, "GetResource", 1000, {{"resource", "scrap"}}),
               QuestRow("pay", 1, "PayResource", 1000, {{"resource", "can"}})});
    // The expected numbers are running totals, so the order of the cases matters. 12.5 rounds to
    // 12 and 13.5 to 14, which makes 26; paying 30 and then 2.5, rounded to 2, makes 32.
    const struct {
        const char* resource;
        float change;
        int got, paid;
    } cases[] = {
        {"scrap", 12.5f, 12, 0}, {"scrap", 13.5f, 26, 0}, {"scrap", -40, 26, 0},  // spending does not lower it
        {"can", -30, 26, 30},    {"can", 80, 26, 30},     {"pill", 5, 26, 30},    // another resource counts for neither
        {"can", -2.5f, 26, 32},
    };
    for (const auto& c : cases) {
        // Constructing the event is what announces it: nothing else is called before progress is
        // read.
        ResourceGameEvent news(c.resource, c.change, 0);
        EXPECT_EQ(Progress(QuestType::GetResource), c.got) << c.resource << " " << c.change;
        EXPECT_EQ(Progress(QuestType::PayResource), c.paid) << c.resource << " " << c.change;
    }
    // The resource service's own payment counts as it is made.
    Static_Managers::ManagerResource()->Add("can", -8, "test");
    // The 32 paid in the cases above and the 8 paid here.
    EXPECT_EQ(Progress(QuestType::PayResource), 40);
    EXPECT_EQ(Waiting(), 0);
}

// The pill lab, the rewards and the shop all name the resource "pill".
TEST_F(QuestSceneTest, APillQuestCountsPillsFromEverySource) {
    UseQuests({QuestRow("pills", 1, "GetResource", 3, {{"resource", "pill"}})});
    Static_Managers::ManagerResource()->Add("pill", 2, "lootbox");
    EXPECT_EQ(Progress(QuestType::GetResource), 2);
    // Announces one pill without going through the resource service, the way a source other than
    // Add would reach the quest: 2 + 1 = 3.
    ResourceGameEvent fromTheLab("pill", 1, 3);
    EXPECT_EQ(Progress(QuestType::GetResource), 3);
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(QuestSceneTest, AnOpenLootboxQuestCountsOnlyItsOwnBox) {
    // The two small boxes are opened with different flags, and both must count to reach 2; the big
    // box must leave progress at 0.
    UseQuests({QuestRow("box", 1, "OpenLootbox", 2, {{"lootboxId", "small_box"}})});
    ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
    lootboxes->OpenLootbox("big_box", false);
    EXPECT_EQ(Progress(QuestType::OpenLootbox), 0);
    lootboxes->OpenLootbox("small_box", false);
    EXPECT_EQ(Progress(QuestType::OpenLootbox), 1);
    lootboxes->OpenLootbox("small_box", true);  // as a quest reward opens it
    EXPECT_EQ(Progress(QuestType::OpenLootbox), 2);
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(QuestSceneTest, CountingCheckersAddWhatTheirHooksBring) {
    // Each case pairs a quest type and its parameters with the events to raise and the progress
    // they should give. DefeatEnemies appears twice: with an enemyId only the rat counts, without
    // one both fighters do. The scavenging case gives 25 + 10 = 35.
    const struct {
        const char* type;
        nlohmann::json params;
        std::function<void()> events;
        int expected;
    } cases[] = {
        {"OrganizeParty", nlohmann::json::object(), [] { Static_Managers::ManagerEventsAlcohol()->PartyStarted.Invoke(); }, 1},
        {"GetItems", nlohmann::json::object(),
         [] {
             Inventory::ItemAdded.Invoke();
             LootList::ItemAdded.Invoke();
         },
         2},
        {"GoScavengingTime", nlohmann::json::object(),
         [] {
             Static_Objects::s_street.Get()->HoboReturnedAfterMinutes.Invoke(25);
             Static_Objects::s_street.Get()->HoboReturnedAfterMinutes.Invoke(-3);  // a clock that went back adds nothing
             Static_Objects::s_street.Get()->HoboReturnedAfterMinutes.Invoke(10);
         },
         35},
        {"DefeatEnemies", {{"enemyId", "Rat1"}},
         [] {
             AnimalFighter::Defeated.Invoke(FighterType::Rat1);
             AnimalFighter::Defeated.Invoke(FighterType::Crocodile1);
         },
         1},
        {"DefeatEnemies", nlohmann::json::object(),
         [] {
             AnimalFighter::Defeated.Invoke(FighterType::Rat1);
             AnimalFighter::Defeated.Invoke(FighterType::Policeman2);
         },
         2},
        // A fire started is no fire put out.
        {"PutOutFire", nlohmann::json::object(), [] { Static_Managers::ManagerEventsTobacco()->FireStarted.Invoke(); }, 0},
    };
    for (const auto& c : cases) {
        // Starts again from an empty record, so no case inherits progress from another, and asks
        // for 100 so that none finishes.
        UseQuests({QuestRow("q", 1, c.type, 100, c.params)});
        // The name is dereferenced unchecked, so every type in the cases must be one that FromName
        // knows.
        const QuestType type = *QuestTypes::FromName(c.type);
        c.events();
        EXPECT_EQ(Progress(type), c.expected) << c.type << " " << c.params.dump();
    }
}

TEST_F(QuestSceneTest, AFireCountsWhenItIsPutOutNotWhenItStartsOrBurnsOutAlone) {
    UseQuests({QuestRow("fire", 1, "PutOutFire", 2)});
    ManagerEventsTabaco* fires = Static_Managers::ManagerEventsTobacco();
    ThisRoom& room = BuildRoom(Room::production_0, 3, 1);
    ASSERT_TRUE(room.roomFire);

    fires->MakeFireInRoom(room, true);
    fires->TickTime(0.01f);  // it catches
    // Proves that a fire is really burning; without it the 0 below would say nothing about fires
    // that start.
    ASSERT_TRUE(room.roomFire->Burns());
    EXPECT_EQ(Progress(QuestType::PutOutFire), 0);
    income->currentWater = 10;
    // Entries of the list can be null, so each is tested before water is poured.
    for (const auto& place : room.roomFire->fireInRoom)
        if (place) place->PourWaterOnFire();
    // Progress is read only after another tick, once the fire manager has had a step in which to
    // notice that the fire is out.
    fires->TickTime(0.01f);
    EXPECT_FALSE(fires->IsInFire(room));
    EXPECT_EQ(Progress(QuestType::PutOutFire), 1);

    // Lets the poured water run its course before the same room is lit again, so that the second
    // fire is left to burn unfought.
    headless.StepFrames(120);  // the water falls
    fires->MakeFireInRoom(room, true);
    fires->TickTime(0.01f);
    fires->TickTime(1e6f);  // nobody fights it: it burns down, and is over at the next step
    fires->TickTime(0.01f);
    EXPECT_FALSE(fires->IsInFire(room));
    // Still 1: the fire is over in both halves of the test, but only the first was put out by
    // water.
    EXPECT_EQ(Progress(QuestType::PutOutFire), 1);
}

TEST_F(QuestSceneTest, RatsKilledInARealFightCountForTheirQuest) {
    // Names the same enemy and the same number as the attack below, so every rat has to fall, and
    // be counted, for the quest to finish.
    UseQuests({QuestRow("rats", 1, "DefeatEnemies", 2, {{"enemyId", "Rat2"}})});
    ThisRoom& room = building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    for (int i = 0; i < 2; ++i) {
        ThisHuman* hobo = queue->AddNewToQueue();
        ASSERT_TRUE(hobo);
        ASSERT_TRUE(room.MoveHumanHere(*hobo, true, false));
        // Plenty of health, so that the hobos outlast the fight and the rats are the ones
        // defeated.
        hobo->hpCurrent(1000);
    }
    headless.RunFor(4);
    ASSERT_TRUE(MainGameCombat::StartAttack("Rat2", 2));
    // The defeats have to come out of the running scene; unlike the counting test, nothing here
    // invokes the event by hand.
    headless.RunFor(90);
    EXPECT_EQ(Progress(QuestType::DefeatEnemies), 2);
    EXPECT_EQ(Waiting(), 1);
}

// Build sums the sizes of its kind's rooms standing now; a room merged away is not counted twice.
TEST_F(QuestSceneTest, BuildCountsTheSizeOfItsKindAndNeverGoesDown) {
    // No more than three bedrooms are built, so a count of 5 keeps the quest unfinished
    // throughout.
    UseQuests({QuestRow("beds", 1, "Build", 5, {{"buildingType", "bedroom_0"}})});
    BuildRoom(Room::bedroom_0, 3, 1);
    EXPECT_EQ(Progress(QuestType::Build), 1);
    BuildRoom(Room::production_0, 3, 2);
    EXPECT_EQ(Progress(QuestType::Build), 1) << "another kind";
    BuildRoom(Room::bedroom_0, 5, 1);  // merges with its neighbour into one of size 2
    // Gives the merge a step to settle before the recount is read: 1 + 1 must give 2, not 3 with
    // the old room still included.
    headless.Step();
    EXPECT_EQ(Progress(QuestType::Build), 2);
    ThisRoom& second = BuildRoom(Room::bedroom_0, 3, 3);
    EXPECT_EQ(Progress(QuestType::Build), 3);
    // The reference is dead from here on. The standing rooms now sum to 2, yet progress must stay
    // at the 3 it had reached.
    building->DestroyRoom(second);
    headless.Step();
    EXPECT_EQ(Progress(QuestType::Build), 3);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(QuestSceneTest, StateCheckersRecountTheSheltersHobos) {
    // Four quests of different kinds run side by side, each on its own chain, and all of them are
    // finished by the end, hence the 4 waiting.
    UseQuests({QuestRow("have", 1, "HaveHobos", 2), QuestRow("assign", 1, "AssignHobos", 2, {{"buildingType", "production_0"}}),
               QuestRow("level", 1, "HobosLevelUp", 1, {{"level", 3}}), QuestRow("dress", 1, "DressHobosUp", 2)});
    ThisRoom& yard = BuildRoom(Room::production_0, 3, 1);
    ThisHuman* first = queue->AddNewToQueue();
    ThisHuman* second = queue->AddNewToQueue();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Progress(QuestType::HaveHobos), 0) << "the entrance queue is not the shelter";
    // Assigning takes the hobo into the shelter and gives it a job in the yard, so one call moves
    // two quests.
    yard.AssignHuman(*first);
    EXPECT_EQ(Progress(QuestType::HaveHobos), 1);
    EXPECT_EQ(Progress(QuestType::AssignHobos), 1);
    yard.AssignHuman(*second);
    EXPECT_EQ(Progress(QuestType::HaveHobos), 2);
    EXPECT_EQ(Progress(QuestType::AssignHobos), 2);

    // The level is written directly, so the event must be invoked by hand to cause the recount.
    // Level 2 is short of the 3 asked for, and the hobo counts once it has 3.
    first->Level = 2;
    Static_Managers::ExpManager()->HoboLevelUp.Invoke();
    EXPECT_EQ(Progress(QuestType::HobosLevelUp), 0);
    first->Level = 3;
    Static_Managers::ExpManager()->HoboLevelUp.Invoke();
    EXPECT_EQ(Progress(QuestType::HobosLevelUp), 1);

    ThisHuman::ItemsWear worn{};
    // Value-initialised, so slots not filled below hold null.
    worn[0] = WornItem(My_Enums::ItemType::hat, 0);
    worn[1] = std::make_shared<DataItem>();  // an empty slot record is no item
    first->itemsWear(worn);
    Inventory::ItemEquipped.Invoke();
    // One hobo wears something and counts once; the empty record in its second slot adds nothing.
    EXPECT_EQ(Progress(QuestType::DressHobosUp), 1);
    second->itemsWear({WornItem(My_Enums::ItemType::hat, 0), nullptr, nullptr});
    Inventory::ItemEquipped.Invoke();
    EXPECT_EQ(Progress(QuestType::DressHobosUp), 2);
    EXPECT_EQ(Waiting(), 4);
}

}  // namespace
