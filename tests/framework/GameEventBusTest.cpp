/*
 * Checks how GameEventBus delivers events: to the callbacks registered for the event's type, in
 * registration order, before Dispatch returns. The fixture puts a bus into a headless world, and
 * records raised with Dispatch reach it without being handed it. Listener components and lambdas
 * write into one shared journal, so comparing that list checks both who was called and in what
 * order. Later tests cover what the records carry, how their properties are read by name, and the
 * hook that runs when a resource event is created.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/AttackGameEvent.h"
#include "framework/events/FireGameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/GameEventExtensions.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/events/MoodGameEvent.h"
#include "framework/events/PartyGameEvent.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "tests/support/HeadlessWorld.h"

using testing::ElementsAre;

namespace {

// A handler component that notes what it receives, as scene handlers do.
struct Listener : platform::Component {
    // Has to be set before the first event arrives, as OnEvent writes through it unchecked;
    // MakeListener does so.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void OnEvent(GameEvent& e) { journal->push_back(name + ":" + GameEventTypeName(e.GetEventType())); }
    void Other(GameEvent&) { journal->push_back(name + ":other"); }
};

class GameEventBusTest : public testsupport::WorldTest {
protected:
    // Created by a member initialiser, so the bus stands before a test body registers or
    // dispatches.
    GameEventBus& bus = headless.Create("ManagerScripts").AddComponent<GameEventBus>();
    std::vector<std::string> journal;

    Listener& MakeListener(const std::string& name) {
        auto& l = headless.Create(name).AddComponent<Listener>();
        l.journal = &journal;
        l.name = name;
        return l;
    }
    // Makes a new callback on each call. Unregister can therefore only match by the bound object
    // and method, which is how On(a) finds a registration made from an earlier On(a).
    static GameEventCallback On(Listener& l) { return GameEventCallback::Bind(&l, &Listener::OnEvent); }
};

TEST_F(GameEventBusTest, PublishesItselfWithOneEmptyHandlerPerType) {
    EXPECT_EQ(Static_Managers::GameEventBus(), &bus);
    for (int t = 0; t < GameEventTypeCount; ++t) EXPECT_EQ(bus.CallbackCount(static_cast<GameEventType>(t)), 0u);
    LoadDoneGameEvent().Dispatch();   // no callbacks: nothing happens
}

TEST_F(GameEventBusTest, DuplicatesAreCalledTwiceAndUnregisterRemovesTheLastEqualOne) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    bus.Register(GameEventType::FIRE, On(a));
    bus.Register(GameEventType::FIRE, On(b));
    bus.Register(GameEventType::FIRE, On(a));
    FireGameEvent("start").Dispatch();
    EXPECT_THAT(journal, ElementsAre("a:FIRE", "b:FIRE", "a:FIRE"));

    journal.clear();
    // The list is a, b, a. Taking out the last equal entry leaves a, b; taking out the first would
    // leave b, a, which the check below would catch.
    bus.Unregister(GameEventType::FIRE, On(a));
    bus.Unregister(GameEventType::FIRE, GameEventCallback::Bind(&a, &Listener::Other));   // another method: no match
    bus.Unregister(GameEventType::PARTY, On(b));                                         // another type: nothing
    FireGameEvent("start").Dispatch();
    EXPECT_THAT(journal, ElementsAre("a:FIRE", "b:FIRE"));
}

TEST_F(GameEventBusTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    auto& late = MakeListener("late");
    bool registered = false;
    // Declared before its real content, because the lambda below captures it by reference to
    // unregister itself. It must stay alive through both dispatches.
    GameEventCallback self = GameEventCallback::From([](GameEvent&) {});
    self = GameEventCallback::From([&](GameEvent&) {
        journal.push_back("self");
        // Both changes are made while STORAGE is being delivered. The first dispatch must still
        // end without calling late, and the second must call late but no longer self, so the
        // journal grows by exactly one entry.
        bus.Unregister(GameEventType::STORAGE, self);
        if (!registered) bus.Register(GameEventType::STORAGE, On(late));
        registered = true;
    });
    bus.Register(GameEventType::STORAGE, self);
    StorageGameEvent().Dispatch();
    EXPECT_THAT(journal, ElementsAre("self"));
    StorageGameEvent().Dispatch();
    EXPECT_THAT(journal, ElementsAre("self", "late:STORAGE"));
}

TEST_F(GameEventBusTest, ANestedDispatchCompletesBeforeTheOuterOneGoesOn) {
    auto& inner = MakeListener("inner");
    bus.Register(GameEventType::SELECT, GameEventCallback::From([&](GameEvent&) {
        journal.push_back("outer1");
        // Raised from inside the first of two SELECT handlers. Had the bus queued it, inner would
        // come after outer2 in the journal.
        NewHoboGameEvent().Dispatch();
    }));
    bus.Register(GameEventType::SELECT, GameEventCallback::From([&](GameEvent&) { journal.push_back("outer2"); }));
    bus.Register(GameEventType::NEW_HOBO, On(inner));
    SelectGameEvent().Dispatch();
    EXPECT_THAT(journal, ElementsAre("outer1", "inner:NEW_HOBO", "outer2"));
}

TEST_F(GameEventBusTest, AFailingHandlerStopsTheRestAndReachesTheRaiser) {
    auto& after = MakeListener("after");
    // Registered ahead of the listener, so the empty journal shows that the exception left the
    // delivery at once and was not held back until the others had run.
    bus.Register(GameEventType::PARTY, GameEventCallback::From([](GameEvent&) { throw std::runtime_error("handler failed"); }));
    bus.Register(GameEventType::PARTY, On(after));
    EXPECT_THROW(PartyGameEvent("start").Dispatch(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventBusTest, AHandlerWhoseObjectIsGoneIsSkipped) {
    auto& gone = MakeListener("gone");
    bus.Register(GameEventType::HOBO_RETURN, On(gone));
    // The callback is deliberately left registered: the bus has to notice by itself that the bound
    // object no longer exists, or the dispatch would call into a destroyed component.
    world().Destroy(&gone.gameObject());
    headless.Step();
    HoboReturnGameEvent().Dispatch();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventBusTest, RecordsCarryTheirTypeAndFocusTarget) {
    auto& hobo = headless.Create("Hobo");
    GameEvent* seen = nullptr;
    // Keeps only the address, to show that handlers get the raiser's own record and not a copy. It
    // may be read afterwards because e is a local that outlives the dispatch.
    bus.Register(GameEventType::NEW_HOBO, GameEventCallback::From([&](GameEvent& e) { seen = &e; }));
    NewHoboGameEvent e;
    EXPECT_EQ(e.GetFocusTarget(), nullptr);
    e.SetFocusTarget(&hobo).Dispatch();
    ASSERT_EQ(seen, &e);
    EXPECT_EQ(seen->GetFocusTarget(), &hobo);
}

struct PropertyCase {
    std::string label;
    // A factory and not a finished event, since a unique_ptr cannot be copied out of the
    // initialiser list that fills the table.
    std::function<std::unique_ptr<GameEvent>()> make;
    GameEventType type;
    std::string property;
    GameEventValue expected;
};

TEST_F(GameEventBusTest, PayloadsAreReadByTheirPropertyNames) {
    AttackGameEvent::AttackGameEventData raid;
    raid.NotificationId = "police";
    const std::vector<PropertyCase> cases = {
        {"fire", [] { return std::make_unique<FireGameEvent>("start"); }, GameEventType::FIRE, "stage", std::string("start")},
        {"party", [] { return std::make_unique<PartyGameEvent>("finish"); }, GameEventType::PARTY, "stage", std::string("finish")},
        {"mood", [] { return std::make_unique<MoodGameEvent>("worst"); }, GameEventType::HOBO_MOOD_CHANGE, "mood", std::string("worst")},
        {"count", [] { return std::make_unique<HoboCountGameEvent>(12); }, GameEventType::HOBO_COUNT_CHANGE, "count", 12},
        {"resource", [] { return std::make_unique<ResourceGameEvent>("water", 2.0f, 7.0f); }, GameEventType::RESOURCE, "resource", std::string("water")},
        {"change", [] { return std::make_unique<ResourceGameEvent>("can", -3.0f, 10.0f); }, GameEventType::RESOURCE, "change", -3.0f},
        {"current", [] { return std::make_unique<ResourceGameEvent>("can", -3.0f, 10.0f); }, GameEventType::RESOURCE, "current", 10.0f},
        {"attack", [&] { return std::make_unique<AttackGameEvent>(raid); }, GameEventType::ATTACK, "type", std::string("police")},
        {"simulated", [&] { return std::make_unique<AttackGameEvent>(raid); }, GameEventType::ATTACK, "IsSimulated", false},
    };
    for (const auto& c : cases) {
        auto e = c.make();
        EXPECT_EQ(e->GetEventType(), c.type) << c.label;
        EXPECT_EQ(GameEventExtensions::GetPropertyValue(*e, c.property), c.expected) << c.label;
    }
    const std::vector<std::pair<std::function<std::unique_ptr<GameEvent>()>, std::string>> unknown = {
        {[&] { return std::make_unique<AttackGameEvent>(raid); }, "Type"},   // names are exact
        {[] { return std::make_unique<LoadDoneGameEvent>(); }, "stage"},
        {[] { return std::make_unique<FireGameEvent>("start"); }, "mood"},
    };
    // An unknown name throws instead of yielding an empty value, also for a record such as
    // LoadDoneGameEvent asked for a property of another type.
    for (const auto& [make, name] : unknown) EXPECT_THROW(GameEventExtensions::GetPropertyValue(*make(), name), std::invalid_argument) << name;
}

TEST_F(GameEventBusTest, UsageTicksSkipTheCreationHookButStillReachTheHandlers) {
    std::vector<std::string> created;
    // The subscription lasts as long as the token is kept, so the token has to live in a variable
    // until Reset.
    auto token = ResourceGameEvent::ResourceGameEventCreation.Subscribe([&](ResourceGameEvent& e) { created.push_back(e.resource); });
    int dispatched = 0;
    bus.Register(GameEventType::RESOURCE, GameEventCallback::From([&](GameEvent&) { ++dispatched; }));
    ResourceGameEvent("alcohol", -0.5f, 10, /*fromEveryMinuteUsage=*/true).Dispatch();
    ResourceGameEvent("can", 5, 15).Dispatch();
    EXPECT_THAT(created, ElementsAre("can"));
    EXPECT_EQ(dispatched, 2);
    // Constructed but never dispatched, yet "water" appears in the list below: the creation hook
    // runs on construction, independently of the bus.
    EXPECT_EQ(ResourceGameEvent("water", 1, 1).GetFocusTarget(), nullptr);
    token.Reset();
    ResourceGameEvent("can", 1, 16);
    EXPECT_THAT(created, ElementsAre("can", "water"));   // nothing after leaving
}

TEST(GameEventTypeTest, NamesParseInAnyLetterCase) {
    EXPECT_EQ(ParseGameEventType("hobo_count_change"), GameEventType::HOBO_COUNT_CHANGE);
    EXPECT_EQ(ParseGameEventType("Fire"), GameEventType::FIRE);
    // The whole text has to match; starting with a valid name, as this does with FIRE, is not
    // enough. A failed parse gives an empty optional and does not throw.
    EXPECT_EQ(ParseGameEventType("FIREWORKS"), std::nullopt);
    EXPECT_STREQ(GameEventTypeName(GameEventType::SELECT), "SELECT");
}

} // namespace
