/*
 * Runs coroutines on a host component and checks when they start, resume and stop. StartRoutine
 * runs the body at once up to its first wait, and later steps of the world resume it when that
 * wait is over. Routines write to a shared list or counter, which shows how far they got, while
 * handles tell whether they still run. Further tests cover delayed calls, failures and owners that
 * are switched off or destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

struct Host : Component {};

class RoutineTest : public testsupport::WorldTest {
protected:
    // The base class is built before this member, so the world already exists when the initialiser
    // uses it.
    Host& host = headless.Create("Host").AddComponent<Host>();
    std::vector<std::string> steps;
};

// The wait and the name are taken by value and so live in the coroutine itself. The list is only
// referenced and must outlive the routine.
Routine Waiter(std::vector<std::string>& steps, RoutineWait wait, std::string name) {
    steps.push_back(name + ":begin");
    co_await std::move(wait);
    steps.push_back(name + ":end");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesNextFrame) {
    host.StartRoutine(Waiter(steps, NextFrame(), "r"));
    EXPECT_THAT(steps, testing::ElementsAre("r:begin"));
    headless.Step();
    EXPECT_THAT(steps, testing::ElementsAre("r:begin", "r:end"));
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileFrozenAndRealWaitsRunOn) {
    auto scaled = host.StartRoutine(Waiter(steps, WaitSeconds(1), "scaled"));
    auto real = host.StartRoutine(Waiter(steps, WaitRealtime(1), "real"));
    Time::SetTimeScale(0);
    // Three seconds pass in real time but none in scaled time, so only the real wait ends.
    headless.RunFor(3);
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());
    Time::SetTimeScale(1);
    headless.RunFor(0.5);
    EXPECT_TRUE(scaled.IsRunning());
    // Scaled time is now 0.5 + 0.6 = 1.1 seconds, past the 1 second asked for; the frozen seconds
    // did not count.
    headless.RunFor(0.6);
    EXPECT_FALSE(scaled.IsRunning());
    EXPECT_THAT(steps, testing::ElementsAre("scaled:begin", "real:begin", "real:end", "scaled:end"));
}

TEST_F(RoutineTest, WaitUntilIsCheckedEveryFrame) {
    bool flag = false;
    auto h = host.StartRoutine(Waiter(steps, WaitUntil([&] { return flag; }), "u"));
    headless.StepFrames(5);
    EXPECT_TRUE(h.IsRunning());
    flag = true;
    headless.Step();
    EXPECT_FALSE(h.IsRunning());
}

Routine Child(std::vector<std::string>& steps) {
    steps.push_back("child:begin");
    co_await NextFrame();
    steps.push_back("child:end");
}

Routine Parent(std::vector<std::string>& steps) {
    steps.push_back("parent:begin");
    // The child starts within this call, up to its own wait. When it ends, the parent goes on in
    // the same step, with no extra frame in between.
    co_await Child(steps);
    steps.push_back("parent:end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesTheCallerWhenItEnds) {
    host.StartRoutine(Parent(steps));
    EXPECT_THAT(steps, testing::ElementsAre("parent:begin", "child:begin"));
    headless.Step();
    EXPECT_THAT(steps, testing::ElementsAre("parent:begin", "child:begin", "child:end", "parent:end"));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    int ticks = 0;
    auto h = host.StartRoutine(Forever(ticks));
    headless.StepFrames(3);
    // One tick when started, then one for each of the three steps.
    EXPECT_EQ(ticks, 4);
    host.gameObject().SetActive(false);   // deactivation stops them, as in any engine
    EXPECT_FALSE(h.IsRunning());
    headless.StepFrames(3);
    EXPECT_EQ(ticks, 4);

    host.gameObject().SetActive(true);
    // Needs a fresh start: activating the object does not bring the stopped routine back.
    auto again = host.StartRoutine(Forever(ticks));
    world().Destroy(&host.gameObject());
    headless.Step();
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopFromInsideTheRoutineItselfIsSafe) {
    RoutineHandle self;
    // The lambda captures nothing and gets its state as parameters, which the coroutine keeps.
    // Captures would belong to the lambda object instead and not to the coroutine.
    auto body = [](Host& h, RoutineHandle& me, int& n) -> Routine {
        ++n;
        co_await NextFrame();
        // The handle is assigned only after StartRoutine returns, so it may be used only after the
        // first wait. Stopping does not cut the running code short: the next line still counts,
        // and the routine ends at its next wait with n at 2.
        h.StopRoutine(me);
        ++n;
        co_await NextFrame();
        ++n;   // never reached
    };
    int n = 0;
    self = host.StartRoutine(body(host, self, n));
    headless.StepFrames(3);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(self.IsRunning());
}

Routine Fails() {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto h = host.StartRoutine(Fails());
    headless.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(headless.log().ContainsError("routine broke"));
}

TEST_F(RoutineTest, InvokeCallsOnceAfterItsDelayAndCanBeCancelled) {
    int calls = 0;
    host.Invoke([&] { ++calls; }, 1.0f);
    headless.RunFor(0.9);
    EXPECT_EQ(calls, 0);
    // The total is now 0.9 + 0.2 = 1.1 seconds, just past the delay.
    headless.RunFor(0.2);
    EXPECT_EQ(calls, 1);
    host.Invoke([&] { ++calls; }, 1.0f);
    host.CancelInvoke();
    headless.RunFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrameAfterLateFrame) {
    struct Late : Component {
        std::vector<std::string>* steps = nullptr;
        void OnLateFrame() override { steps->push_back("late"); }
    };
    auto& late = headless.Create("L").AddComponent<Late>();
    late.steps = &steps;
    // Lets the new component go through a first step, whose "late" entry is then cleared.
    headless.Step();
    steps.clear();
    auto body = [](std::vector<std::string>& s) -> Routine {
        // Moves the rest of the body into the next step, so that all three entries come from one
        // frame.
        co_await NextFrame();
        s.push_back("frame");
        co_await WaitEndOfFrame();
        s.push_back("end");
    };
    host.StartRoutine(body(steps));
    headless.Step();
    EXPECT_THAT(steps, testing::ElementsAre("frame", "late", "end"));
}

} // namespace
