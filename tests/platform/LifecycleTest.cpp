/*
 * Checks which lifecycle calls a component gets, in what order, and whether they come at once or
 * with the next step. Recorders write their calls to the fixture's journal, which tests clear to
 * cut off the setup entries. Creating, enabling and disabling show up without a step, while
 * first-frame and per-frame calls need one. The last tests let components throw and check that the
 * world catches it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class LifecycleTest : protected Journal, public testsupport::WorldTest {
protected:
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnyFirstFrame) {
    world().RegisterScene("Main", {[this](Scene&) {
        auto& a = world().CreateGameObject("A");
        a.AddComponent<Recorder>(journal, "saveLoad", /*last=*/true);
        a.AddComponent<Recorder>(journal, "a");
        world().CreateGameObject("B").AddComponent<Recorder>(journal, "b");
    }});
    world().LoadScene("Main");
    // Each component is created and enabled before the next one is made; the last flag does not
    // change this order, only that of the first frames.
    EXPECT_THAT(journal, ElementsAre("saveLoad.Create", "saveLoad.Enable", "a.Create", "a.Enable", "b.Create", "b.Enable"));
    journal.clear();
    headless.Step();
    // The component marked last starts after every other one, though it was made first.
    EXPECT_THAT(journal, ElementsAre("a.FirstFrame", "b.FirstFrame", "saveLoad.FirstFrame"));
}

TEST_F(LifecycleTest, FrameOrderWithinOneFrame) {
    auto& r = headless.Create("A").AddComponent<Recorder>(journal, "a");
    r.recordFrames = true;
    journal.clear();
    headless.Step();
    headless.Step();
    // The first frame call shares a step with the first regular frame and is not repeated in the
    // second step.
    EXPECT_THAT(journal, ElementsAre("a.FirstFrame", "a.Frame", "a.LateFrame", "a.Frame", "a.LateFrame"));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    auto& o = headless.Create("A");
    o.SetActive(false);
    // On an inactive object even OnCreate is held back, so the step below leaves the journal
    // empty.
    o.AddComponent<Recorder>(journal, "a");
    headless.Step();
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Create", "a.Enable"));
    headless.Step();
    o.SetActive(false);
    o.SetActive(true);
    // Switching the object off and on again repeats only Disable and Enable; Create and FirstFrame
    // happen once in a component's life.
    EXPECT_THAT(journal, ElementsAre("a.Create", "a.Enable", "a.FirstFrame", "a.Disable", "a.Enable"));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenEnabled) {
    auto& o = headless.Create("A");
    auto& r = o.AddComponent<Recorder>(journal, "a");
    // The component was already created and enabled when added. Disabling it before the step
    // withholds its first frame until it is enabled again.
    r.SetEnabled(false);
    headless.Step();
    EXPECT_THAT(journal, ElementsAre("a.Create", "a.Enable", "a.Disable"));
    journal.clear();
    r.SetEnabled(true);
    headless.Step();
    EXPECT_THAT(journal, ElementsAre("a.Enable", "a.FirstFrame"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildren) {
    auto& parent = headless.Create("P");
    auto& child = headless.Create("C", &parent.transform());
    child.AddComponent<Recorder>(journal, "c");
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The child keeps its own switch on and is inactive only through its parent, so the two
    // queries differ.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_THAT(journal, ElementsAre("c.Disable"));
}

TEST_F(LifecycleTest, TemplateInstanceRunsCreationAfterItsFieldsAreSet) {
    struct Configured : Component {
        int value = 0;
        int seenAtCreate = -1;
        // Keeps what the field held at creation time: 0 would mean the call came before the
        // builder set it, and -1 that it never came.
        void OnCreate() override { seenAtCreate = value; }
    };
    world().RegisterTemplate("Thing", [](World& w, Transform* parent) -> GameObject& {
        auto& o = w.CreateGameObject("Thing", parent);
        o.AddComponent<Configured>().value = 7;   // set after AddComponent, as a scene builder does
        return o;
    });
    auto& root = headless.Create("Root");
    GameObject& made = world().Instantiate("Thing", &root.transform());
    // Instantiate has to hold OnCreate back until the builder has returned. On an active object
    // made directly, AddComponent would run it straight away, before the 7 is assigned.
    EXPECT_EQ(made.GetComponent<Configured>()->seenAtCreate, 7);
    EXPECT_EQ(made.transform().GetParent(), &root.transform());
    EXPECT_THROW(world().Instantiate("Nope"), std::invalid_argument);
}

TEST_F(LifecycleTest, MessagesFocusAndQuitReachEveryComponent) {
    auto& o = headless.Create("A");
    o.AddComponent<Recorder>(journal, "a");
    o.AddComponent<Recorder>(journal, "b");
    journal.clear();
    o.SendMessage("LoadDone");
    world().SendFocus(false);
    world().Shutdown();
    // Each kind of call goes through both components before the next kind starts. Shutdown alone
    // produces the Quit, Disable and Destroy entries, without a step.
    EXPECT_THAT(journal, ElementsAre("a.Message:LoadDone", "b.Message:LoadDone", "a.Blur", "b.Blur", "a.Quit", "b.Quit",
                                     "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"));
}

TEST_F(LifecycleTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
    struct Throws : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    // Made before the good object, so an exception that cut the round of frame calls short would
    // lose "good.Frame".
    headless.Create("Bad").AddComponent<Throws>();
    auto& r = headless.Create("Good").AddComponent<Recorder>(journal, "good");
    r.recordFrames = true;
    headless.Step();
    EXPECT_TRUE(headless.log().ContainsError("boom"));
    EXPECT_THAT(journal, testing::Contains("good.Frame"));
}

TEST_F(LifecycleTest, AFailingStartStopsTheGameWhenAskedAndALaterFailureDoesNot) {
    struct Fails : Component {
        std::string step;
        explicit Fails(std::string s) : step(std::move(s)) {}
        void OnCreate() override { if (step == "create") throw std::runtime_error("no initHPMax"); }
        void OnFirstFrame() override { if (step == "first") throw std::runtime_error("no initCans"); }
        void OnFrame() override { if (step == "frame") throw std::runtime_error("late"); }
    };
    for (const std::string step : {"create", "first", "frame"}) {
        // A new world for each case, because a recorded failure and quit request would otherwise
        // carry over to the next.
        testsupport::HeadlessWorld fresh;
        // Must be set before the component is added: OnCreate runs inside AddComponent, so the
        // "create" case fails before the step.
        fresh.world().SetStartupFailureStops(true);
        fresh.Create("Bad").AddComponent<Fails>(step);
        fresh.Step();
        // Failures in OnCreate and OnFirstFrame count as startup and request a quit; one in
        // OnFrame does not, even in the very first frame.
        const bool stops = step != "frame";
        EXPECT_EQ(fresh.world().QuitRequested(), stops) << step;
        EXPECT_EQ(fresh.world().StartupFailure().empty(), !stops) << step;
        if (stops) {
            // The stored text names the call that failed, so the two startup cases can be told
            // apart.
            EXPECT_NE(fresh.world().StartupFailure().find(step == "create" ? "OnCreate" : "OnFirstFrame"), std::string::npos);
        }
    }
}

} // namespace
