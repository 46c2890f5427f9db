/*
 * Plays whole fights in the main scene and checks who is attacked, who survives and whether the
 * survivors return to work. Each test builds two rooms, staffs them with hobos of very unequal
 * strength so that the outcome is settled beforehand, then starts an attack and waits for one
 * stage after another. The waits run the scene until a condition holds or a time limit passes, and
 * a missed limit ends the test. The ShelterAttackManager found in SetUp is the shared state: its
 * IsShelterAttacked flag marks the beginning and end of each fight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/AnimalFighter.h"
#include "combat/EnemyAttackManager.h"
#include "combat/Fighter.h"
#include "combat/PoliceAttackManager.h"
#include "combat/HoboFighter.h"
#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/anim/Animator.h"
#include "scenes/MainGameCombat.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's main scene in a real window: rats come into the lowest room, fight its hobo, win and
// go on to the next room, where two hobos beat them and go back to work.
class CombatWindowTest : public testsupport::MainSceneWindowTest {
protected:
    // The base class may skip the test, but that does not leave this function, hence the early
    // return before anything from the scene is used.
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(camera && building && humans && queue);
        attack = Static_Managers::ShelterAttackManager();
        ASSERT_NE(attack, nullptr);
    }
    // Plays frame by frame until the condition holds or the time runs out. The condition is tested
    // before each frame and once more at the end, so one that already holds costs no frame and one
    // met by the last frame still counts. It is called many times and should only read state.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60.0) Play(1.0 / 60.0);
        return done();
    }
    // Centres the main camera on the object and keeps the camera's own z, so the zoom stays as it
    // was.
    void Look(const GameObject& o) {
        camera->ChangeToMainCM();
        const Vector3 at = o.transform().GetPosition();
        camera->cameraMainCM->transform().SetPosition({at.x, at.y, camera->cameraMainCM->transform().GetPosition().z});
    }
    // Hobos from the entrance queue, put to work in the room with the hit points and street stat.
    std::vector<ThisHuman*> Staff(ThisRoom& room, int count, float hp, int street) {
        // Each pass takes the front of the queue, so it relies on MoveHumanHere having taken the
        // previous hobo out. A failed move is reported with EXPECT because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        std::vector<ThisHuman*> staff;
        for (int i = 0; i < count; ++i) {
            if (humans->humansInQueue().empty()) queue->AddNewToQueue();
            ThisHuman* h = humans->humansInQueue().front()->GetComponent<ThisHuman>();
            h->gameObject().GetComponent<ThisHumanBody>()->InitRandomBody();
            EXPECT_TRUE(room.MoveHumanHere(*h, true, false));
            // The stats are edited in a copy and handed back through the setter; changing the copy
            // alone would leave the hobo as he was.
            auto stats = h->stats();
            stats[People::Stats::street] = street;
            h->stats(stats);
            h->hpCurrent(hp);
            staff.push_back(h);
        }
        return staff;
    }
    // The pointers are gathered once, while the rats belong to this room, and the tests go on
    // using them to follow the same rats into the next room.
    std::vector<AnimalFighter*> Rats(const ThisRoom& room) {
        std::vector<AnimalFighter*> out;
        for (const auto& e : room.roomCombatController->GetAliveEnemiesFromCurrentRoom())
            out.push_back(e->GetComponent<AnimalFighter>());
        return out;
    }

    ShelterAttackManager* attack = nullptr;
};

TEST_F(CombatWindowTest, RatsWinTheLowestRoomMoveUpAndLoseToItsHobosWhoGoBackToWork) {
    ThisRoom& upper = BuildRoom(Room::production_0, 1, 1);
    ThisRoom& lower = BuildRoom(Room::production_1, 1, 2);
    // Two hobos with 100 hit points and street 5 wait upstairs, against a single one with 6 hit
    // points and street 1 below. This gap is what makes the rats win first and lose later.
    const std::vector<ThisHuman*> defenders = Staff(upper, 2, 100, 5);
    const std::vector<ThisHuman*> victim = Staff(lower, 1, 6, 1);
    // Everyone must be at work before the attack, or the later wait for work would not show a
    // return to it.
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->work && defenders[1]->work && victim[0]->work; }, 5));
    Look(lower.gameObject());
    Play(0.5);

    ASSERT_TRUE(MainGameCombat::StartAttack("Rat1", 2)) << "the debug command starts an attack";
    EXPECT_TRUE(lower.IsRoomAttacked) << "animals go for the lowest room";
    // The rats are already listed in the room while still inactive, so their number can be checked
    // before the first one comes out.
    const std::vector<AnimalFighter*> rats = Rats(lower);
    ASSERT_EQ(rats.size(), 2u);
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->gameObject().IsActiveSelf(); }, 3)) << "a rat comes out of its nest";
    Play(0.3);
    Save("combat-rats-come-out.png");
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->IsReadyToFight && rats[1]->IsReadyToFight; }, 8))
        << "the rats walk to their slots";
    // The victim started with 6 hit points, so anything lower means that a blow has landed.
    ASSERT_TRUE(PlayUntil([&] { return victim[0]->hpCurrent() < 6; }, 10)) << "the rats strike";
    Save("combat-first-room.png");
    ASSERT_TRUE(PlayUntil([&] { return upper.IsRoomAttacked; }, 30)) << "the rats win and move on";
    EXPECT_FALSE(victim[0]->isAlive);
    EXPECT_FALSE(lower.IsRoomAttacked);
    Look(upper.gameObject());
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->IsAttacked && rats[0]->IsReadyToFight; }, 15));
    // Hit points below the maximum show that the defenders strike back; the screenshot needs a
    // fight under way.
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->FighterStats->Hp < rats[0]->FighterStats->MaxHp; }, 15));
    Play(0.3);
    Save("combat-second-room.png");
    // The flag falls when the whole attack is over, not when one room is lost: it has to stay up
    // while the rats change rooms.
    ASSERT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked; }, 60)) << "the hobos win";
    for (const ThisHuman* h : defenders) {
        EXPECT_TRUE(h->isAlive);
        EXPECT_FALSE(h->IsAttacked);
    }
    Play(1.5);
    Save("combat-won.png");
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->work && defenders[1]->work; }, 10)) << "back to work";
    Save("combat-back-to-work.png");
    EXPECT_TRUE(upper.roomCombatController->GetAliveEnemiesFromCurrentRoom().empty());
}

// The schedulers on the player's road: with enough hobos rats come on their own to the lowest
// room, win it and lose upstairs; during a party the police come into the top room; a saved
// fight resumes unseen and its outcome stays.
TEST_F(CombatWindowTest, ScheduledRatsAndAPoliceRaidDuringAParty) {
    ManagerFeaturesBlocker* gate = Static_Managers::ManagerFeaturesBlocker();
    auto* animals = attack->gameObject().GetComponent<EnemyAttackManager>();
    auto* police = attack->gameObject().GetComponent<PoliceAttackManager>();
    ASSERT_TRUE(gate && animals && police);
    // A required count of 1000, far above the few hobos here, keeps the schedulers shut while the
    // rooms are built and staffed. Each part of the test then opens only the one it needs.
    gate->m_ratAttacksRequiredHoboCount = gate->m_crocodileAttacksRequiredHoboCount = 1000;
    gate->m_policeAttacksRequiredHoboCount = 1000;
    ThisRoom& upper = BuildRoom(Room::production_0, 1, 1);
    ThisRoom& lower = BuildRoom(Room::production_1, 1, 2);
    building->BuildRoom({3, 4}, {1, 1}, Room::bedroom_0, 1);
    const std::vector<ThisHuman*> defenders = Staff(upper, 2, 100, 5);
    const std::vector<ThisHuman*> victim = Staff(lower, 1, 6, 1);
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->work && defenders[1]->work && victim[0]->work; }, 5));
    Look(lower.gameObject());

    // Three hobos open the rats: the roll comes two seconds on and always wins.
    gate->m_ratAttacksRequiredHoboCount = 3;
    // The new data is in place before Restart, so the wait begins anew with it. The roll falls at
    // two seconds and the limit below is three, which leaves one second to spare.
    animals->attackData = {100, 2, 0};
    animals->Restart();
    ASSERT_TRUE(PlayUntil([&] { return attack->IsShelterAttacked; }, 3)) << "the scheduled rats come";
    EXPECT_TRUE(lower.IsRoomAttacked);
    ASSERT_NE(lower.roomCombatController->Nest(), nullptr) << "a nest in the lowest room";
    // Taken now, before the rats move on, because the lower room's list is no use for finding them
    // upstairs.
    const std::vector<AnimalFighter*> rats = Rats(lower);
    ASSERT_FALSE(rats.empty());
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->gameObject().IsActiveSelf(); }, 3));
    Play(0.3);
    Save("schedule-rats-arrive.png");
    ASSERT_TRUE(PlayUntil([&] { return upper.IsRoomAttacked; }, 40)) << "the rats win and move on";
    Look(upper.gameObject());
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->IsReadyToFight; }, 15));
    Play(0.5);
    Save("schedule-rats-upstairs.png");
    ASSERT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked; }, 60)) << "the hobos win";
    // Shut again, so that no further scheduled rats can disturb the party and the raid.
    gate->m_ratAttacksRequiredHoboCount = 1000;
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->work && defenders[1]->work; }, 10)) << "back to work";

    // A party: one of the two goes dancing; the police come for the top room.
    gate->m_partyRequiredHoboCount = 1;
    // Sets the alcohol stock to 1.4 times the product of the bar's virtualCap and its demand. A
    // cap of 100 and a demand of 0.5, for instance, would give 70.
    income->currentAlcohol(1.4f * income->barAlcohol->virtualCap * income->barAlcohol->demand());
    ManagerEventsAlcohol* party = Static_Managers::ManagerEventsAlcohol();
    ASSERT_TRUE(PlayUntil([&] { return party->GetCurrentPartySize() >= 1; }, 5)) << "a party starts";
    // The police gate opens only once somebody is dancing, so the raid that follows meets a
    // running party.
    gate->m_policeAttacksRequiredHoboCount = 1;
    police->attackData = {100, 2, 0};
    police->Restart();
    ASSERT_TRUE(PlayUntil([&] { return attack->IsShelterAttacked; }, 3)) << "the police raid the party";
    EXPECT_TRUE(upper.IsRoomAttacked);
    Look(upper.gameObject());
    // A copy of the list, so the first policeman can be picked from it whatever later happens to
    // the room's own list.
    const auto squad = attack->CurrentRoomCombatController->GetAliveEnemiesFromCurrentRoom();
    ASSERT_FALSE(squad.empty());
    Fighter* policeman = squad[0]->GetComponent<Fighter>();
    ASSERT_EQ(policeman->FighterStats->Type, EnemyType::Policeman);
    ASSERT_TRUE(PlayUntil([&] { return policeman->transform().GetPosition().x > 0.5f; }, 6))
        << "he comes along the street from the left";
    Save("schedule-police-enter.png");
    // Either outcome will do: the raid may be over before this policeman reaches his slot, and
    // waiting for him alone could then fail.
    ASSERT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked || policeman->IsReadyToFight; }, 10));
    Play(1.0);
    Save("schedule-police-fight.png");
    // Only the end of the raid is required, not a winner, which is why the survivors are looked up
    // afresh below.
    ASSERT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked; }, 90)) << "the raid ends";
    gate->m_policeAttacksRequiredHoboCount = 1000;
    Play(1.0);
    Save("schedule-police-over.png");

    // A fight saved in progress resumes unseen: two rats, fought out within frames.
    std::vector<ThisHuman*> standing;
    // The dancer is left out along with the dead; the sums below cover only hobos who can be hurt
    // in this room.
    for (ThisHuman* h : upper.PeopleNotOnTheParty())
        if (h->isAlive) standing.push_back(h);
    ASSERT_FALSE(standing.empty());
    float before = 0;
    for (const ThisHuman* h : standing) before += h->hpCurrent();
    const FighterStatsTemplate& rat = attack->FighterStatsTemplateDictionary.at(FighterType::Rat2);
    // Each rat gets its own stats object built from the shared template, so wounds to one touch
    // neither the other nor the template.
    attack->ResumeSavedFight({std::make_shared<FighterStats>(rat), std::make_shared<FighterStats>(rat)});
    ASSERT_TRUE(attack->IsSimulated);
    ASSERT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked; }, 20)) << "the resumed fight ends";
    float after = 0;
    // A hobo who died in the fight counts as zero, so a death lowers the sum just as wounds do.
    // With 100 and 80 before, a death and a survivor at 70 give 70 against 180.
    for (const ThisHuman* h : standing) after += h->isAlive ? h->hpCurrent() : 0;
    EXPECT_LT(after, before) << "the resumed fight's blows stay";
    Play(1.5);
    Save("schedule-resumed-outcome.png");
}

}  // namespace
