// The attack schedulers in the game's main scene, headless on a fixed frame step with seeded
// rolls: the chance growing, the restart after firing, the gate read at roll time, raids during
// parties only, the attack's outcomes and a saved fight resumed unseen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/AnimalFighter.h"
#include "combat/EnemyAttackManager.h"
#include "combat/Fighter.h"
#include "combat/PoliceAttackManager.h"
#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "platform/math/Random.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisBar.h"
#include "tests/combat/EnemiesInRoom.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;

class AttackSchedulerTest : public behaviourtest::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        manager = Static_Managers::ShelterAttackManager();
        gate = Static_Managers::ManagerFeaturesBlocker();
        ASSERT_TRUE(manager && gate);
        animals = manager->gameObject().GetComponent<EnemyAttackManager>();
        police = manager->gameObject().GetComponent<PoliceAttackManager>();
        ASSERT_TRUE(animals && police);
        EXPECT_EQ(manager->EnemyAttackSimulators.at(EnemyType::Animal), animals);
        EXPECT_EQ(manager->EnemyAttackSimulators.at(EnemyType::Policeman), police);
        animals->random = police->random = &random;
        // Nothing opens until a test says so.
        gate->m_ratAttacksRequiredHoboCount = gate->m_crocodileAttacksRequiredHoboCount = 1000;
        gate->m_policeAttacksRequiredHoboCount = 1000;
    }
    // Strong hobos at work in a new room on row y.
    ThisRoom& Staffed(int y, int hobos, float hp = 100) {
        ThisRoom& room = BuildRoom(Room::production_0, 1, y);
        for (int i = 0; i < hobos; ++i) {
            ThisHuman& human = QueuedHobo(-20 - static_cast<float>(i) - 2.0f * static_cast<float>(y));
            EXPECT_TRUE(room.MoveHumanHere(human, true, false));
            auto stats = human.stats();
            stats[People::Stats::street] = 5;
            human.stats(stats);
            human.hpCurrent(hp);
        }
        EXPECT_TRUE(Until([&] {
            for (ThisHuman* h : room.PeopleNotOnTheParty())
                if (!h->work) return false;
            return true;
        }, 20));
        return room;
    }
    void Tune(AttackManager& scheduler, float chance, float intervalSeconds, float increase) {
        scheduler.attackData = {chance, intervalSeconds, increase};
        scheduler.Restart();
    }
    static std::shared_ptr<FighterStats> Saved(FighterType id, EnemyType type, float hp) {
        auto stats = std::make_shared<FighterStats>();
        stats->Id = id;
        stats->Type = type;
        stats->Hp = stats->MaxHp = hp;
        stats->Dmg = 2;
        stats->AttackInterval = 2;
        stats->VersusHoboCount = 1;
        return stats;
    }

    platform::Random random{1234};
    ShelterAttackManager* manager = nullptr;
    ManagerFeaturesBlocker* gate = nullptr;
    EnemyAttackManager* animals = nullptr;
    PoliceAttackManager* police = nullptr;
};

// A first chance of 0 never fires; every failed roll adds the increase; the roll that fires sends
// rats at the lowest room and starts the timer and the chance again, so nothing comes the frame
// after the attack ends.
TEST_F(AttackSchedulerTest, TheChanceGrowsUntilAnAttackFiresAndThenStartsAgain) {
    ThisRoom& upper = Staffed(1, 2);
    ThisRoom& lower = Staffed(2, 2);
    gate->m_ratAttacksRequiredHoboCount = 4;
    Tune(*animals, 0, 1, 50);

    headless.RunFor(0.9);
    EXPECT_FLOAT_EQ(animals->CurrentChance(), 0);
    headless.RunFor(0.2);
    EXPECT_FALSE(manager->IsShelterAttacked) << "a chance of 0 never fires";
    EXPECT_FLOAT_EQ(animals->CurrentChance(), 50);
    EXPECT_LT(animals->AttackTimer, 0.2f);
    std::vector<float> chances{animals->CurrentChance()};
    ASSERT_TRUE(Until([&] {
        if (manager->IsShelterAttacked) return true;
        if (chances.back() != animals->CurrentChance()) chances.push_back(animals->CurrentChance());
        return false;
    }, 3)) << "at 100 the roll always fires";
    for (std::size_t i = 1; i < chances.size(); ++i) EXPECT_FLOAT_EQ(chances[i], chances[i - 1] + 50);
    EXPECT_TRUE(lower.IsRoomAttacked) << "animals go for the lowest room";
    EXPECT_FALSE(upper.IsRoomAttacked);
    EXPECT_FLOAT_EQ(animals->CurrentChance(), 0) << "the chance starts again";
    EXPECT_FLOAT_EQ(animals->AttackTimer, 0);
    // 4 hobos, one rat per 4 (Rat1) or 5 (Rat2): one rat, with its nest.
    EXPECT_EQ(EnemiesIn(lower).size(), 1u);
    EXPECT_NE(lower.roomCombatController->Nest(), nullptr);

    ASSERT_TRUE(Until([&] { return !manager->IsShelterAttacked; }, 60)) << "strong hobos win";
    headless.RunFor(0.5);
    EXPECT_FALSE(manager->IsShelterAttacked) << "no attack the frame after: the timer started again";
    EXPECT_LT(animals->AttackTimer, 0.6f);
}

// The gate counts the hobos at every roll: no event is needed for it to open or to close.
TEST_F(AttackSchedulerTest, TheGateIsReadAtRollTime) {
    Staffed(1, 2);
    Tune(*animals, 0, 1, 0);
    gate->m_ratAttacksRequiredHoboCount = 3;
    headless.RunFor(2);
    EXPECT_FLOAT_EQ(animals->AttackTimer, 0) << "two hobos do not open rats at 3";
    gate->m_ratAttacksRequiredHoboCount = 2;
    headless.RunFor(0.5);
    EXPECT_NEAR(animals->AttackTimer, 0.5f, 0.05f);
    gate->m_ratAttacksRequiredHoboCount = 3;
    headless.RunFor(0.5);
    EXPECT_NEAR(animals->AttackTimer, 0.5f, 0.05f) << "closed again: the timer stands";

    // Only crocodiles open: the draw takes them.
    gate->m_crocodileAttacksRequiredHoboCount = 2;
    ASSERT_TRUE(animals->FireAttackEvent());
    const ThisRoom* room = animals->GetRoomToAttack();
    ASSERT_TRUE(room);
    const auto enemies = EnemiesIn(*room);
    ASSERT_FALSE(enemies.empty());
    const FighterType kind = enemies[0]->FighterStats->Id;
    EXPECT_TRUE(kind == FighterType::Crocodile1 || kind == FighterType::Crocodile2);
}

// Raids only while a party goes on, rolled against chance x party size x draw multiplier; the
// raid goes for the highest room, focused on it, and starts the timer and multiplier again.
TEST_F(AttackSchedulerTest, PoliceComeOnlyDuringAPartyAndGoForTheTopRoom) {
    Staffed(1, 2);
    Staffed(2, 2);
    Staffed(3, 2);
    building->BuildRoom({3, 4}, {2, 2}, Room::bedroom_0, 1);
    gate->m_policeAttacksRequiredHoboCount = 6;
    Tune(*police, 0, 1, 0.5f);
    headless.RunFor(2);
    EXPECT_FLOAT_EQ(police->AttackTimer, 0) << "no party, no timer";
    EXPECT_FALSE(police->RollWins(0)) << "a party of 0 never draws the police, even at 0";

    // Alcohol past full: half the hobos go partying.
    ManagerEventsAlcohol* party = Static_Managers::ManagerEventsAlcohol();
    ASSERT_TRUE(party);
    income->currentAlcohol(1.5f * income->barAlcohol->virtualCap * income->barAlcohol->demand());
    ASSERT_TRUE(Until([&] { return party->GetCurrentPartySize() >= 2; }, 5));
    const int p = party->GetCurrentPartySize();
    police->attackData.AttackChance = 5;
    EXPECT_TRUE(police->RollWins(5 * p)) << "5 x party x 1 >= the roll";
    EXPECT_FALSE(police->RollWins(5 * p + 1));
    police->attackData.AttackChance = 0;

    // Failed rolls raise the multiplier by the increase.
    Tune(*police, 0, 0.5f, 0.5f);
    headless.RunFor(1.1);
    EXPECT_FLOAT_EQ(police->DrawNo(), 2);
    EXPECT_FALSE(manager->IsShelterAttacked);

    const auto order = Static_Managers::ManagerObjectRooms()->GetRoomsWithAliveHobosWithoutFireInOrder();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(police->GetRoomToAttack(), order.front()) << "police go for the highest room";
    EXPECT_EQ(animals->GetRoomToAttack(), order.back()) << "animals for the lowest";
    police->attackData.AttackChance = 50;  // 50 x party x 2 >= any roll
    ASSERT_TRUE(Until([&] { return manager->IsShelterAttacked; }, 1));
    EXPECT_TRUE(manager->PositionConcurrently);
    EXPECT_FLOAT_EQ(police->DrawNo(), 1);
    EXPECT_FLOAT_EQ(police->AttackTimer, 0);
    // Upstairs, or on in the next room when all its hobos were at the party.
    const ThisRoom* fought = manager->CurrentRoomCombatController->Room();
    ASSERT_TRUE(fought);
    EXPECT_TRUE(fought->IsRoomAttacked);
    for (Fighter* enemy : EnemiesIn(*fought)) EXPECT_EQ(enemy->FighterStats->Type, EnemyType::Policeman);
}

// An attack whose room cannot be positioned ends at once and cleanly: the schedulers roll again.
TEST_F(AttackSchedulerTest, AnAttackThatCannotBePlacedEndsAndTheRollsGoOn) {
    ThisRoom& room = Staffed(1, 1);
    auto attack = [&](const char* enemy) {
        AttackGameEvent::AttackGameEventData data;
        data.Room = &room.gameObject();
        data.ObjectsToSpawn.emplace_back(enemy, 2, Saved(FighterType::Rat1, EnemyType::Animal, 10));
        AttackGameEvent event(data);
        event.Dispatch();
        EXPECT_FALSE(manager->IsShelterAttacked);
        EXPECT_FALSE(manager->IsChangingRoomInProgress);
        EXPECT_FALSE(room.IsRoomAttacked);
        EXPECT_TRUE(manager->FighterStatsList.empty());
    };
    attack("Combat/Nobody");  // no such template: nobody comes
    room.PeopleNotOnTheParty()[0]->hpCurrent(0);
    attack("Combat/Rat1");  // no living defender and no other room
    gate->m_ratAttacksRequiredHoboCount = 1;
    Tune(*animals, 0, 1, 0);
    headless.RunFor(0.5);
    EXPECT_GT(animals->AttackTimer, 0.4f) << "the scheduler is not blocked";
}

// A saved fight resumes unseen with the saved enemies that still live and that the game knows,
// each as its own kind; it is fought to its end and its outcome stays.
TEST_F(AttackSchedulerTest, ASavedFightResumesUnseenWithEachEnemyAsItsOwnKind) {
    ThisRoom& room = Staffed(1, 1, 100);
    ThisHuman& hobo = *room.PeopleNotOnTheParty()[0];
    manager->ResumeSavedFight({
        Saved(FighterType::Rat1, EnemyType::Animal, 0),               // dead already
        Saved(static_cast<FighterType>(42), EnemyType::Animal, 5),    // unknown kind
        Saved(FighterType::Rat2, EnemyType::Policeman, 5),            // a type that is not the kind's
        Saved(FighterType::Rat2, EnemyType::Animal, 12),
        Saved(FighterType::Policeman1, EnemyType::Policeman, 5),      // not the animals' to resume
        Saved(FighterType::Rat1, EnemyType::Animal, 7),
    });
    EXPECT_TRUE(headless.log().ContainsError("kind 42"));
    EXPECT_TRUE(headless.log().ContainsError("kind Policeman1"));
    ASSERT_TRUE(manager->IsShelterAttacked);
    EXPECT_TRUE(manager->IsSimulated);
    const auto enemies = EnemiesIn(room);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->FighterStats->Id, FighterType::Rat2);
    EXPECT_EQ(enemies[0]->gameObject().name, "Rat2");
    EXPECT_EQ(enemies[0]->FighterStats->Hp, 12);
    EXPECT_EQ(enemies[1]->FighterStats->Id, FighterType::Rat1);
    EXPECT_EQ(enemies[1]->gameObject().name, "Rat1");

    ASSERT_TRUE(Until([&] { return !manager->IsShelterAttacked; }, 20));
    EXPECT_FALSE(manager->IsSimulated);
    EXPECT_TRUE(hobo.isAlive);
    EXPECT_LT(hobo.hpCurrent(), 100) << "the rats' blows stay";
    EXPECT_TRUE(EnemiesIn(room).empty());
}

// Upgrading the attacked room keeps its fight: the new room takes the enemies and the defenders.
TEST_F(AttackSchedulerTest, AnUpgradedRoomUnderAttackFightsOn) {
    ThisRoom& room = Staffed(1, 2);
    gate->m_ratAttacksRequiredHoboCount = 2;
    ASSERT_TRUE(animals->FireAttackEvent());
    ASSERT_TRUE(room.IsRoomAttacked);
    const std::size_t rats = EnemiesIn(room).size();
    headless.RunFor(0.5);
    ThisRoom& upgraded = building->BuildRoom({1, 2}, {1, 1}, Room::production_0, 2);
    ASSERT_NE(&upgraded, &room);
    headless.Step();
    EXPECT_TRUE(manager->IsShelterAttacked);
    EXPECT_TRUE(upgraded.IsRoomAttacked);
    EXPECT_EQ(manager->CurrentRoomCombatController.Get(), upgraded.roomCombatController.Get());
    EXPECT_EQ(EnemiesIn(upgraded).size(), rats);
    ASSERT_TRUE(Until([&] { return !manager->IsShelterAttacked; }, 60)) << "the hobos win in the new room";
    EXPECT_FALSE(upgraded.IsRoomAttacked);
}

}  // namespace
