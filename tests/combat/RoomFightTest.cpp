#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/AnimalFighter.h"
#include "combat/AttackGameEvent.h"
#include "combat/CombatGroup.h"
#include "combat/CombatPlace.h"
#include "combat/HoboFighter.h"
#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "tests/combat/EnemiesInRoom.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;
using platform::GameObject;

class RoomFightTest : public behaviourtest::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        manager = Static_Managers::ShelterAttackManager();
        ASSERT_NE(manager, nullptr);
    }

    // A room of the kind with hobos working in it, each with the hit points and street stat.
    ThisRoom& RoomWith(int hobos, int size, int y, float hp = 100, int street = 3) {
        ThisRoom* room = &BuildRoom(Room::production_0, 1, y);
        if (size == 2) room = &building->BuildRoom({3, 4}, {y, y}, Room::production_0, 1);
        for (int i = 0; i < hobos; ++i) {
            ThisHuman& human = QueuedHobo(-20 - static_cast<float>(i));
            EXPECT_TRUE(room->MoveHumanHere(human, true, false));
            auto stats = human.stats();
            stats[People::Stats::street] = street;
            human.stats(stats);
            human.hpCurrent(hp);
        }
        EXPECT_TRUE(Until([&] { return Defenders(*room).size() == static_cast<std::size_t>(hobos); }, 2));
        EXPECT_TRUE(Until([&] {
            for (ThisHuman* h : room->PeopleNotOnTheParty())
                if (!h->work) return false;
            return true;
        }, 3));
        return *room;
    }
    static std::vector<ThisHuman*> Defenders(const ThisRoom& room) { return room.PeopleNotOnTheParty(); }

    // Rats of the kind's row with the hit points and damage, sent at the room.
    void Attack(ThisRoom& room, int rats, bool simulated, float hp = 10, float dmg = 5) {
        auto stats = std::make_shared<FighterStats>(manager->FighterStatsTemplateDictionary.at(FighterType::Rat1));
        stats->Hp = stats->MaxHp = hp;
        stats->Dmg = dmg;
        AttackGameEvent::AttackGameEventData data;
        data.Room = &room.gameObject();
        data.ObjectsToSpawn.emplace_back("Combat/Rat1", rats, stats);
        data.NotificationId = "rat";
        data.NestObject = "Combat/RatNest";
        data.IsSimulated = simulated;
        AttackGameEvent attack(data);
        attack.Dispatch();
    }
    static Fighter* FighterOf(ThisHuman* human) { return human->gameObject().GetComponent<HoboFighter>(); }
    bool AttackOver(double seconds) { return Until([&] { return !manager->IsShelterAttacked; }, seconds); }

    ShelterAttackManager* manager = nullptr;
};

// Who stands where, and faces whom, right after a fight is placed: the smaller side first (the
// defenders on a tie), one fighter a place in turn, the other side over the places in use.
TEST_F(RoomFightTest, DefendersAndEnemiesAreSpreadOverTheRoomsPlaces) {
    struct Expect {
        int place;
        std::vector<int> allies, enemies;  // indexes of defenders and of enemies standing there
    };
    struct Pair {
        bool ally;
        int who, opponent;
    };
    struct Case {
        int defenders, rats, size;
        std::vector<Expect> places;
        std::vector<Pair> opponents;
    };
    const Case cases[] = {
        {2, 3, 1, {{0, {0}, {0, 2}}, {1, {1}, {1}}}, {{true, 0, 2}, {true, 1, 1}, {false, 0, 0}, {false, 1, 1}, {false, 2, 0}}},
        {3, 2, 2, {{0, {0, 2}, {0}}, {1, {1}, {1}}, {2, {}, {}}}, {{true, 0, 0}, {true, 1, 1}, {true, 2, 0}, {false, 0, 2}, {false, 1, 1}}},
        {2, 2, 1, {{0, {0}, {0}}, {1, {1}, {1}}}, {{true, 0, 0}, {true, 1, 1}, {false, 0, 0}, {false, 1, 1}}},
        {3, 3, 2, {{0, {0}, {0}}, {1, {1}, {1}}, {2, {2}, {2}}, {3, {}, {}}}, {{true, 2, 2}, {false, 2, 2}}},
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.defenders) + " defenders against " + std::to_string(c.rats) + " rats");
        ThisRoom& room = RoomWith(c.defenders, c.size, row);
        row += 1;
        Attack(room, c.rats, false);
        const std::vector<ThisHuman*> hobos = Defenders(room);
        const std::vector<Fighter*> rats = EnemiesIn(room);
        ASSERT_EQ(rats.size(), static_cast<std::size_t>(c.rats));
        const auto places = room.roomCombatController->gameObject().GetComponentsInChildren<CombatPlace>();
        for (const Expect& e : c.places) {
            std::vector<Fighter*> allies, enemies;
            for (int i : e.allies) allies.push_back(FighterOf(hobos[static_cast<std::size_t>(i)]));
            for (int i : e.enemies) enemies.push_back(rats[static_cast<std::size_t>(i)]);
            EXPECT_EQ(places[static_cast<std::size_t>(e.place)]->Group(SlotGroup::AllyGroup)->Fighters(), allies)
                << "place " << e.place;
            EXPECT_EQ(places[static_cast<std::size_t>(e.place)]->Group(SlotGroup::EnemyGroup)->Fighters(), enemies)
                << "place " << e.place;
        }
        for (const Pair& p : c.opponents) {
            Fighter* who = p.ally ? FighterOf(hobos[static_cast<std::size_t>(p.who)]) : rats[static_cast<std::size_t>(p.who)];
            Fighter* expected =
                p.ally ? rats[static_cast<std::size_t>(p.opponent)] : FighterOf(hobos[static_cast<std::size_t>(p.opponent)]);
            EXPECT_EQ(who->Opponent.Get(), expected) << (p.ally ? "defender " : "rat ") << p.who;
        }
        for (ThisHuman* h : hobos) EXPECT_TRUE(h->IsAttacked);
        EXPECT_TRUE(room.IsRoomAttacked);
        EXPECT_EQ(manager->FighterStatsList.size(), static_cast<std::size_t>(c.rats));
        // The next case starts from a quiet shelter.
        manager->IsChangingRoomInProgress = false;
        manager->HandleWinningFighters(EnemyType::Hobo);
        ASSERT_FALSE(manager->IsShelterAttacked);
        headless.StepFrames(2);
    }
}

// The hobos kill one rat, take on the next, and the winners of one place go on to the next place.
TEST_F(RoomFightTest, HobosKillRetargetMoveOnAndGoBackToWork) {
    ThisRoom& room = RoomWith(3, 2, 1, 100, 4);
    Attack(room, 2, true, 10, 5);
    const std::vector<Fighter*> rats = EnemiesIn(room);
    const std::vector<ThisHuman*> hobos = Defenders(room);
    ASSERT_EQ(rats.size(), 2u);
    ASSERT_TRUE(AttackOver(10));
    for (const Fighter* rat : rats) EXPECT_FALSE(rat->IsAlive());
    for (ThisHuman* h : hobos) {
        EXPECT_TRUE(h->isAlive);
        EXPECT_FALSE(h->IsAttacked);
        EXPECT_GT(h->hpCurrent(), 0);
    }
    EXPECT_FALSE(room.IsRoomAttacked);
    EXPECT_TRUE(manager->FighterStatsList.empty());
    EXPECT_FALSE(manager->IsSimulated);
    EXPECT_FALSE(manager->IsChangingRoomInProgress);
    // Dead rats are removed.
    headless.RunFor(3);
    EXPECT_TRUE(room.roomCombatController->GetAliveEnemiesFromCurrentRoom().empty());
    EXPECT_FALSE(headless.log().ContainsError(""));
}

// A rat killed by another hand is no one's target any more: the fight neither waits on it nor
// hits it again, and its death runs once.
TEST_F(RoomFightTest, ARatKilledByAnotherIsSkippedAndDiesOnce) {
    ThisRoom& room = RoomWith(1, 1, 1, 100, 4);
    Attack(room, 2, true, 10, 5);
    const std::vector<Fighter*> rats = EnemiesIn(room);
    ASSERT_EQ(rats.size(), 2u);
    Fighter* hobo = FighterOf(Defenders(room)[0]);
    rats[0]->TakeDamage(100);  // dead, but still standing in its slot
    ASSERT_FALSE(rats[0]->IsAlive());
    rats[0]->TakeDamage(100);
    EXPECT_EQ(rats[0]->FighterStats->Hp, 0);
    ASSERT_TRUE(AttackOver(10));
    EXPECT_FALSE(rats[1]->IsAlive());
    EXPECT_TRUE(Defenders(room)[0]->isAlive);
    EXPECT_EQ(hobo->Opponent.Get(), nullptr);
    EXPECT_FALSE(headless.log().ContainsError(""));
}

// Rats that win a room go on to the lowest room with living hobos; when none is left the attack
// ends and the rats leave.
TEST_F(RoomFightTest, WinningRatsMoveToTheNextRoomUntilNoneIsLeft) {
    ThisRoom& upper = RoomWith(1, 1, 1, 5, 1);
    ThisRoom& lower = RoomWith(1, 1, 2, 5, 1);
    Attack(upper, 1, true, 1000, 50);
    ASSERT_TRUE(Until([&] { return lower.IsRoomAttacked || !manager->IsShelterAttacked; }, 5));
    EXPECT_FALSE(Defenders(upper)[0]->isAlive);
    ASSERT_TRUE(AttackOver(10));
    EXPECT_FALSE(Defenders(lower)[0]->isAlive);
    EXPECT_FALSE(upper.IsRoomAttacked);
    EXPECT_FALSE(lower.IsRoomAttacked);
    headless.StepFrames(3);
    EXPECT_TRUE(lower.roomCombatController->GetAliveEnemiesFromCurrentRoom().empty());
    EXPECT_FALSE(headless.log().ContainsError("No place to die"));
}

// The last living defender walks out while a dead one stays: the room is lost and the fight
// goes after him instead of failing.
TEST_F(RoomFightTest, ARoomLeftWithOnlyTheDeadIsLostAndTheFightGoesOn) {
    ThisRoom& room = RoomWith(2, 1, 1);
    ThisRoom& other = RoomWith(0, 1, 2);
    std::vector<ThisHuman*> hobos = Defenders(room);
    hobos[1]->hpCurrent(0);  // dies in his place
    ASSERT_FALSE(hobos[1]->isAlive);
    Attack(room, 1, false);
    ASSERT_TRUE(room.IsRoomAttacked);
    ASSERT_TRUE(other.MoveHumanHere(*hobos[0], false, false));
    EXPECT_FALSE(room.IsRoomAttacked);
    EXPECT_TRUE(other.IsRoomAttacked);
    EXPECT_TRUE(manager->IsShelterAttacked);
    EXPECT_EQ(manager->CurrentRoomCombatController.Get(), other.roomCombatController.Get());
    EXPECT_TRUE(hobos[0]->IsAttacked);
    EXPECT_FALSE(headless.log().ContainsError(""));
}

// The last defender leaves after the rats are all dead: nothing is left to hand on, so the
// attack ends.
TEST_F(RoomFightTest, AHandOffWithNoLivingEnemyEndsTheAttack) {
    ThisRoom& room = RoomWith(1, 1, 1);
    ThisRoom& other = RoomWith(0, 1, 2);
    Attack(room, 1, false);
    Fighter* rat = EnemiesIn(room)[0];
    ASSERT_TRUE(Until([&] { return rat->IsReadyToFight; }, 10));
    rat->TakeDamage(100);  // killed outside the blows: no one has handled it yet
    ASSERT_TRUE(other.MoveHumanHere(*Defenders(room)[0], false, false));
    EXPECT_FALSE(manager->IsShelterAttacked);
    EXPECT_FALSE(room.IsRoomAttacked);
    EXPECT_FALSE(other.IsRoomAttacked);
    EXPECT_FALSE(manager->IsChangingRoomInProgress);
}

// A dead hobo hit again does not die again (his place would sink, or he would have none).
TEST_F(RoomFightTest, ADeadHoboHitAgainDiesOnce) {
    ThisRoom& room = RoomWith(1, 1, 1, 5, 1);
    ThisHuman& human = *Defenders(room)[0];
    Attack(room, 1, false);
    Fighter* hobo = FighterOf(&human);
    hobo->TakeDamage(10);
    ASSERT_FALSE(human.isAlive);
    const float placeY = human.workDestination->transform().GetPosition().y;
    hobo->TakeDamage(10);
    EXPECT_EQ(human.workDestination->transform().GetPosition().y, placeY);
    EXPECT_FALSE(headless.log().ContainsError(""));
}

// A saved fight the game cannot fight is dropped with a line saying so.
TEST_F(RoomFightTest, ASavedFightWithBadEnemiesIsDropped) {
    auto bad = std::make_shared<FighterStats>();
    bad->Id = FighterType::Rat1;
    bad->Type = EnemyType::Animal;
    bad->Hp = 5;
    bad->AttackInterval = 0;
    manager->ResumeSavedFight({bad});
    EXPECT_TRUE(headless.log().ContainsError("cannot fight"));
    auto misfit = std::make_shared<FighterStats>(*bad);
    misfit->AttackInterval = 2;
    misfit->Id = FighterType::Policeman1;  // a policeman saved as an animal
    headless.log().Clear();
    manager->ResumeSavedFight({misfit});
    EXPECT_TRUE(headless.log().ContainsError("Policeman1 cannot fight"));
    EXPECT_FALSE(manager->IsShelterAttacked);
}

}  // namespace
