/*
 * Plays lootbox openings in the real main scene and checks which step is on screen after time
 * passes or input arrives. An opening is a chain of steps: a box pops in, waits and bursts, its
 * rewards come one by one and then in a row, and collecting closes the popup; rewards without a
 * box begin at the one-by-one step. The chain's own rules for finishing and skipping are tested
 * first, with steps that merely record. Openings asked for during another one wait their turn, and
 * the popup holds a camera lock while it plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/registries/Static_Managers.h"
#include "framework/settings/SettingsView.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ManagerLootboxes.h"
#include "progression/lootbox/AnimationChain.h"
#include "progression/lootbox/ThisPanelLootboxAnimations.h"
#include "progression/lootbox/ThisPanelLootboxSlots.h"
#include "progression/lootbox/ThisPanelOpenLootbox.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace anim = ThisPanelLootboxAnimations;

namespace {

// A step that only records: the test finishes or skips it.
class RecordedLootboxStep final : public UIAnimation {
public:
    // The log is kept by reference and shared by the steps, so it shows their order across the
    // chain and has to outlive them.
    RecordedLootboxStep(std::string name, bool skipable, std::vector<std::string>& log)
        : name(std::move(name)), skipable(skipable), log(log) {}
    void Start() override { log.push_back(name); }
    void Touch() override { log.push_back(name + " tapped"); }
    bool Skipable() const override { return skipable; }
    // Finish and Skip make the base class's two ways of ending a step callable by the test.
    void Finish() { Finished(); }
    void Skip() { Skipped(); }

private:
    std::string name;
    bool skipable;
    std::vector<std::string>& log;
};

TEST(LootboxAnimationChain, AFinishedStepHandsOnToTheNextAndASkipPassesOverSkippableSteps) {
    std::vector<std::string> log;
    auto a = std::make_shared<RecordedLootboxStep>("a", false, log);
    auto b = std::make_shared<RecordedLootboxStep>("b", true, log);
    auto c = std::make_shared<RecordedLootboxStep>("c", true, log);
    auto d = std::make_shared<RecordedLootboxStep>("d", false, log);
    auto e = std::make_shared<RecordedLootboxStep>("e", true, log);
    AnimationChain chain;
    int ends = 0;
    const auto end = chain.OnFinish.Subscribe([&] { ++ends; });
    chain.Queue(a).Queue(b).Queue(c).Queue(d).Queue(e).Start();
    // The tap goes to the current step alone, so "a tapped" is the one tap in the log.
    chain.Touch();
    a->Finish();
    b->Skip();  // c is dropped unstarted
    a->Finish();  // an ended step no longer moves the chain
    // What counts is whether the following steps can be skipped, not the one that skips: d itself
    // cannot be, yet its skip still drops e.
    d->Skip();  // e is dropped, and the queue is empty
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a tapped", "b", "d"}));
    // The end is reported once, although the last step was skipped and e never started.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(chain.Current(), nullptr);
}

// The game's own main scene: its lootbox service and opening popup.
class LootboxOpening : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    // The managers exist only after the scene has been entered and run for a few frames, so they
    // are looked up last. The fixed seed makes the boxes draw the same rewards on each run.
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        lootboxes = Static_Managers::ManagerLootboxes();
        panel = world().FindObjectOfType<ThisPanelOpenLootbox>();
        ASSERT_TRUE(camera && lootboxes && panel && income);
        platform::Random::Shared().Seed(3);
    }
    // Asks whether the current step has the given type; false as well when there is no chain or
    // the chain has run out.
    template <class StepType>
    bool At() const {
        return panel->animChain && dynamic_cast<StepType*>(panel->animChain->Current()) != nullptr;
    }
    // Presses the fingers within one frame and lifts them in the next, so two fingers count as
    // touching together. A tap therefore costs two frames, which matters where a test checks the
    // state right after it.
    void Tap(int fingers = 1) {
        for (int f = 0; f < fingers; ++f) platform::Input::State().Press(f, {10, 10 + 50.0f * static_cast<float>(f)});
        headless.Step();
        for (int f = 0; f < fingers; ++f) platform::Input::State().Release(f);
        headless.Step();
    }
    // Makes a reward by hand for showRewards, without a table row or a draw.
    std::shared_ptr<Hobo::Rewards::Reward> Cans(float value) {
        return std::make_shared<Hobo::Rewards::ResourceReward>("can", value);
    }
    // A destroyed slot appears here as null, which the test of queued openings relies on.
    std::vector<ThisPanelLootboxRewardSlot*> Slots() const {
        std::vector<ThisPanelLootboxRewardSlot*> slots;
        for (const auto& slot : panel->animCtx->rewards) slots.push_back(slot.Get());
        return slots;
    }
    bool Popup() const { return panel->popup->IsActiveSelf(); }
    // True whoever holds the popup lock; the last test asks for particular owners instead.
    bool Locked() const { return camera->locker.Holds(CameraLocker::LockType::POPUP); }

    ManagerLootboxes* lootboxes = nullptr;
    ThisPanelOpenLootbox* panel = nullptr;
};

TEST_F(LootboxOpening, ABoxPopsInWaitsForATapBurstsShowsItsRewardsOneByOneThenInARowUntilCollected) {
    const float cans = static_cast<float>(income->currentCans);
    lootboxes->OpenLootbox("big_box", false);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Locked());
    EXPECT_GT(static_cast<float>(income->currentCans), cans) << "credited at once: the big box always holds cans";
    ThisPanelLootboxSlot* box = panel->animCtx->lootbox.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().IsActiveSelf());
    EXPECT_TRUE(panel->tapToOpenText->gameObject().IsActiveSelf());
    EXPECT_TRUE(panel->remaining->imagesParent->transform().Find("box_big")->gameObject().IsActiveSelf());
    const std::size_t n = Slots().size();
    ASSERT_GE(n, 1u);

    // Long enough for the pop-in to end by itself.
    headless.RunFor(1.9);
    ASSERT_TRUE(At<anim::LootboxWaitForClickAnimation>());
    headless.RunFor(10);
    ASSERT_TRUE(At<anim::LootboxWaitForClickAnimation>()) << "only a tap ends the wait";
    Tap();
    ASSERT_TRUE(At<anim::LootboxExplodeAnimation>());
    EXPECT_FALSE(panel->tapToOpenText->gameObject().IsActiveSelf());
    // The burst ends in a white flash over the whole popup.
    float whitest = 0;
    // The limit of 200 frames turns a burst that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 200 && At<anim::LootboxExplodeAnimation>(); ++frame) {
        headless.Step();
        // The alpha counts only while the image is active, since a hidden image can keep a high
        // alpha without being seen.
        if (panel->whiteBlend->gameObject().IsActiveSelf()) whitest = std::max(whitest, panel->whiteBlend->color.a);
    }
    EXPECT_GT(whitest, 0.95f) << "the burst's white flash";
    ASSERT_TRUE(At<anim::RewardsOneByOneDisplayAnimation>());
    EXPECT_FALSE(box->gameObject().IsActiveSelf());
    EXPECT_FALSE(panel->whiteBlend->gameObject().IsActiveSelf());

    // The counter shows how many are still to come as each reward comes into view.
    std::vector<std::string> counts;
    while (At<anim::RewardsOneByOneDisplayAnimation>()) {
        const std::string shown = panel->remaining->remainingText->GetText();
        // A text is noted when it differs from the last one noted, so frames that repeat a number
        // add nothing and a number that came back would show.
        if (panel->remaining->gameObject().IsActiveSelf() && (counts.empty() || counts.back() != shown))
            counts.push_back(shown);
        headless.Step();
    }
    std::vector<std::string> expected;
    // Counts down from n to 0, both included: two rewards give "2", "1", "0". The test comes
    // before the decrement, so the unsigned counter is not used below zero.
    for (std::size_t left = n + 1; left-- > 0;) expected.push_back(std::to_string(left));
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(panel->remaining->gameObject().IsActiveSelf());

    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    EXPECT_TRUE(panel->collectBtn->gameObject().IsActiveSelf());
    // Covers the pop-in of the row, after which the step that waits for the button takes over.
    headless.RunFor(1.7);
    ASSERT_TRUE(At<anim::RewardsAllWaitForCollect>());
    headless.RunFor(10);
    Tap();
    ASSERT_TRUE(At<anim::RewardsAllWaitForCollect>()) << "a tap is not the collect button";
    panel->collectBtn->onClick.Invoke();
    ASSERT_TRUE(At<anim::RewardsCollect>());
    headless.RunFor(1.0);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Locked());
    // The slots made for this opening must be gone, or they would lie under the next one.
    EXPECT_EQ(panel->content->transform().ChildCount(), 0);
    EXPECT_FALSE(panel->collectBtn->gameObject().IsActiveSelf());
    EXPECT_FALSE(panel->remaining->imagesParent->transform().Find("box_big")->gameObject().IsActiveSelf());
}

TEST_F(LootboxOpening, TapsSkipThePopInTheBurstAndTheOneByOneAndCollectSkipsTheWait) {
    // A tap while the box pops in opens it at once: the wait is passed over.
    lootboxes->OpenLootbox("big_box", false);
    headless.RunFor(0.3);
    Tap();
    ASSERT_TRUE(At<anim::LootboxExplodeAnimation>());
    // The tap cut the pop-in short at 0.3 s, so the box has to be brought to full size by the
    // skip. The small tolerance leaves room for the burst's first frames.
    EXPECT_NEAR(panel->animCtx->lootbox->transform().localScale.x, 1, 0.02f) << "bursting from full size";
    // A tap while it bursts shows all rewards in a row.
    headless.RunFor(0.5);
    Tap();
    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    // A skipped burst never reaches its own end, so hiding the box and the white flash has to
    // happen on the skip as well.
    EXPECT_FALSE(panel->animCtx->lootbox->gameObject().IsActiveSelf());
    EXPECT_FALSE(panel->whiteBlend->gameObject().IsActiveSelf());
    // Taps change nothing now; collect while the row pops in goes straight to the fly-away.
    Tap();
    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    panel->collectBtn->onClick.Invoke();
    ASSERT_TRUE(At<anim::RewardsCollect>());
    Tap();
    ASSERT_TRUE(At<anim::RewardsCollect>());
    headless.RunFor(1.0);
    EXPECT_FALSE(Popup());
}

TEST_F(LootboxOpening, RewardsAloneStartOneByOneInARowWithTheirAmountsAndATapShowsThemAll) {
    // Raising the event directly shows the popup without going through OpenRewards.
    lootboxes->showRewards.Invoke({Cans(1), Cans(5), Cans(2.4f)});
    ASSERT_TRUE(At<anim::RewardsOneByOneDisplayAnimation>());
    EXPECT_EQ(panel->animCtx->lootbox.Get(), nullptr);
    EXPECT_FALSE(panel->tapToOpenText->gameObject().IsActiveSelf());
    // No box means none of the box pictures beside the counter may show.
    for (int i = 0; i < panel->remaining->imagesParent->transform().ChildCount(); ++i)
        EXPECT_FALSE(panel->remaining->imagesParent->transform().GetChild(i)->gameObject().IsActiveSelf());
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 3u);
    // An amount of 1 is left unwritten; larger ones get an "x" and are rounded, 2.4 to "x2".
    EXPECT_FALSE(slots[0]->valueText->gameObject().IsActiveSelf());
    EXPECT_EQ(slots[1]->valueText->GetText(), "x5");
    EXPECT_EQ(slots[2]->valueText->GetText(), "x2");
    EXPECT_EQ(slots[1]->nameText->GetText(), "Cans");
    EXPECT_NE(slots[1]->image->sprite, nullptr);

    headless.RunFor(1.0);
    EXPECT_TRUE(slots[0]->gameObject().IsActiveSelf());
    Tap();
    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    EXPECT_FALSE(panel->remaining->gameObject().IsActiveSelf());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(slots[i]->gameObject().IsActiveSelf());
        // The row is centred with 400 between neighbours: three slots stand at -400, 0 and 400,
        // and a single one at 0.
        EXPECT_FLOAT_EQ(slots[i]->transform().localPosition.x, -400.0f + 400.0f * static_cast<float>(i));
    }
    panel->collectBtn->onClick.Invoke();
    headless.RunFor(1.0);
    EXPECT_FALSE(Popup());

    // A second opening in the same popup shows that nothing of the first row's layout is carried
    // over.
    lootboxes->showRewards.Invoke({Cans(3)});
    // Without taps, three seconds take a single reward through the one-by-one step into the row.
    headless.RunFor(3.0);
    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    EXPECT_FLOAT_EQ(Slots()[0]->transform().localPosition.x, 0);
}

TEST_F(LootboxOpening, OpeningsAskedForTogetherPlayOneAfterAnother) {
    lootboxes->OpenLootbox("small_box", false);
    lootboxes->OpenLootbox("big_box", false);
    lootboxes->showRewards.Invoke({Cans(7)});
    // The first box is already playing and is not counted as waiting.
    EXPECT_EQ(panel->Waiting(), 2u);
    std::vector<std::string> boxes;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(panel->Opening());
        // The context has no lootbox when rewards are shown alone, which tells the two kinds of
        // opening apart.
        boxes.push_back(panel->animCtx->lootbox ? "box" : "rewards");
        // Through every step with taps; the pieces on show stay whole until their own opening ends.
        for (int guard = 0; guard < 40 && !At<anim::RewardsAllWaitForCollect>(); ++guard) {
            // Tapping and waiting in turn gets past steps that need a tap as well as those that
            // need time; the guard of 40 rounds stops a stuck opening.
            Tap();
            headless.RunFor(0.5);
        }
        ASSERT_TRUE(At<anim::RewardsAllWaitForCollect>());
        // Were the slots of a queued opening cleared together with those of the one before, they
        // would be null here.
        for (auto* slot : Slots()) EXPECT_NE(slot, nullptr);
        panel->collectBtn->onClick.Invoke();
        headless.RunFor(1.0);
        // One more frame gives the next opening in the queue time to start before the loop checks
        // for it.
        headless.Step();
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"box", "box", "rewards"}));
    EXPECT_FALSE(panel->Opening());
    EXPECT_EQ(panel->Waiting(), 0u);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(panel->content->transform().ChildCount(), 0);
}

// The back key acts on the opening alone: as a tap while it plays, as collect once the rewards stand.
TEST_F(LootboxOpening, TheBackKeyTapsAndCollectsAndNeverOpensTheSettings) {
    // The settings are hidden at this point, so the search has to include inactive objects.
    auto* settings = world().FindObjectOfType<SettingsView>(true);
    ASSERT_TRUE(settings);
    // Checks after each press that the key was used up by the opening and did not reach the
    // settings too.
    auto back = [&] {
        platform::Input::State().KeyDown(platform::Key::Escape);
        headless.Step();
        EXPECT_FALSE(settings->IsShown());
    };
    lootboxes->OpenLootbox("small_box", false);
    headless.RunFor(2.0);
    ASSERT_TRUE(At<anim::LootboxWaitForClickAnimation>());
    back();
    EXPECT_TRUE(At<anim::LootboxExplodeAnimation>());
    // Here the steps play out by themselves, without taps, so the row is complete before the key
    // is used to collect.
    for (int frame = 0; frame < 2000 && !At<anim::RewardsAllWaitForCollect>(); ++frame) headless.Step();
    ASSERT_TRUE(At<anim::RewardsAllWaitForCollect>());
    back();
    headless.RunFor(1.0);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Locked());
    platform::Input::State().KeyDown(platform::Key::Escape);  // nothing left to close: the settings open
    headless.Step();
    EXPECT_TRUE(settings->IsShown());
}

TEST_F(LootboxOpening, TheCallersLockOutlivesTheOpeningAndTwoFingersNeverAdvanceIt) {
    // The lock is held under an address, so this local serves purely as an owner distinct from the
    // panel; its value does not matter.
    const int questWindow = 0;
    camera->locker.AddLock(CameraLocker::LockType::POPUP, &questWindow);
    lootboxes->OpenLootbox("small_box", true);
    headless.RunFor(2.0);
    ASSERT_TRUE(At<anim::LootboxWaitForClickAnimation>());
    // Two fingers are not a tap for the opening, so the wait goes on.
    Tap(2);
    ASSERT_TRUE(At<anim::LootboxWaitForClickAnimation>());
    Tap();
    // The first tap starts the burst and this one skips it, landing on the row of rewards.
    Tap();
    ASSERT_TRUE(At<anim::RewardsAllDisplayAnimation>());
    panel->collectBtn->onClick.Invoke();
    headless.RunFor(1.0);
    EXPECT_FALSE(Popup());
    // Closing must release the lock the panel took and no other, or the window that opened the box
    // would lose its own.
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP, &questWindow));
    EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP, panel));
}

}  // namespace
