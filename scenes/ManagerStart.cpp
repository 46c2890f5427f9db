/*
 * Runs the Init of each panel that is set, from the building panel to the fire backlight, so the
 * references have to be assigned before OnCreate calls it.
 */
#include "scenes/ManagerStart.h"

#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItems.h"
#include "hobos/ThisPanel_TopBackglihtFire.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_MaterialUse.h"
#include "shelter/ThisPanel_Resurect.h"

// No flag records a finished run, so a second call initialises the panels again.
void ManagerStart::Init() {
    if (panelBuilding) panelBuilding->Init();
    if (panelHoboStats) panelHoboStats->Init();
    if (panelMaterialUse) panelMaterialUse->Init();
    if (panelMaterialBuy) panelMaterialBuy->Init();
    if (panelItems) panelItems->Init();
    if (panelResurect) panelResurect->Init();
    if (panelTopBackglightFire) panelTopBackglightFire->Init();
}
