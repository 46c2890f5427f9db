/*
 * Plays a rewarded video as a timed routine, whose handle also tells whether one is showing.
 */
#include "services/ads/ManagerIronSource.h"

void ManagerIronSource::OnCreate() { live = this; }

bool ManagerIronSource::IsRewardedVideoAvailable() const { return simulateRewardedVideo && !IsShowing(); }

bool ManagerIronSource::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) return false;
    showing = StartRoutine(Watch(placement));
    RewardedVideoAvailabilityChanged.Invoke(false);
    return true;
}

// Real time, so that a paused game still lets the video end.
platform::Routine ManagerIronSource::Watch(std::string placement) {
    co_await platform::WaitRealtime(simulatedVideoSeconds);
    // Cleared before the hooks run: this routine has not finished yet, and a handle still running
    // would make the availability reported below false.
    showing = {};
    RewardGranted.Invoke(placement);
    RewardedVideoAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
}
