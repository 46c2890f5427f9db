/*
 * Checks loading and replacing scenes, searching the world, transforms and services. The fixture
 * registers a one-step scene and a two-step scene whose recorders write to a shared journal. A
 * load requested outside a frame takes effect at once, one requested inside a frame waits for its
 * end, and a background load builds one step per frame. A separate fixture covers a load that is
 * replaced halfway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class SceneTest : protected Journal, public testsupport::WorldTest {
protected:
    void SetUp() override {
        world().RegisterScene("Menu", {[this](Scene&) { world().CreateGameObject("Menu").AddComponent<Recorder>(journal, "menu"); }});
        // Two build steps, so that a background load can be observed between them.
        world().RegisterScene("Main", {
            [this](Scene&) { world().CreateGameObject("Part1").AddComponent<Recorder>(journal, "p1"); },
            [this](Scene&) { world().CreateGameObject("Part2").AddComponent<Recorder>(journal, "p2"); },
        });
    }
};

TEST_F(SceneTest, LoadInsideAFrameReplacesTheSceneAtTheFrameEnd) {
    world().LoadScene("Menu");
    struct Loader : Component {
        void OnFirstFrame() override { World::Get().LoadScene("Main"); }
    };
    // Usable right after LoadScene, because that call was made outside a frame and the scene is
    // already in place.
    world().Find("Menu")->AddComponent<Loader>();
    journal.clear();
    headless.Step();
    EXPECT_EQ(world().ActiveScene().Name(), "Main");
    EXPECT_EQ(world().Find("Menu"), nullptr);
    // The old scene is torn down completely before the new one is called. The new recorders get no
    // FirstFrame yet, since they appear only after this step's frame calls.
    EXPECT_THAT(journal, ElementsAre("menu.FirstFrame", "menu.Disable", "menu.Destroy", "p1.Create", "p1.Enable",
                                     "p2.Create", "p2.Enable"));
    EXPECT_THROW(world().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, BackgroundLoadBuildsOneStepPerFrameAndWaitsForPermission) {
    world().LoadScene("Menu");
    auto op = world().LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    journal.clear();
    headless.Step();
    // Building accounts for 0.9 of the progress, so one step of two gives 0.9 / 2 = 0.45. The
    // remaining tenth comes with activation.
    EXPECT_FLOAT_EQ(op->progress, 0.45f);
    EXPECT_EQ(world().Find("Part1"), nullptr);   // still dormant
    // More frames than the build needs, to show that the load stays at 0.9 without permission.
    headless.StepFrames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world().ActiveScene().Name(), "Menu");
    EXPECT_THAT(journal, ElementsAre("menu.FirstFrame"));   // nothing of Main has been called
    op->allowSceneActivation = true;
    headless.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(world().Find("Part2"), nullptr);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveTheLoad) {
    world().LoadScene("Menu");
    auto& keeper = world().CreateGameObject("Clock");
    auto& child = world().CreateGameObject("Child", &keeper.transform());
    world().DontDestroyOnLoad(child);   // moves the whole root
    world().LoadScene("Main");
    // Comparing addresses proves that the same object survived, not a new one with its name.
    EXPECT_EQ(world().Find("Clock"), &keeper);
    EXPECT_EQ(&child.GetScene(), &world().PersistentScene());
}

TEST_F(SceneTest, FindByNameAndTagSkipsInactiveObjects) {
    auto& a = headless.Create("Room");
    a.tag = "Room";
    auto& b = headless.Create("Room");
    b.tag = "Room";
    // Shares name and tag with the first object, so only its inactive state keeps it out of the
    // searches.
    b.SetActive(false);
    EXPECT_EQ(world().Find("Room"), &a);
    EXPECT_EQ(world().FindGameObjectsWithTag("Room").size(), 1u);
    a.SetActive(false);
    EXPECT_EQ(world().FindWithTag("Room"), nullptr);
    b.AddComponent<Recorder>(journal, "r");
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world().FindObjectOfType<Recorder>(/*includeInactive=*/true), nullptr);
}

TEST_F(SceneTest, TransformsComposeAndKeepWorldPositionWhenReparented) {
    auto& parent = headless.Create("P");
    parent.transform().localPosition = {10, 5, 0};
    parent.transform().localScale = {2, 2, 1};
    auto& child = headless.Create("C", &parent.transform());
    child.transform().localPosition = {1, 1, 0};
    // The local position is scaled before the parent's is added: 10 + 1 * 2 = 12 and 5 + 1 * 2 =
    // 7.
    EXPECT_EQ(child.transform().GetPosition(), Vector3(12, 7, 0));
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().GetPosition(), Vector3(12, 7, 0));
    child.transform().SetParent(&parent.transform());
    // Reparenting recomputes the local position from the kept world position: (12 - 10) / 2 = 1
    // and (7 - 5) / 2 = 1.
    EXPECT_EQ(child.transform().localPosition, Vector3(1, 1, 0));
    EXPECT_EQ(parent.transform().Find("C"), &child.transform());
    // Putting a parent under its own child would close a loop in the hierarchy, so it is refused.
    EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::invalid_argument);
}

} // namespace

namespace {

struct Counter {
    // GetService builds the service itself and passes it the world, so this constructor signature
    // is needed.
    explicit Counter(World&) {}
    int value = 0;
};

TEST_F(SceneTest, AServiceIsMadeOnceAndLivesWithTheWorld) {
    // FindService only looks and creates nothing, whereas the first GetService below makes the
    // object and the second returns the same one, with its 3.
    EXPECT_EQ(world().FindService<Counter>(), nullptr);
    world().GetService<Counter>().value = 3;
    EXPECT_EQ(world().GetService<Counter>().value, 3);
    EXPECT_NE(world().FindService<Counter>(), nullptr);
}

} // namespace

namespace {

class SceneReplaceTest : public testsupport::WorldTest {};

TEST_F(SceneReplaceTest, ALoadThatReplacesAHalfBuiltOneLeavesNothingBehind) {
    struct Ticks : Component {
        void OnFrame() override {}
    };
    world().RegisterScene("Slow", {[](Scene&) { World::Get().CreateGameObject("Half").AddComponent<Ticks>(); },
                                   [](Scene&) { World::Get().CreateGameObject("Rest"); }});
    world().RegisterScene("Other", {[](Scene&) { World::Get().CreateGameObject("Other"); }});
    world().LoadSceneAsync("Slow");
    headless.Step();   // one step built into the dormant scene
    world().LoadScene("Other");
    // Several frames give the abandoned load a chance to continue, which would show in the checks
    // below.
    headless.StepFrames(3);
    EXPECT_EQ(world().ActiveScene().Name(), "Other");
    EXPECT_NE(world().Find("Other"), nullptr);
    // Nothing in the new scene has a component, so a hit could only be the Ticks left over from
    // the half-built one. Inactive objects are included to catch it there too.
    EXPECT_EQ(world().FindObjectOfType<Component>(true), nullptr);
}

} // namespace
