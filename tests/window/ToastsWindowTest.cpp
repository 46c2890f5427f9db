#include <gtest/gtest.h>

#include <vector>

#include "combat/ShelterAttackManager.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/events/MoodGameEvent.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ManagerMoods.h"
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
        toasts = world().FindObjectOfType<ManagerNotification>();
        ASSERT_TRUE(camera && building && humans && queue && toasts);
        work = &BuildRoom(Room::production_0, 1, 1);
        other = &BuildRoom(Room::production_0, 4, 1);
        for (ThisRoom* room : {work, work, other}) {
            if (humans->humansInQueue().empty()) queue->AddNewToQueue();
            ThisHuman* hobo = humans->humansInQueue().front()->GetComponent<ThisHuman>();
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
    StaffTheShelter();
    ManagerEventsTabaco* fires = Static_Managers::ManagerEventsTobacco();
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

// A fight cut off by leaving the game is fought out unseen at the next start; its toast tells the
// player it came, and a tap takes the view to the room it was fought in.
TEST_F(ToastsWindowTest, AFightResumedAtTheNextStartRaisesItsToast) {
    StaffTheShelter();
    ASSERT_TRUE(MainGameCombat::StartAttack("Rat2", 3));
    Play(1.0);
    ShelterAttackManager* attack = Static_Managers::ShelterAttackManager();
    ASSERT_TRUE(attack && attack->IsShelterAttacked);
    world().SendFocus(false);  // the game saves as it goes to the background
    world().LoadScene("MainGame");
    Play(0.2);
    FindManagers();
    toasts = world().FindObjectOfType<ManagerNotification>();
    ASSERT_TRUE(toasts && camera);
    ASSERT_TRUE(PlayUntil([&] { return Toast("rats") != nullptr; }, 3)) << "the resumed fight raised its toast";
    EXPECT_TRUE(PlayUntil([&] { return !attack->IsShelterAttacked; }, 10)) << "and was fought out";
    Save("toasts-resumed-fight.png");
    GameObject* fought = Toast("rats")->target.Get();
    ASSERT_NE(fought, nullptr);
    Tap(Middle(Toast("rats")->rect->gameObject()));
    EXPECT_EQ(camera->GetCurrentFollow(), fought);
    Play(1.0);
    Save("toasts-resumed-fight-tapped.png");
}

// A toast about the mood pulses the hobo counter; one about nothing (scrap storage too small) opens the
// build panel. Both close on the tap.
TEST_F(ToastsWindowTest, TheMoodsToastPulsesTheHoboCounterAndOneAboutNothingOpensTheBuildPanel) {
    Play(6);  // past the mood toasts' start delay
    StaffTheShelter();
    ManagerMoods* moods = world().FindObjectOfType<ManagerMoods>();
    ASSERT_NE(moods, nullptr);
    MoodGameEvent("bad").SetFocusTarget(&moods->gameObject()).Dispatch();  // as the mood raises it
    ASSERT_TRUE(PlayUntil([&] { return Toast("mood_bad") != nullptr; }, 2));
    StorageGameEvent().Dispatch();  // as the income tick raises it
    ASSERT_NE(Toast("storage"), nullptr);
    Play(1.5);
    Save("toasts-mood-storage.png");
    EXPECT_EQ(toasts->Shown().front()->id(), "storage") << "the newest on top";

    tapSettle = 0.2;  // the pulse lasts 0.75 s
    Tap(Middle(Toast("mood_bad")->rect->gameObject()));
    tapSettle = 0.8;
    const platform::Transform* counter = ui->mainTopPanel->transform().Find("Hobo Panel");
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(counter->localScale.x, 1.0f) << "the hobo counter pulses";
    EXPECT_EQ(camera->currentCamera.Get(), camera->cameraMainCM.Get()) << "the view stays";
    Play(1.0);
    EXPECT_EQ(Toast("mood_bad"), nullptr);

    ThisPanelBuilding* panel = world().FindObjectOfType<ThisPanelBuilding>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->gameObject().IsActiveSelf());
    Tap(Middle(Toast("storage")->rect->gameObject()));
    EXPECT_TRUE(panel->gameObject().IsActiveSelf()) << "the build panel opened";
    EXPECT_EQ(Toast("storage"), nullptr);
    Save("toasts-storage-tapped.png");
}

}  // namespace
