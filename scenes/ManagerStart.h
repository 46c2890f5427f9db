#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisPanelBuilding;
class ThisPanelHoboStats;

// Sets up the main scene's panels once the scene is built, in a fixed order.
class ManagerStart : public platform::Component {
public:
    // Editor-set.
    platform::Ref<ThisPanelBuilding> panelBuilding;
    platform::Ref<ThisPanelHoboStats> panelHoboStats;

    void OnCreate() override { Init(); }
    void Init();
};
