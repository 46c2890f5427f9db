#include <gtest/gtest.h>

#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MainGameCombat.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisRoom.h"
#include "tests/support/ColorMatch.h"
#include "tests/window/MainSceneWindowTest.h"
#include "toasts/ManagerNotification.h"
#include "toasts/ThisNotification.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's main scene in a real window: toasts slide in under the top bar as a fire catches and
// rats come, and a tap on one takes the view to the room it is about.
class ToastsWindowTest : public testsupport::MainSceneWindowTest {
protected:
    // Two scrapyards and three hobos at work: two open the toasts.
    void StaffTheShelter() {
        FindManagers();
        toasts = world().FindObjectOfType<ManagerNotification>();
        ASSERT_TRUE(camera && building && humans && queue && toasts);
        work = &BuildRoom(Room::production_0, 1, 1);
        other = &BuildRoom(Room::production_0, 4, 1);
        for (ThisRoom* room : {work, work, other}) {
            if (humans->humansInQueue.empty()) queue->AddNewToQueue();
            ThisHuman* hobo = humans->humansInQueue.front()->GetComponent<ThisHuman>();
            ASSERT_TRUE(room->MoveHumanHere(*hobo, true, false));
        }
        Play(1.0);
    }
    ThisNotification* Toast(const std::string& id) {
        for (ThisNotification* toast : toasts->Shown())
            if (toast->id() == id) return toast;
        return nullptr;
    }

    ManagerNotification* toasts = nullptr;
    ThisRoom* work = nullptr;
    ThisRoom* other = nullptr;
};

TEST_F(ToastsWindowTest, AFireAndRatsRaiseToastsAndATapLeadsToTheRoom) {
    Play(0.5);
    StaffTheShelter();
    ManagerEventsTabaco* fires = ManagerEventsTabaco::Instance();
    ASSERT_NE(fires, nullptr);
    Look(other->transform().GetPosition() + Vector3{0, -12, 0});

    fires->MakeFireInRoom(*work, false);
    ASSERT_TRUE(PlayUntil([&] { return Toast("fire") != nullptr; }, 2)) << "the fire raised its toast";
    Play(1.5);
    Save("toasts-fire.png");
    ThisNotification& fire = *Toast("fire");
    EXPECT_EQ(fire.target.Get(), &work->gameObject());
    const Vector2 at = Middle(fire.rect->gameObject());
    EXPECT_TRUE(testsupport::Near(PixelAt(static_cast<int>(at.x), static_cast<int>(at.y) - 18), {0.98f, 0.95f, 0.88f, 1}, 0.08f))
        << "the toast's cream rectangle shows";

    Tap(at);
    EXPECT_EQ(camera->GetCurrentFollow(), &work->gameObject()) << "the view went to the burning room";
    Play(1.0);
    EXPECT_EQ(Toast("fire"), nullptr) << "the toast about it closed";
    Save("toasts-fire-tapped.png");

    camera->ChangeToMainCM();
    Look(other->transform().GetPosition() + Vector3{0, -12, 0});
    ASSERT_TRUE(MainGameCombat::StartAttack("Rat1", 2));
    ASSERT_TRUE(PlayUntil([&] { return Toast("rats") != nullptr; }, 2));
    Play(1.5);
    Save("toasts-rats.png");
    GameObject* attacked = Toast("rats")->target.Get();
    ASSERT_NE(attacked, nullptr);
    Tap(Middle(Toast("rats")->rect->gameObject()));
    EXPECT_EQ(camera->GetCurrentFollow(), attacked);
    Play(1.0);
    EXPECT_EQ(Toast("rats"), nullptr);
    Save("toasts-rats-tapped.png");
}

}  // namespace
