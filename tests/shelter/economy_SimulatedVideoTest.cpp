#include <string>
#include <vector>

#include "services/ads/ManagerIronSource.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using SimulatedVideoTest = testsupport::WorldTest;

// The desktop video: watched for its seconds of real time, then its reward, once; one at a time.
TEST_F(SimulatedVideoTest, GrantsItsRewardWhenWatched) {
    ManagerIronSource& ads = headless.Create("Ads").AddComponent<ManagerIronSource>();
    std::vector<std::string> granted;
    platform::Subscription s = ads.RewardGranted.Subscribe([&](const std::string& name) { granted.push_back(name); });
    EXPECT_FALSE(ads.ShowRewardedVideo("SpeedUpRoom"));  // not simulated: no service

    ads.simulateRewardedVideo = true;
    ads.simulatedVideoSeconds = 3;
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(ads.ShowRewardedVideo("SpeedUpRoom"));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.ShowRewardedVideo("BuySlot"));
    headless.RunFor(2.9);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(ads.IsShowing());
    headless.RunFor(0.2);
    EXPECT_EQ(granted, std::vector<std::string>{"SpeedUpRoom"});
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    headless.RunFor(5);
    EXPECT_EQ(granted.size(), 1u);
}

}  // namespace
