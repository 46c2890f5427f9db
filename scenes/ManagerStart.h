#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisPanelBuilding;
class ThisPanelHoboStats;
class ThisPanel_MaterialBuy;
class ThisPanelItems;
class ThisPanel_MaterialUse;
class ThisPanel_Resurect;
class ThisPanel_TopBackglihtFire;

// Sets up the main scene's panels once the scene is built, in a fixed order; a panel the scene
// lacks is passed over.
class ManagerStart : public platform::Component {
public:
    // Editor-set.
    platform::Ref<ThisPanelBuilding> panelBuilding;
    platform::Ref<ThisPanelHoboStats> panelHoboStats;
    platform::Ref<ThisPanel_MaterialUse> panelMaterialUse;
    platform::Ref<ThisPanel_MaterialBuy> panelMaterialBuy;
    platform::Ref<ThisPanelItems> panelItems;
    platform::Ref<ThisPanel_Resurect> panelResurect;
    platform::Ref<ThisPanel_TopBackglihtFire> panelTopBackglightFire;

    void OnCreate() override { Init(); }
    void Init();
};
