#include "scenes/ManagerStart.h"

#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItems.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanel_MaterialBuy.h"

void ManagerStart::Init() {
    if (panelBuilding) panelBuilding->Init();
    if (panelHoboStats) panelHoboStats->Init();
    if (panelMaterialBuy) panelMaterialBuy->Init();
    if (panelItems) panelItems->Init();
}
