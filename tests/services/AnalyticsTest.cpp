/*
 * Sends events through the analytics builder to three fake services and checks what each one
 * receives. The main service sits behind a gate that queues its events until the dependency check
 * has answered, while the attribution and social services get theirs on Send. The installed
 * services are shared by the whole process, so SetUp installs fresh fakes for each test and
 * TearDown puts the desktop ones back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Log.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/FirebaseIntegration.h"
#include "tests/support/AnalyticsFakes.h"

using namespace Analytics::Integrations;

namespace {

// Holds the start-up check until the test answers it, and tells a bare name from an empty list.
struct FakeMain : MainAnalyticsService {
    // Empty until the gate calls CheckDependencies. Calling it earlier throws
    // std::bad_function_call, so a test first sends an event or fetches the integration.
    std::function<void(bool)> pending;
    // A missing list means the overload that takes only a name was called; an empty list means the
    // other one was called with no parameters.
    std::vector<std::pair<std::string, std::optional<std::vector<MainParameter>>>> events;
    void CheckDependencies(std::function<void(bool)> done) override { pending = std::move(done); }
    void LogEvent(const std::string& name) override { events.push_back({name, std::nullopt}); }
    void LogEvent(const std::string& name, const std::vector<MainParameter>& p) override { events.push_back({name, p}); }
    void SetUserProperty(const std::string&, const std::string&) override {}
};

class AnalyticsTest : public testing::Test {
protected:
    std::shared_ptr<FakeMain> main = std::make_shared<FakeMain>();
    std::shared_ptr<testsupport::RecordedAttribution> attribution = std::make_shared<testsupport::RecordedAttribution>();
    std::shared_ptr<testsupport::RecordedSocial> social = std::make_shared<testsupport::RecordedSocial>();
    void SetUp() override { AnalyticsServices::Install(main, attribution, social); }
    void TearDown() override { AnalyticsServices::InstallDesktop(); }
};

TEST_F(AnalyticsTest, MainRecordsWaitForTheStartUpCheckAndKeepTheirOrder) {
    // The second argument is the number of parameters the event declares. This first Send also
    // starts the check that fills pending.
    Analytics::Analytics::CreateEvent("first", 0).Send();
    Analytics::Analytics::CreateEvent("second", 1).AddParam("value", 7).Send();
    EXPECT_TRUE(main->events.empty());
    ASSERT_EQ(attribution->events.size(), 2u);   // the other two services get theirs at once
    EXPECT_TRUE(attribution->events[0].second.empty());
    EXPECT_TRUE(social->events[0].second.empty());

    main->pending(false);   // a failed check opens the gate too
    ASSERT_EQ(main->events.size(), 2u);
    EXPECT_EQ(main->events[0].first, "first");
    EXPECT_FALSE(main->events[0].second.has_value());   // a name without a parameter list
    EXPECT_EQ(std::get<std::int64_t>(main->events[1].second->at(0).value), 7);

    // With the gate open an event no longer waits for anything and is recorded during Send.
    Analytics::Analytics::CreateEvent("third", 0).Send();
    EXPECT_EQ(main->events.back().first, "third");
}

TEST_F(AnalyticsTest, EachServiceGetsValuesInItsOwnFormat) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{2.456, "2.46"}, {3.0, "3"}, {0.5, "0.5"}, {12.5, "12.5"}, {1234567.5, "1234567.5"}, {-0.001, "0"}};
    // Numbers are rounded to two decimals and lose trailing zeros, so 2.456 becomes 2.46 and 3.0
    // becomes 3. A value that rounds to zero from below must not keep its minus sign.
    for (const auto& c : cases) EXPECT_EQ(AppsFlyerEvent::FormatNumber(c.value), c.text) << c.value;

    Analytics::Analytics::CreateEvent("currency_can_acquire", 3)
        .AddParam("value", 2.456)
        .AddParam("place", "room")
        .AddParam("big", std::int64_t{5'000'000'000})
        .Send();
    main->pending(true);
    const auto& texts = attribution->events.at(0).second;
    EXPECT_EQ(texts.at("value"), "2.46");
    EXPECT_EQ(texts.at("place"), "room");
    EXPECT_EQ(texts.at("big"), "5000000000");
    // Only the attribution service gets rounded text; the main and social services keep the number
    // as it was given.
    EXPECT_DOUBLE_EQ(std::get<double>(main->events.at(0).second->at(0).value), 2.456);
    EXPECT_DOUBLE_EQ(std::get<double>(social->events.at(0).second.at("value")), 2.456);
}

TEST_F(AnalyticsTest, AParameterTheRecordsCannotAllTakeIsLeftOutOfAllThreeAndTheEventStillGoes) {
    struct Case {
        const char* name;
        int declared;
        std::vector<std::string> keys;   // added in this order, each with the value 1
        std::vector<std::string> kept;
    } cases[] = {
        {"one more than none", 0, {"a"}, {}},
        {"one more than declared", 1, {"a", "b"}, {"a"}},
        {"a key twice", 2, {"a", "a"}, {"a"}},
        {"a key twice, then a new one", 3, {"a", "a", "b"}, {"a", "b"}},
    };
    // No event has been sent yet, so without this call pending would be empty on the next line.
    // Opening the gate before the loop lets each case find its own event at the back of the list.
    FirebaseIntegration::GetInstance();   // the gate starts its check
    main->pending(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        auto e = Analytics::Analytics::CreateEvent(c.name, c.declared);
        for (const std::string& key : c.keys) EXPECT_NO_THROW(e.AddParam(key, 1));
        // Each refused parameter leaves one problem: three keys added and two kept make one.
        EXPECT_EQ(e.problems.size(), c.keys.size() - c.kept.size());
        EXPECT_TRUE(log.ContainsError(c.name));
        e.Send();

        std::vector<std::string> mainKeys, attributionKeys, socialKeys;
        // An event that declares no parameters may arrive without a list, and mainKeys then stays
        // empty as expected.
        if (main->events.back().second)
            for (const MainParameter& p : *main->events.back().second) mainKeys.push_back(p.id);
        for (const auto& [key, text] : attribution->events.back().second) attributionKeys.push_back(key);
        for (const auto& [key, value] : social->events.back().second) socialKeys.push_back(key);
        EXPECT_EQ(main->events.back().first, c.name);
        EXPECT_EQ(mainKeys, c.kept);   // no blank entry for the refused one
        EXPECT_EQ(attributionKeys, c.kept);
        EXPECT_EQ(socialKeys, c.kept);
    }
}

TEST_F(AnalyticsTest, ACheckEndingOnAnotherThreadKeepsTheMainServicesOrder) {
    // Events keep coming from the main thread while the check's callback flushes the queue.
    constexpr int kEvents = 400;
    // Set just before the callback runs, so the wait below ends when the thread is running, not
    // when the flush is done. The remaining events can therefore meet the flush while it is under
    // way.
    std::atomic<bool> started = false;
    std::thread checker;
    for (int i = 0; i < kEvents; ++i) {
        Analytics::Analytics::CreateEvent("e", 1).AddParam("n", i).Send();
        // By now 101 events, 0 to 100, are queued for the flush, and 299 more follow from this
        // thread.
        if (i == kEvents / 4) {
            checker = std::thread([this, &started] {
                started = true;
                main->pending(true);
            });
            while (!started) std::this_thread::yield();
        }
    }
    // The fake has no lock of its own, so its events are read only after the thread has ended. The
    // count shows that none was lost or doubled, and n equal to the index shows that none overtook
    // the queue.
    checker.join();
    ASSERT_EQ(main->events.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i)
        EXPECT_EQ(std::get<std::int64_t>(main->events[static_cast<std::size_t>(i)].second->at(0).value), i);
}

} // namespace
