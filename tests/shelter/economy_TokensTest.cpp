/*
 * Checks how the token manager pays for an effect: with a token at once, or with a rewarded video
 * when there is no token or the placement takes videos only. In the video case the effect waits
 * under its placement name until the ad service grants that name. A grant runs at most one waiting
 * effect, and none whose target object is gone. SpeedUpProgress is checked apart, as plain
 * arithmetic.
 */
#include "platform/core/GameObject.h"
#include "tests/shelter/economy_TestWorld.h"

namespace {

using economytest::EconomyTest;

class TokensTest : public EconomyTest {
protected:
    int applied = 0;
    ManagerTokens::Effect Count() {
        return [this] { ++applied; };
    }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.first == name;
        return n;
    }
};

TEST_F(TokensTest, ATokenPaysAtOnce) {
    income->currentTokens(1);
    events.clear();
    tokens->PayFor("SpeedUpRoom", nullptr, Count());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(income->currentTokens(), 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].resource, "token");
    EXPECT_FLOAT_EQ(events[0].change, -1);
    EXPECT_EQ(Sent("currency_token_spend"), 1);
    EXPECT_TRUE(ads->shown.empty());
}

// Without tokens the video pays; without a video nothing happens, and tokens never go below zero.
TEST_F(TokensTest, WithoutTokensAVideoPays) {
    income->currentTokens(0);
    tokens->PayFor("SpeedUpRoom", nullptr, Count());
    EXPECT_EQ(applied, 0);
    // The event is sent even though no video can be shown.
    EXPECT_EQ(Sent("ad_watch_SpeedUpRoom"), 1);
    EXPECT_TRUE(ads->shown.empty());

    ads->available = true;
    tokens->PayFor("SpeedUpRoom", nullptr, Count());
    ASSERT_EQ(ads->shown, std::vector<std::string>{"SpeedUpRoom"});
    EXPECT_EQ(applied, 0);
    ads->Grant("SpeedUpRoom");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(income->currentTokens(), 0);
}

TEST_F(TokensTest, VideoOnlyPlacementsAndForcedAds) {
    income->currentTokens(3);
    ads->available = true;
    tokens->CollectAllRewards(nullptr, Count());
    tokens->PayFor("BuyShop", nullptr, Count(), true);
    EXPECT_EQ(income->currentTokens(), 3);
    EXPECT_EQ(applied, 0);
    // Granted in the opposite order to the requests: the name picks the effect, not its turn.
    // CollectAllRewards waits under CollectAllTrashes.
    ads->Grant("BuyShop");
    ads->Grant("CollectAllTrashes");
    EXPECT_EQ(applied, 2);
}

TEST_F(TokensTest, ARewardPaysOnceAndNeverForAGoneTarget) {
    income->currentTokens(0);
    ads->available = true;
    // Twice, or for a video never shown: one effect.
    tokens->DestroyBuilding(Count());
    ads->Grant("DestroyBuilding");
    ads->Grant("DestroyBuilding");
    ads->Grant("SpeedUpTrash");
    EXPECT_EQ(applied, 1);

    // The target went while its video played.
    platform::GameObject& room = headless.Create("Room");
    tokens->PayFor("DoubleCollectResources", &room, Count());
    world().Destroy(&room);
    // A frame lets the destruction take effect before the reward comes.
    headless.Step();
    ads->Grant("DoubleCollectResources");
    EXPECT_EQ(applied, 1);

    // A later entry does not take over the reward of an earlier video.
    platform::GameObject& first = headless.Create("First");
    platform::GameObject& second = headless.Create("Second");
    std::vector<std::string> hits;
    // Both wait under one name, so grants serve them in order of request; the third grant finds
    // nothing left.
    tokens->PayFor("SpeedUpLearn", &first, [&] { hits.push_back("first"); });
    tokens->PayFor("SpeedUpLearn", &second, [&] { hits.push_back("second"); });
    ads->Grant("SpeedUpLearn");
    ads->Grant("SpeedUpLearn");
    ads->Grant("SpeedUpLearn");
    EXPECT_EQ(hits, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TokensTest, SpeedUpFinishesOrHalvesWhatRemains) {
    ASSERT_EQ(tokens->finalSpeedUpInterval, 60);
    // Half of 200 s leaves 100, more than the interval of 60, so the rest is halved to 50 and
    // progress becomes 150 / 200 = 0.75. With 60 or less left it goes to 1.
    EXPECT_FLOAT_EQ(tokens->SpeedUpProgress(0.5f, 200), 0.75f);  // 100 s left
    EXPECT_FLOAT_EQ(tokens->SpeedUpProgress(0.5f, 100), 1);      // 50 s left
    EXPECT_FLOAT_EQ(tokens->SpeedUpProgress(0.0f, 60), 1);       // exactly the interval
}

}  // namespace
