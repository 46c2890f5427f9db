/*
 * Checks the order of a hook's calls, changes to its subscribers while it is calling them, and the
 * lifetime of the subscription tokens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/events/Hook.h"

using namespace platform;

namespace {

TEST(HookTest, CallsInOrderAndASubscriptionEndsWithItsToken) {
    Hook<int> hook;
    std::vector<std::string> calls;
    auto a = hook.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    {
        auto b = hook.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
        hook.Invoke(1);
    }
    hook.Invoke(2);
    EXPECT_THAT(calls, testing::ElementsAre("a1", "b1", "a2"));
    EXPECT_EQ(hook.Count(), 1u);
}

TEST(HookTest, ChangesDuringAnInvokeTakeEffectNextTime) {
    Hook<> hook;
    int late = 0;
    Subscription added;
    Subscription self;
    self = hook.Subscribe([&] {
        // The next line still uses the captured variables, so the callable has to stay alive until
        // it returns, even though its subscription has ended.
        self.Reset();   // leaves during its own call
        added = hook.Subscribe([&] { ++late; });
    });
    hook.Invoke();
    EXPECT_EQ(late, 0);
    hook.Invoke();
    // The first subscriber is gone by the second call, so only the added one runs and the count
    // stops at 1.
    EXPECT_EQ(late, 1);
}

TEST(HookTest, ASubscriptionMayOutliveItsHook) {
    Subscription s;
    {
        Hook<> hook;
        s = hook.Subscribe([] {});
    }
    s.Reset();   // must not touch the dead hook
    EXPECT_FALSE(s.Active());
}

} // namespace
