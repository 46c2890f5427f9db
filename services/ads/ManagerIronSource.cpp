#include "services/ads/ManagerIronSource.h"

void ManagerIronSource::OnCreate() { instance = this; }

void ManagerIronSource::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool ManagerIronSource::IsRewardedVideoAvailable() const { return false; }
