// The mood and the wish to quit kept by the save of the game's own main scene.

#include <gtest/gtest.h>

#include "framework/save/ManagerSaveLoad.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerMoods.h"
#include "platform/anim/Animator.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

class MoodSaveTest : public savetest::SaveSceneTest {};

ThisHuman* Named(ManagerQueue& queue, const std::string& name) {
    for (const auto& space : queue.queue())
        if (space.human)
            if (ThisHuman* human = space.human->GetComponent<ThisHuman>(); human->humanName == name) return human;
    return nullptr;
}

// Level, counter and band come back without a mood event; a hobo who wanted to quit still does.
TEST_F(MoodSaveTest, TheMoodAndTheWishToQuitComeBack) {
    ManagerMoods* moods = Static_Managers::ManagerMoods();
    ASSERT_TRUE(moods);
    moods->LoadMood(18, 7);
    ThisHuman& unhappy = *queue->queue()[0].human->GetComponent<ThisHuman>();
    const std::string name = unhappy.humanName;
    unhappy.PerformQuitting();
    world().SendFocus(false);
    const std::optional<DataAll> saved = ManagerSaveLoad::LoadAll(SaveFile::Path());
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->dataMood.MoodLevel, 18);
    EXPECT_EQ(saved->dataMood.TicksOnThisLevel, 7);
    world().SendFocus(true);

    Restart();
    moods = Static_Managers::ManagerMoods();
    ASSERT_TRUE(moods);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 18);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 7);
    EXPECT_EQ(moods->m_notificationMoodsId[moods->CurrentMoodIndex()], std::string("bad"));
    ThisHuman* back = Named(*queue, name);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->m_wannaQuit);
    EXPECT_TRUE(back->animator && back->animator->GetBool("wannaQuit"));
    for (const auto& space : queue->queue())
        if (space.human && space.human.Get() != &back->gameObject()) {
            EXPECT_FALSE(space.human->GetComponent<ThisHuman>()->m_wannaQuit);
        }
    EXPECT_TRUE(Errors().empty());
}

// At mood level 0 the save keeps no arrival record and nobody arrives while the game is closed;
// at any other level the closed hour fills the queue.
TEST_F(MoodSaveTest, AtTheLowestMoodNobodyArrivesOffline) {
    const std::size_t places = queue->queue().size();
    const std::size_t before = QueuedNames().size();
    ASSERT_LT(before, places);
    const struct {
        float level;
        std::size_t queued;
    } cases[] = {{0, before}, {50, places}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Static_Managers::ManagerMoods()->LoadMood(c.level, 0);
        world().SendFocus(false);
        const std::optional<DataAll> saved = ManagerSaveLoad::LoadAll(SaveFile::Path());
        ASSERT_TRUE(saved);
        if (c.level == 0) {
            EXPECT_EQ(saved->dataSpawn.exitGameTime, 0);
            EXPECT_EQ(saved->dataSpawn.freeQueueSlots, 0);
            EXPECT_EQ(saved->dataSpawn.spawnTimeInterval, 0);
        }
        world().SendFocus(true);
        headless.clock().Advance(3600);
        Restart();
        EXPECT_EQ(QueuedNames().size(), c.queued);
    }
}

// Two saves without a return between (focus lost, then quit): the second tells the phone its own
// schedule, not the first one's again, and at the lowest mood no arrival is announced.
TEST_F(MoodSaveTest, EachSaveTellsThePhoneItsOwnSchedule) {
    const MobileNotificationsManager* phone = Static_Managers::MobileNotificationsManager();
    ASSERT_TRUE(phone);
    const auto arrivals = [&] {
        return std::ranges::count_if(phone->Pending(), [](const MobileNotificationsManager::Notification& n) {
            return n.type == MobileNotificationType::NewHobo || n.type == MobileNotificationType::FullQueue;
        });
    };
    Static_Managers::ManagerMoods()->LoadMood(50, 0);
    world().SendFocus(false);
    const std::size_t told = phone->Pending().size();
    const auto firstArrivals = arrivals();
    ASSERT_GT(firstArrivals, 0);
    world().SendFocus(false);
    EXPECT_EQ(phone->Pending().size(), told);
    EXPECT_EQ(arrivals(), firstArrivals);

    Static_Managers::ManagerMoods()->LoadMood(0, 0);
    world().SendFocus(false);
    EXPECT_EQ(arrivals(), 0);
    EXPECT_EQ(phone->Pending().size(), told - static_cast<std::size_t>(firstArrivals));
    world().SendFocus(true);
}

}  // namespace
