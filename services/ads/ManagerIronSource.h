#pragma once

#include "platform/core/Component.h"

// The rewarded-video glue between the game and the ad-mediation service.
class ManagerIronSource : public platform::Component {
public:
    // The glue of the running scene, or null.
    static ManagerIronSource* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    // Asks the ad-mediation service, without side effects, whether a rewarded video
    // can be shown now. No service is wired on this platform yet, so none ever is.
    virtual bool IsRewardedVideoAvailable() const;

private:
    static inline ManagerIronSource* instance = nullptr;
};
