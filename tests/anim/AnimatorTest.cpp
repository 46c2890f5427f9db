/*
 * Drives an Animator through a small state machine in a headless world and checks which state,
 * clip and time it reports. A test sets parameters, steps whole frames of a sixtieth of a second
 * and then reads the state, because conditions are weighed when a frame runs and not when a
 * parameter is set. Further tests cover triggers, exit times, pausing and wrong parameter names.
 * The last one needs no world: it checks that a controller refuses a faulty description while it
 * is being built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

using C = AnimatorCondition;
// Clip lengths turn into frame counts through this step: a clip of one second takes 60 frames at
// speed 1.
constexpr double dt = 1.0 / 60.0;

// A little figure: idles, walks, works at place 3, dies from anywhere, celebrates
// a level once, and is pleased by a skill only while idle.
std::shared_ptr<AnimatorController> Figure() {
    // Parameters and states are added before the transitions, because a transition that names an
    // unknown one throws.
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("workId").AddBool("move").AddBool("die").AddTrigger("levelUp").AddTrigger("skillUp");
    // No default is set, so the tests rely on the figure starting in idle, the first state added.
    c->AddState("idle", {"idle", 1.0f})
        .AddState("walk_normal", {"walk", 0.8f})
        .AddState("work_3", {"hammer", 2.0f})
        .AddState("die", {"die", 1.5f, false})
        .AddState("level_up", {"cheer", 1.0f, false})
        .AddState("skill_up", {"nod", 0.5f, false});
    // Work needs move to be off as well as the right id, so a moving figure walks first whatever
    // its workId. The two transitions with an empty condition list leave on exit time 1.0 alone,
    // after one full play of the clip.
    c->AddTransition("idle", "walk_normal", {C::If("move")})
        .AddTransition("walk_normal", "idle", {C::IfNot("move")})
        .AddTransition("idle", "work_3", {C::Equals("workId", 3), C::IfNot("move")})
        .AddTransition("work_3", "idle", {C::NotEqual("workId", 3)})
        .AddAnyStateTransition("die", {C::If("die")})
        .AddTransition("die", "idle", {C::IfNot("die")})
        .AddAnyStateTransition("level_up", {C::If("levelUp")})
        .AddTransition("level_up", "idle", {}, 1.0f)
        .AddTransition("idle", "skill_up", {C::If("skillUp")})
        .AddTransition("skill_up", "idle", {}, 1.0f);
    return c;
}

// Gives each test a fresh figure in its own world. The member is filled through Make while the
// fixture is built, which works because the base class with the world is constructed first.
class AnimatorTest : public testsupport::WorldTest {
protected:
    Animator& animator = Make();

    Animator& Make() {
        auto& a = world().CreateGameObject("hobo").AddComponent<Animator>();
        a.SetController(Figure());
        return a;
    }
    void Step(int frames = 1) { headless.StepFrames(frames, dt); }
};

TEST_F(AnimatorTest, ParametersPickTheStateOneTransitionPerFrame) {
    EXPECT_EQ(animator.GetCurrentStateName(), "idle");
    // The steps build on each other, so their order matters: workId is set to 3 during the walk
    // and is still 3 when the figure stops. That frame takes it only as far as idle, and the next
    // one, with nothing new set, takes it on to work_3.
    const struct {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    } steps[] = {
        {"starts walking", [](Animator& a) { a.SetBool("move", true); }, "walk_normal"},
        {"a place id while walking changes nothing", [](Animator& a) { a.SetInteger("workId", 3); }, "walk_normal"},
        {"stops", [](Animator& a) { a.SetBool("move", false); }, "idle"},
        {"then works, a frame later", [](Animator&) {}, "work_3"},
        {"another place", [](Animator& a) { a.SetInteger("workId", 4); }, "idle"},
        {"dies", [](Animator& a) { a.SetBool("die", true); }, "die"},
        {"stays dead", [](Animator&) {}, "die"},
        {"revives", [](Animator& a) { a.SetBool("die", false); }, "idle"},
    };
    for (const auto& s : steps) {
        s.set(animator);
        Step();
        EXPECT_EQ(animator.GetCurrentStateName(), s.expected) << s.what;
    }
    // Transitions read plain parameters without using them up, so the values last set are still
    // there.
    EXPECT_EQ(animator.GetInteger("workId"), 4);
    EXPECT_FALSE(animator.GetBool("die"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnceAndWaitsUntilATransitionTakesIt) {
    animator.SetTrigger("levelUp");
    // A second set before any frame adds nothing: a trigger is a flag, not a counter.
    animator.SetTrigger("levelUp");
    EXPECT_TRUE(animator.GetBool("levelUp"));
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "level_up");
    // Taking the transition clears the trigger, and GetBool reads it just as it reads a bool.
    EXPECT_FALSE(animator.GetBool("levelUp"));
    // The cheer lasts one second, or 60 frames; the extra frame makes sure that the exit time has
    // been passed.
    Step(61);
    EXPECT_EQ(animator.GetCurrentStateName(), "idle");
    Step(61);
    EXPECT_EQ(animator.GetCurrentStateName(), "idle") << "set twice, played once";

    // Only the idle figure takes a skill: set while walking, it waits.
    animator.SetBool("move", true);
    Step();
    animator.SetTrigger("skillUp");
    Step(10);
    EXPECT_EQ(animator.GetCurrentStateName(), "walk_normal");
    EXPECT_TRUE(animator.GetBool("skillUp"));
    animator.SetBool("move", false);
    // Two frames are needed, one from walking to idle and one from idle to skill_up, where the
    // waiting trigger is taken at last.
    Step(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "skill_up");

    // The nod takes half a second, 30 frames, and one more to be sure of being back in idle. From
    // there levelUp could fire at once, so staying idle shows that the reset withdrew it.
    Step(31);
    animator.SetTrigger("levelUp");
    animator.ResetTrigger("levelUp");
    Step(5);
    EXPECT_EQ(animator.GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, AnExitTimeWaitsForTheClipAtTheAnimatorsSpeed) {
    const struct {
        float speed;
        int frames;
    } cases[] = {{1, 60}, {2, 30}, {0.5f, 120}};
    for (const auto& c : cases) {
        animator.speed = c.speed;
        animator.SetTrigger("levelUp");
        Step();
        ASSERT_EQ(animator.GetCurrentStateName(), "level_up");
        int frames = 0;
        // The limit ends the loop if the state is never left, so the test fails instead of
        // hanging.
        while (animator.IsInState("level_up") && frames < 500) {
            Step();
            ++frames;
        }
        // One frame of slack, as summed sixtieths may land just before or just after the clip's
        // end.
        EXPECT_NEAR(frames, c.frames, 1) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, StateQueriesGiveTheClipAndTheNormalizedTime) {
    animator.SetInteger("workId", 3);
    Step();
    ASSERT_TRUE(animator.IsInState("work_3"));
    EXPECT_FALSE(animator.IsInState("idle"));
    EXPECT_EQ(animator.GetCurrentClip().name, "hammer");
    EXPECT_FLOAT_EQ(animator.GetCurrentClip().length, 2);
    // The frame that entered the state added no time, so 90 frames are 1.5 seconds of a clip of 2,
    // or 0.75. The next 120 add one whole play.
    Step(90);
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.75f, 1e-4);
    Step(120);
    EXPECT_NEAR(animator.GetNormalizedTime(), 1.75f, 1e-4) << "it keeps counting past one play";

    // Play acts at once, without a frame and without regard to the transitions; the second
    // argument is the normalized time to start from, 0 when left out.
    animator.Play("work_3", 0.25f);
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.25f, 1e-6);
    animator.Play("walk_normal");
    EXPECT_EQ(animator.GetCurrentStateName(), "walk_normal");
    EXPECT_EQ(animator.GetNormalizedTime(), 0);
    // An unknown state is logged and leaves the current one in place.
    animator.Play("fly");
    EXPECT_EQ(animator.GetCurrentStateName(), "walk_normal");
    EXPECT_TRUE(headless.log().ContainsError("has no state 'fly'"));
}

TEST_F(AnimatorTest, ItHoldsStillWhenFrozenOrDisabled) {
    animator.SetInteger("workId", 3);
    // One frame to enter work_3 and 30 to play, so the time held below is not simply zero.
    Step(31);
    const float at = animator.GetNormalizedTime();

    Time::SetTimeScale(0);
    Step(60);
    // Compared exactly, since a frozen frame must add nothing at all.
    EXPECT_EQ(animator.GetNormalizedTime(), at);
    Time::SetTimeScale(1);

    animator.SetEnabled(false);
    // A disabled animator still takes parameters but does not act on them; the change shows on the
    // first frame after it is enabled again.
    animator.SetInteger("workId", 0);
    Step(60);
    EXPECT_EQ(animator.GetNormalizedTime(), at);
    EXPECT_EQ(animator.GetCurrentStateName(), "work_3");
    animator.SetEnabled(true);
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, MissingParametersAreLoggedOnceAndReadAsNothing) {
    animator.SetBool("drunk", true);
    animator.SetBool("drunk", true);
    EXPECT_FALSE(animator.GetBool("drunk"));
    // A parameter of another type counts as missing: the bool is not converted, the integer reads
    // as 0 and the error names the type asked for.
    animator.SetInteger("move", 1);  // a bool
    EXPECT_EQ(animator.GetInteger("move"), 0);
    int drunk = 0;
    // Counts the log lines that name the parameter. Two sets and one read came before, so a count
    // of one shows that repeats stay quiet.
    for (const LogLine& line : headless.log().Lines()) drunk += line.text.find("'drunk'") != std::string::npos;
    EXPECT_EQ(drunk, 1);
    EXPECT_TRUE(headless.log().ContainsError("has no int parameter 'move'"));

    // Without a controller an animator accepts calls and frames, and reports an empty state name
    // and time 0.
    Animator& bare = world().CreateGameObject("prop").AddComponent<Animator>();
    bare.SetBool("working", true);
    Step();
    EXPECT_EQ(bare.GetCurrentStateName(), "");
    EXPECT_EQ(bare.GetNormalizedTime(), 0);
}

TEST(AnimatorControllerTest, MistakesInTheDescriptionThrow) {
    // Each entry makes one mistake on top of a valid controller, and the adding call itself has to
    // throw, before any Animator uses the controller. A trigger can't be tested as off, and a
    // transition with neither condition nor exit time is refused.
    const struct {
        const char* name;
        std::function<void(AnimatorController&)> add;
    } cases[] = {
        {"unknown state", [](AnimatorController& c) { c.AddTransition("idle", "swim", {C::If("move")}); }},
        {"unknown parameter", [](AnimatorController& c) { c.AddTransition("idle", "walk", {C::If("run")}); }},
        {"a number tested as a flag", [](AnimatorController& c) { c.AddTransition("idle", "walk", {C::If("id")}); }},
        {"a flag tested as a number",
         [](AnimatorController& c) { c.AddTransition("idle", "walk", {C::Equals("move", 1)}); }},
        {"a trigger tested as off", [](AnimatorController& c) { c.AddAnyStateTransition("walk", {C::IfNot("go")}); }},
        {"neither condition nor exit time", [](AnimatorController& c) { c.AddTransition("idle", "walk", {}); }},
        {"a state twice",
         [](AnimatorController& c) {
             c.AddState("idle", {"idle2", 1});
         }},
        {"a parameter twice", [](AnimatorController& c) { c.AddBool("move"); }},
        {"a clip without length",
         [](AnimatorController& c) {
             c.AddState("still", {"still", 0});
         }},
        {"an unknown default", [](AnimatorController& c) { c.SetDefaultState("swim"); }},
    };
    for (const auto& k : cases) {
        // Built anew for each case, so that nothing left over from an earlier mistake can cause
        // the throw.
        AnimatorController c;
        c.AddInt("id").AddBool("move").AddTrigger("go").AddState("idle", {"idle", 1}).AddState("walk", {"walk", 1});
        EXPECT_THROW(k.add(c), std::runtime_error) << k.name;
    }
    AnimatorController c;
    c.AddState("a", {"a", 1}).AddState("b", {"b", 1}).SetDefaultState("b");
    // The default is kept as an index in the order of adding, so "b", added second, is 1.
    EXPECT_EQ(c.DefaultState(), 1);
}

}  // namespace
