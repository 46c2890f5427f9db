#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/AnimalFighter.h"
#include "combat/HoboFighter.h"
#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/camera/ManagerCamera.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/anim/Animator.h"
#include "scenes/MainGameCombat.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's main scene in a real window: rats come into the lowest room, fight its hobo, win and
// go on to the next room, where two hobos beat them and go back to work.
class CombatWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        Play(0.5);
        FindManagers();
        ASSERT_TRUE(camera && building && humans && queue);
        attack = ShelterAttackManager::Instance();
        ASSERT_NE(attack, nullptr);
    }
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60.0) Play(1.0 / 60.0);
        return done();
    }
    void Look(const GameObject& o) {
        camera->ChangeToMainCM();
        const Vector3 at = o.transform().GetPosition();
        camera->cameraMainCM->transform().SetPosition({at.x, at.y, camera->cameraMainCM->transform().GetPosition().z});
    }
    // Hobos from the entrance queue, put to work in the room with the hit points and street stat.
    std::vector<ThisHuman*> Staff(ThisRoom& room, int count, float hp, int street) {
        std::vector<ThisHuman*> staff;
        for (int i = 0; i < count; ++i) {
            if (humans->humansInQueue.empty()) queue->AddNewToQueue();
            ThisHuman* h = humans->humansInQueue.front()->GetComponent<ThisHuman>();
            h->gameObject().GetComponent<ThisHumanBody>()->InitRandomBody();
            EXPECT_TRUE(room.MoveHumanHere(*h, true, false));
            auto stats = h->stats();
            stats[People::Stats::street] = street;
            h->stats(stats);
            h->hpCurrent(hp);
            staff.push_back(h);
        }
        return staff;
    }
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
    const std::vector<ThisHuman*> defenders = Staff(upper, 2, 100, 5);
    const std::vector<ThisHuman*> victim = Staff(lower, 1, 6, 1);
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->work && defenders[1]->work && victim[0]->work; }, 5));
    Look(lower.gameObject());
    Play(0.5);

    ASSERT_TRUE(MainGameCombat::StartAttack("Rat1", 2)) << "the debug command starts an attack";
    EXPECT_TRUE(lower.IsRoomAttacked) << "animals go for the lowest room";
    const std::vector<AnimalFighter*> rats = Rats(lower);
    ASSERT_EQ(rats.size(), 2u);
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->gameObject().IsActiveSelf(); }, 3)) << "a rat comes out of its nest";
    Play(0.3);
    Save("combat-rats-come-out.png");
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->IsReadyToFight && rats[1]->IsReadyToFight; }, 8))
        << "the rats walk to their slots";
    ASSERT_TRUE(PlayUntil([&] { return victim[0]->hpCurrent() < 6; }, 10)) << "the rats strike";
    Save("combat-first-room.png");
    ASSERT_TRUE(PlayUntil([&] { return upper.IsRoomAttacked; }, 30)) << "the rats win and move on";
    EXPECT_FALSE(victim[0]->isAlive);
    EXPECT_FALSE(lower.IsRoomAttacked);
    Look(upper.gameObject());
    ASSERT_TRUE(PlayUntil([&] { return defenders[0]->IsAttacked && rats[0]->IsReadyToFight; }, 15));
    ASSERT_TRUE(PlayUntil([&] { return rats[0]->FighterStats->Hp < rats[0]->FighterStats->MaxHp; }, 15));
    Play(0.3);
    Save("combat-second-room.png");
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

}  // namespace
