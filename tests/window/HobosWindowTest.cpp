#include <gtest/gtest.h>

#include <algorithm>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's main scene in a real window: hobos from the entrance queue dragged onto rooms.
class HobosWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(camera && building && ui && humans && queue);
    }

    // The view with the hobo on its right, clear of his card on the left.
    void LookBesideCard(const ThisHuman& human) {
        Vector3 at = human.transform().GetPosition();
        at.x -= 3;
        Look(at);
    }
    // The card covers the middle of the screen: closed for the shots of the rooms.
    void CloseCard() {
        Static_Panels::s_hoboCard.Get()->ButtonClosePanel();
        Play(0.5);
    }
    // Presses the hobo and drags toward the room, the finger following the room as the view
    // follows the ghost; shots are taken on the way.
    void DragOnto(ThisHuman& human, const GameObject& room, const std::string& shot) {
        const Vector2 from = ScreenOf(human.gameObject(), 0.7f);
        world().input.Press(0, from);
        Play(0.1);
        for (int i = 1; i <= 50; ++i) {
            const float t = std::min(1.0f, static_cast<float>(i) / 30.0f);
            const Vector2 to = ScreenOf(room);
            world().input.MoveTo(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Play(1.0 / 60.0);
            if (i == 45) Save(shot);
        }
        world().input.Release(0);
        Play(0.3);
    }
    std::vector<ThisHuman*> Queued() {
        std::vector<ThisHuman*> out;
        for (const auto& o : humans->humansInQueue())
            if (o) out.push_back(o->GetComponent<ThisHuman>());
        return out;
    }
};

TEST_F(HobosWindowTest, AQueuedHoboDraggedOntoARoomWalksThereThroughTheLiftAndAFullRoomSwaps) {
    while (Queued().size() < 4 && queue->AddNewToQueue()) {
    }
    std::vector<ThisHuman*> queued = Queued();
    ASSERT_GE(queued.size(), 4u) << "the entrance queue has hobos";
    // The creators of hobos draw each one's look; clothes of worn items replace the base ones.
    for (ThisHuman* h : queued) h->gameObject().GetComponent<ThisHumanBody>()->InitRandomBody();
    queued[1]->ItemWear(My_Enums::ItemType::hat, WornItem(My_Enums::ItemType::hat, 1));
    queued[1]->ItemWear(My_Enums::ItemType::jacket, WornItem(My_Enums::ItemType::jacket, 0));
    queued[2]->ItemWear(My_Enums::ItemType::trousers, WornItem(My_Enums::ItemType::trousers, 4));
    queued[2]->Level = 12;
    queued[2]->LeveledUp.Invoke();

    ThisRoom& deep = BuildRoom(Room::production_0, 1, 2);
    ThisRoom& full = BuildRoom(Room::production_1, 4, 1);
    // The full room's occupants come from the queue's end and stand at their places at once.
    ThisHuman& weak = *queued[queued.size() - 1];
    ThisHuman& strong = *queued[queued.size() - 2];
    for (ThisHuman* h : {&weak, &strong}) ASSERT_TRUE(full.MoveHumanHere(*h, true, false));
    auto stats = weak.stats();
    stats[People::Stats::alcohol] = 1;
    weak.stats(stats);
    Play(0.5);

    ThisHuman& mover = *queued[0];
    ASSERT_TRUE(PlayUntil([&] { return !mover.IsMoving(); }, 10));
    Look(mover.transform().GetPosition());
    Save("hobos-queue.png");

    Tap(ScreenOf(mover.gameObject(), 0.7f));
    ASSERT_EQ(ui->selectedHuman.Get(), &mover.gameObject()) << "a tap opens his card";
    Play(0.5);
    Save("hobos-selected.png");
    LookBesideCard(mover);

    DragOnto(mover, deep.gameObject(), "hobos-ghost.png");
    ASSERT_EQ(mover.room().Get(), &deep.gameObject()) << "the drop assigns him";
    CloseCard();
    EXPECT_FALSE(mover.inQueue());
    bool rode = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            const Vector3 at = mover.transform().GetPosition();
            if (!rode && at.y < -2 && at.x < building->Cell(1, 1).mapX) {
                rode = true;
                Look(at);
                Save("hobos-lift.png");
            }
            return mover.work;
        },
        40))
        << "he arrives";
    EXPECT_TRUE(rode) << "he rode the lift";
    Play(0.5);
    EXPECT_EQ(mover.animator->GetCurrentStateName().rfind("work_", 0), 0u);
    Look(deep.transform().GetPosition());
    Save("hobos-working.png");

    // Dropped on the full room he takes the place of its weakest occupant, who goes to his room.
    Look(mover.transform().GetPosition());
    Tap(ScreenOf(mover.gameObject(), 0.7f));
    ASSERT_EQ(ui->selectedHuman.Get(), &mover.gameObject());
    Play(0.5);
    LookBesideCard(mover);
    DragOnto(mover, full.gameObject(), "hobos-swap-ghost.png");
    EXPECT_EQ(mover.room().Get(), &full.gameObject());
    EXPECT_EQ(weak.room().Get(), &deep.gameObject());
    EXPECT_EQ(strong.room().Get(), &full.gameObject());
    CloseCard();
    ASSERT_TRUE(PlayUntil([&] { return mover.work && weak.work; }, 40)) << "both walk to their new places";
    Look(full.transform().GetPosition());
    Play(0.5);
    Save("hobos-swapped.png");
}

}  // namespace
