/*
 * Answers a fire's request for water: with water in stock the popup opens for that fire, otherwise
 * the purchase panel opens on water. PanelOpen keeps the fire in a field that ButtonUse pours on
 * and OnClosed resets, so the reference lasts for one showing.
 */
#include "hobos/ThisPanel_ChokeFire.h"

#include <string>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisFire.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/Rooms.h"
#include "shelter/ThisPanel_MaterialBuy.h"

ThisPanel_ChokeFire::ThisPanel_ChokeFire()
    : waterAsked(ThisFire::WaterAsked.Subscribe([this](ThisFire& asked) { OnWaterAsked(asked); })) {}

ThisPanel_ChokeFire::~ThisPanel_ChokeFire() = default;

void ThisPanel_ChokeFire::OnCreate() {
    ModalPopup::OnCreate();
    if (buttonUse) useClick = buttonUse->onClick.Subscribe([this] { ButtonUse(); });
}

void ThisPanel_ChokeFire::OnWaterAsked(ThisFire& asked) {
    // A missing income manager counts as no water and leads to the purchase panel.
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    if (income && income->currentWater > 0) {
        PanelOpen(asked);
        return;
    }
    if (ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get()) buy->PanelOpen(Rooms::Material::water);
}

void ThisPanel_ChokeFire::PanelOpen(ThisFire& served) {
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->ClearClickedGlobalCanvasObject();
    fire = &served;
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    if (textMaterialCount) textMaterialCount->SetText("1/" + std::to_string(income ? income->currentWater : 0));
    Show();
}

void ThisPanel_ChokeFire::ButtonUse() {
    if (!Answerable()) return;
    // The place may have burnt out or been put out while the popup was open.
    if (fire) fire->PourWaterOnFire();
    // Closing comes after the pour because OnClosed resets the reference the pour needs.
    PanelClose();
}
