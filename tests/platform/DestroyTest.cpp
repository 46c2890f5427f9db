/*
 * Checks when destroyed objects and components really go away and which calls they get on the way.
 * Destroy marks its target at once, while removal normally waits for the end of the step, so most
 * tests destroy, step and then look. Ref variables show whether an object is gone, and recorders
 * write their calls to a shared journal whose order is compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class DestroyTest : protected Journal, public testsupport::WorldTest {
protected:
};

TEST_F(DestroyTest, DestroyedObjectStaysReadableAndListedUntilTheFrameEnds) {
    struct Destroyer : Component {
        Ref<GameObject> victim;
        bool sawAfterDestroy = false;
        void OnFrame() override {
            // The reference reads as null once the victim is gone, so a later frame does nothing.
            if (!victim) return;
            World::Get().Destroy(victim.Get());
            // Still enabled, findable and readable in the same frame.
            sawAfterDestroy = victim && World::Get().Find("Victim") == victim.Get() &&
                              victim->GetComponent<Recorder>()->IsActiveAndEnabled();
        }
    };
    auto& victim = headless.Create("Victim");
    victim.AddComponent<Recorder>(journal, "v");
    auto& d = headless.Create("D").AddComponent<Destroyer>();
    d.victim = &victim;
    Ref<GameObject> watch = &victim;
    // Drops the Create and Enable entries of the setup, leaving those of the step under test.
    journal.clear();
    headless.Step();
    EXPECT_TRUE(d.sawAfterDestroy);
    EXPECT_EQ(watch, nullptr);
    EXPECT_EQ(world().Find("Victim"), nullptr);
    EXPECT_THAT(journal, ElementsAre("v.FirstFrame", "v.Disable", "v.Destroy"));
}

TEST_F(DestroyTest, ChildrenGoWithTheirParentAndDisablesComeBeforeDestroys) {
    auto& parent = headless.Create("P");
    parent.AddComponent<Recorder>(journal, "p");
    auto& child = headless.Create("C", &parent.transform());
    child.AddComponent<Recorder>(journal, "c");
    Ref<GameObject> childRef = &child;
    headless.Step();
    journal.clear();
    world().Destroy(&parent);
    // The mark reaches children immediately, before the step that removes them.
    EXPECT_TRUE(child.IsDestroying());
    headless.Step();
    EXPECT_EQ(childRef, nullptr);
    // The whole tree is disabled, parent first, before the first OnDestroy runs.
    EXPECT_THAT(journal, ElementsAre("p.Disable", "c.Disable", "p.Destroy", "c.Destroy"));
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
    auto& o = headless.Create("O");
    auto& a = o.AddComponent<Recorder>(journal, "a");
    o.AddComponent<Recorder>(journal, "b");
    Ref<Recorder> aRef = &a;
    world().Destroy(&a);
    world().Destroy(&a);   // twice is once
    headless.Step();
    EXPECT_EQ(aRef, nullptr);
    ASSERT_EQ(o.Components().size(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Destroy"), 1);
}

TEST_F(DestroyTest, DestroyFromOnDestroyIsHandledInTheSameFrame) {
    struct Chain : Component {
        Ref<GameObject> next;
        // This runs while the first object is being removed, so the removal must also pick up
        // requests that arrive during its own work. Otherwise the second object would survive the
        // single step below.
        void OnDestroy() override { World::Get().Destroy(next.Get()); }
    };
    auto& first = headless.Create("First");
    auto& second = headless.Create("Second");
    first.AddComponent<Chain>().next = &second;
    Ref<GameObject> secondRef = &second;
    world().Destroy(&first);
    headless.Step();
    EXPECT_EQ(secondRef, nullptr);
}

TEST_F(DestroyTest, AnObjectAnUnloadTakesWhileFirstFramesRunGetsNoFirstFrame) {
    struct Replacer : Component {
        Ref<GameObject> doomed;
        void OnFirstFrame() override {
            World::Get().Destroy(doomed.Get());
            // Replacing the half-built scene unloads it at once, and the destroyed object with it.
            World::Get().LoadSceneAsync("Slow");
        }
    };
    // Two build steps are needed here: one frame builds the first of them, which leaves the load
    // half done when the replacement arrives.
    world().RegisterScene("Slow", {[](Scene&) { World::Get().CreateGameObject("Half"); },
                                   [](Scene&) { World::Get().CreateGameObject("Rest"); }});
    world().LoadSceneAsync("Slow");
    headless.Step();  // one step built into the dormant scene
    auto& first = headless.Create("First");
    auto& doomed = headless.Create("Doomed");
    // Replacer is added before the recorder on the same object, so the unload happens before
    // "first.FirstFrame" is written.
    first.AddComponent<Replacer>().doomed = &doomed;
    first.AddComponent<Recorder>(journal, "first");
    doomed.AddComponent<Recorder>(journal, "doomed");
    journal.clear();
    headless.Step();
    // Both doomed entries come first because the unload removes the object in the middle of the
    // first-frame calls. Its own FirstFrame was due in this step too and must be skipped, since
    // the component no longer exists.
    EXPECT_THAT(journal, ElementsAre("doomed.Disable", "doomed.Destroy", "first.FirstFrame"));
}

TEST_F(DestroyTest, RefThrowsAClearErrorWhenReadAfterTheObjectIsGone) {
    Ref<GameObject> ref = &headless.Create("Gone");
    world().Destroy(ref.Get());
    headless.Step();
    EXPECT_FALSE(ref);
    // Reading through a dead reference throws instead of touching the removed object; the plain
    // test above does not throw.
    EXPECT_THROW((void)ref->name, MissingReference);
    Ref<GameObject> empty;
    EXPECT_EQ(empty, nullptr);
}

} // namespace
