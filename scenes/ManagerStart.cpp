#include "scenes/ManagerStart.h"

#include "hobos/ThisPanelHoboStats.h"
#include "shelter/ThisPanelBuilding.h"

void ManagerStart::Init() {
    if (panelBuilding) panelBuilding->Init();
    if (panelHoboStats) panelHoboStats->Init();
}
