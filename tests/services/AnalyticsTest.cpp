#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/support/AnalyticsFakes.h"

using namespace Analytics::Integrations;

namespace {

// Holds the start-up check until the test answers it, and tells a bare name from an empty list.
struct FakeMain : MainAnalyticsService {
    std::function<void(bool)> pending;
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

    Analytics::Analytics::CreateEvent("third", 0).Send();
    EXPECT_EQ(main->events.back().first, "third");
}

TEST_F(AnalyticsTest, EachServiceGetsValuesInItsOwnFormat) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{2.456, "2.46"}, {3.0, "3"}, {0.5, "0.5"}, {12.5, "12.5"}, {1234567.5, "1234567.5"}, {-0.001, "0"}};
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
    EXPECT_DOUBLE_EQ(std::get<double>(main->events.at(0).second->at(0).value), 2.456);
    EXPECT_DOUBLE_EQ(std::get<double>(social->events.at(0).second.at("value")), 2.456);
}

TEST_F(AnalyticsTest, MoreParametersThanDeclaredOrATwiceUsedKeyFail) {
    EXPECT_THROW(Analytics::Analytics::CreateEvent("e", 0).AddParam("a", 1), std::out_of_range);
    auto e = Analytics::Analytics::CreateEvent("e", 2);
    e.AddParam("a", 1);
    EXPECT_THROW(e.AddParam("a", 2), std::invalid_argument);
    EXPECT_EQ(e.fbEvent.parameters.size(), 1u);   // the social record did not get the second one
}

} // namespace
