#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "tests/hobos/mood_TestWorld.h"

namespace {

// The mood held in the bad band (level 30, target 30): hobos may quit there.
class QuitTest : public moodtest::MoodTest {
protected:
    QuitTest() {
        Fill(0.3f, 0.3f);
        moods->LoadMood(30, 0);
    }
    void Always() { moods->m_hoboQuitBaseChance = 101; }
    void Never() { moods->m_hoboQuitBaseChance = moods->m_hoboQuitChanceIncrease = -1; }
    static bool Posed(const ThisHuman& human) { return human.animator && human.animator->GetBool("wannaQuit"); }
    void Animate(ThisHuman& human) {
        auto controller = std::make_shared<platform::AnimatorController>();
        // Offence also ends a panic, which clears "fire".
        controller->AddBool("wannaQuit").AddBool("fire").AddState("idle", {"idle", 1, true});
        human.animator = &human.gameObject().AddComponent<platform::Animator>();
        human.animator->SetController(controller);
    }
    int WantToQuit() const {
        int n = 0;
        for (const auto* list : {&humans->humansInQueue(), &humans->humansInShelter()})
            for (const auto& object : *list) n += object && object->GetComponent<ThisHuman>()->m_wannaQuit;
        return n;
    }
};

// A hobo at his place takes the pose at once; the counter restarts and the event focuses on him.
TEST_F(QuitTest, APickedHoboAtHisPlaceWantsToQuitAtOnce) {
    ThisHuman& a = Sheltered();
    Sheltered().isAlive = false;
    platform::GameObject& focus = headless.Create("Focus");
    a.m_cameraFocusPoint = &focus;
    Animate(a);
    Always();
    moods->m_ticksOnThisLevel = 6;
    moods->ForceTick();
    EXPECT_TRUE(a.m_wannaQuit) << "the dead one is no candidate";
    EXPECT_TRUE(Posed(a));
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 0);
    ASSERT_EQ(quitFocus.size(), 1u);
    EXPECT_EQ(quitFocus[0], &focus);
    EXPECT_TRUE(a.work) << "he keeps his place";
}

// Each success picks one more; a hobo who wants to quit already is no candidate, and with none
// left the success changes nothing and the counter keeps growing.
TEST_F(QuitTest, EverySuccessPicksOneUntilNobodyIsLeft) {
    Sheltered();
    Sheltered();
    Queued();
    Always();
    for (int tick = 1; tick <= 3; ++tick) {
        moods->ForceTick();
        EXPECT_EQ(WantToQuit(), tick);
    }
    moods->ForceTick();
    moods->ForceTick();
    EXPECT_EQ(WantToQuit(), 3);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 2);
    EXPECT_EQ(quitFocus.size(), 3u);
}

// A hobo picked on his way to his place takes the pose only when he arrives; one queued at once.
TEST_F(QuitTest, AWalkerWaitsUntilHeIsAtHisPlace) {
    ThisHuman& walker = Sheltered(false);
    Sheltered().isAlive = false;  // the shelter's second hobo opens the gate
    Always();
    moods->ForceTick();
    EXPECT_FALSE(walker.m_wannaQuit) << "offended, still walking";
    headless.StepFrames(3);
    EXPECT_FALSE(walker.m_wannaQuit);
    walker.work = true;
    headless.Step();
    EXPECT_TRUE(walker.m_wannaQuit);

    ThisHuman& queued = Queued();
    moods->ForceTick();
    EXPECT_TRUE(queued.m_wannaQuit);
}

// A walker given up before he arrives leaves the waiting routine without harm.
TEST_F(QuitTest, AWalkerWhoIsGoneEndsTheWait) {
    ThisHuman& walker = Sheltered(false);
    Sheltered().isAlive = false;
    Always();
    moods->ForceTick();
    world().Destroy(&walker.gameObject());
    headless.StepFrames(3);
    EXPECT_EQ(WantToQuit(), 0);
}

// Bands that do not allow quitting never pick, however long the shelter stays there.
TEST_F(QuitTest, NobodyQuitsInAGoodBand) {
    Sheltered();
    Sheltered();
    Fill(0.7f, 0.7f);
    moods->LoadMood(70, 0);
    moods->m_hoboQuitBaseChance = 1000;
    for (int i = 0; i < 50; ++i) moods->ForceTick();
    EXPECT_EQ(WantToQuit(), 0);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 50);
}

// Locked by the population the counter still grows; the first roll after unlocking uses it.
TEST_F(QuitTest, WhileLockedTheCounterGrowsForTheFirstRollAfter) {
    Sheltered();
    for (int i = 0; i < 4; ++i) Queued();  // the entrance queue does not count for the gate
    moods->m_hoboQuitBaseChance = 0;
    moods->m_hoboQuitChanceIncrease = 25;
    for (int i = 0; i < 4; ++i) moods->ForceTick();
    EXPECT_EQ(WantToQuit(), 0);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 4);
    Sheltered(false);
    moods->ForceTick();  // 5 ticks: 125 percent
    EXPECT_EQ(WantToQuit(), 1);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 0);
}

// A failed roll leaves everyone and the counter grows.
TEST_F(QuitTest, AFailedRollLeavesEveryone) {
    Sheltered();
    Sheltered();
    Never();
    for (int i = 0; i < 5; ++i) moods->ForceTick();
    EXPECT_EQ(WantToQuit(), 0);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 5);
}

// The saved wish to quit comes back at once, with the pose, wherever he stands.
TEST_F(QuitTest, TheSavedWishComesBackWithThePose) {
    ThisHuman& walker = Sheltered(false);
    ThisHuman& content = Sheltered();
    Animate(walker);
    Animate(content);
    walker.RebuildHumansWannaQuit(true);
    content.RebuildHumansWannaQuit(false);
    EXPECT_TRUE(walker.m_wannaQuit);
    EXPECT_TRUE(Posed(walker));
    EXPECT_FALSE(content.m_wannaQuit);
    EXPECT_FALSE(Posed(content));
}

}  // namespace
