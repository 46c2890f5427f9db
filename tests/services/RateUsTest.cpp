/*
 * Feeds hobo counts to ManagerRateUs and checks when it asks for a review. Make gives the manager
 * a settings table with the listed counts and a service that records calls. LoadDone arms it with
 * the loaded count as the highest so far; from then on OnHoboCountChange requests a review at a
 * new highest count that is listed, and launches it if the request succeeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "services/review/ManagerRateUs.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace {

struct RecordedReviews final : ReviewService {
    int requested = 0;
    int launched = 0;
    // The error name the next requests return; while it is empty, requests succeed.
    std::optional<std::string> failRequest;
    std::optional<std::string> RequestReviewFlow() override {
        ++requested;
        return failRequest;
    }
    std::optional<std::string> LaunchReviewFlow() override {
        ++launched;
        return std::nullopt;
    }
};

// Takes any JSON value so that malformed settings can be built too; braces such as {5, 10} become
// a JSON list.
ContentDataTable Settings(nlohmann::json value) {
    return hobotest::Table("reviewSettings", {{"id", "Text"}, {"value", "JSON"}},
                           nlohmann::json::array({{{"id", "rateUsHoboCount"}, {"value", value}}}));
}

class RateUsTest : public testsupport::WorldTest {
protected:
    ManagerRateUs& Make(const ContentDataTable& table) {
        // The batch stays open until the function returns, so the table and the service are set
        // before it closes. The manager keeps a pointer to the table, which must outlive its use.
        platform::World::CreationBatch batch(world());
        auto& rate = headless.Create("RateUs").AddComponent<ManagerRateUs>();
        rate.settings = &table;
        rate.reviewManager = reviews;
        return rate;
    }
    std::shared_ptr<RecordedReviews> reviews = std::make_shared<RecordedReviews>();
};

struct Road {
    const char* name;
    int loadedWith;
    std::vector<int> counts;  // the hobo counts the game goes through after loading
    int reviews;
};

// A review is asked for only when a new highest count is one of the listed counts.
TEST_F(RateUsTest, AReviewIsAskedAtTheListedCountsOnlyOnceEach) {
    const ContentDataTable settings = Settings({5, 10});
    const Road roads[] = {
        {"a new game growing to 10", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
        {"falling and growing again", 0, {9, 10, 9, 10, 11}, 1},
        {"loaded with 10", 10, {9, 10, 11}, 0},
        {"between the listed counts", 6, {7, 8, 9}, 0},
        {"a jump over a listed count", 4, {6}, 0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // A fresh recorder per road keeps the totals apart; it must be in place before Make hands
        // it over.
        reviews = std::make_shared<RecordedReviews>();
        ManagerRateUs& rate = Make(settings);
        // This early 5 must not count as the highest either, or the first road would miss its
        // review at 5.
        rate.OnHoboCountChange(5);
        EXPECT_EQ(reviews->requested, 0) << "not armed before the game has loaded";
        rate.LoadDone(road.loadedWith);
        for (int count : road.counts) rate.OnHoboCountChange(count);
        EXPECT_EQ(reviews->requested, road.reviews);
        EXPECT_EQ(reviews->launched, road.reviews);
    }
}

// A failed request is logged with its error's name and launches nothing; the next listed count asks again.
TEST_F(RateUsTest, AFailedRequestIsLoggedAndTheNextCountTriesAgain) {
    const ContentDataTable settings = Settings({2, 3});
    ManagerRateUs& rate = Make(settings);
    rate.LoadDone(1);
    reviews->failRequest = "PLAY_STORE_NOT_FOUND";
    platform::LogCapture log;
    rate.OnHoboCountChange(2);
    EXPECT_TRUE(log.ContainsError("PLAY_STORE_NOT_FOUND"));
    EXPECT_EQ(reviews->launched, 0);
    reviews->failRequest.reset();
    // The failed count of 2 is not asked for again; the retry comes from 3 being listed and a new
    // highest.
    rate.OnHoboCountChange(3);
    EXPECT_EQ(reviews->launched, 1);
}

TEST_F(RateUsTest, TheCountsMustBeAListOfHoboCounts) {
    // A bare number, a list with text in it and a count of 0 are each refused.
    for (const nlohmann::json& bad : {nlohmann::json(10), nlohmann::json({5, "ten"}), nlohmann::json({0})}) {
        const ContentDataTable settings = Settings(bad);
        EXPECT_THROW(ManagerRateUs::ReadCounts(settings), std::runtime_error) << bad.dump();
    }
    EXPECT_EQ(ManagerRateUs::ReadCounts(Settings({5, 12})), (std::vector<int>{5, 12}));
}

}  // namespace
