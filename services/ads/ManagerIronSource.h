#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

// The rewarded-video glue between the game and the ad-mediation service. No service is wired on
// this platform; with simulateRewardedVideo on, a video is a wait of real seconds after which
// the reward is granted.
class ManagerIronSource : public platform::Component {
public:
    bool simulateRewardedVideo = false;  // editor-set: the desktop build shows simulated videos
    float simulatedVideoSeconds = 5;     // real seconds the player watches
    // A video was watched to its end: the reward of that name is granted.
    platform::Hook<const std::string&> RewardGranted;
    // Whether a video can be shown changed: the shop's video offers enable or disable their buttons.
    platform::Hook<bool> RewardedVideoAvailabilityChanged;

    void OnCreate() override;

    // Asks the ad-mediation service, without side effects, whether a rewarded video
    // can be shown now. Only while none is showing.
    virtual bool IsRewardedVideoAvailable() const;
    // Shows a video whose reward is named placement; false, and nothing happens, when none can be shown.
    virtual bool ShowRewardedVideo(const std::string& placement);
    bool IsShowing() const { return showing.IsRunning(); }

private:
    platform::Routine Watch(std::string placement);

    platform::RoutineHandle showing;
    friend class Static_Managers;  // the game reaches the live copy through the registry
    static inline platform::Ref<ManagerIronSource> live;
};
