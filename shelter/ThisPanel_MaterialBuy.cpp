#include "shelter/ThisPanel_MaterialBuy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/SettingsView.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ManagerTutorial.h"
#include "progression/shop/ThisPanelShop.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ThisPanel_Materials.h"

// Known from the start, while the popup is still hidden and so not yet created.
ThisPanel_MaterialBuy::ThisPanel_MaterialBuy() { Static_Panels::s_panelMaterialBuy = this; }

void ThisPanel_MaterialBuy::ValidateSettings(const ContentDataTable& settings) {
    for (const char* key : {"priceWater", "pricePill"})
        if (settings.SettingValue(key).ToInt() < 1)
            throw std::runtime_error("Content table \"" + settings.name + "\": \"" + key + "\" must be at least 1 token.");
}

void ThisPanel_MaterialBuy::Init() {
    if (!settingsData) throw std::runtime_error("The buy popup has no settings.");
    ValidateSettings(*settingsData);
    priceWater = settingsData->SettingValue("priceWater").ToInt();
    pricePill = settingsData->SettingValue("pricePill").ToInt();
}

void ThisPanel_MaterialBuy::OnCreate() {
    ModalPopup::OnCreate();
    if (buttonBuy) buyClick = buttonBuy->onClick.Subscribe([this] { ButtonBuy(); });
    if (buttonUp) upClick = buttonUp->onClick.Subscribe([this] { ButtonUp(); });
    if (buttonDown) downClick = buttonDown->onClick.Subscribe([this] { ButtonDown(); });
}

void ThisPanel_MaterialBuy::PanelOpen(Rooms::Material material) {
    buyAmmount = MIN_BUY;
    if (material != Rooms::Material::pill && material != Rooms::Material::water) return;
    const bool pill = material == Rooms::Material::pill;
    if (imageMaterial) imageMaterial->sprite = pill ? spritePill : spriteWater;
    buyMaterial = material;
    buyOnePrice = pill ? pricePill : priceWater;
    if (panelMaterials) panelMaterials->MaterialOtherShow(Rooms::Material::token);
    SetUpButtonBuy();
    Show();
}

void ThisPanel_MaterialBuy::OnClosed() {
    if (panelMaterials) panelMaterials->MaterialOtherHide();
}

void ThisPanel_MaterialBuy::SetUpButtonBuy() {
    if (textMaterialCount) textMaterialCount->SetText(std::to_string(buyAmmount));
    if (textButtonBuy) textButtonBuy->SetText("BUY " + std::to_string(buyOnePrice * buyAmmount) + "<sprite=1>");
}

void ThisPanel_MaterialBuy::ButtonUp() {
    buyAmmount = std::min(buyAmmount + 1, MAX_BUY);
    SetUpButtonBuy();
}

void ThisPanel_MaterialBuy::ButtonDown() {
    buyAmmount = std::max(buyAmmount - 1, MIN_BUY);
    SetUpButtonBuy();
}

void ThisPanel_MaterialBuy::ButtonBuy() {
    if (!Answerable()) return;
    ManagerIncome* income = Static_Managers::ManagerIncome();
    const int total = buyOnePrice * buyAmmount;
    // Short of tokens nothing is bought: the shop opens at its tokens, over the closed card.
    if (!income || income->currentTokens() < total) {
        ThisPanelShop* shop = Static_Panels::s_panelShop.Get();
        if (!income || !shop) {
            PanelShake();
            return;
        }
        if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get(); card && card->gameObject().IsActiveSelf())
            card->ButtonClosePanel();
        PanelClose();
        shop->PanelShow("single_token");
        return;
    }
    income->currentTokens(income->currentTokens() - total);
    Analytics::Analytics::CreateEvent("currency_token_spend", 2)
        .AddParam("value", total)
        .AddParam("place", "resource_buy")
        .Send();
    BuyMaterial();
    PanelClose();
}

void ThisPanel_MaterialBuy::BuyMaterial() {
    ManagerResource* resource = Static_Managers::ManagerResource();
    if (!resource) return;
    const platform::Vector3 from = imageMaterial ? imageMaterial->transform().GetPosition() : platform::Vector3{};
    // Rolled, the list hides the pills under the water: it opens so that they fly to their own place.
    if (buyMaterial == Rooms::Material::pill && panelMaterials) panelMaterials->PanelOpen(true);
    resource->CollectMaterialFromCanvas(buyMaterial, buyAmmount, from, 1);
}

void ThisPanel_MaterialBuy::OnFrame() {
    if (!platform::Input::GetKeyDown(platform::Key::Escape) || !ManagerTutorial::NoTutorialRunning()) return;
    SettingsView::SetEscapePressedThisFrame();
    PanelClose();
}
