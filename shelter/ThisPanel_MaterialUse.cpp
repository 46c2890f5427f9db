#include "shelter/ThisPanel_MaterialUse.h"

#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/SettingsView.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ManagerTutorial.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPanel_MaterialBuy.h"

namespace {

// The player's stock of a usable material; null for any other.
int* StockOf(Rooms::Material material) {
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!income) return nullptr;
    if (material == Rooms::Material::pill) return &income->currentPills;
    if (material == Rooms::Material::water) return &income->currentWater;
    return nullptr;
}

}  // namespace

ThisPanel_MaterialUse::ThisPanel_MaterialUse()
    : asked(ThisHumanHeadFogs::MaterialAsked.Subscribe(
          [this](ThisHuman& asking, Rooms::Material material) { OnMaterialAsked(asking, material); })) {}

ThisPanel_MaterialUse::~ThisPanel_MaterialUse() = default;

void ThisPanel_MaterialUse::ValidateSettings(const ContentDataTable& settings) {
    const float heal = settings.SettingValue("waterHeal").ToFloat();
    if (!(heal > 0 && heal <= 1))
        throw std::runtime_error("Content table \"" + settings.name + "\": \"waterHeal\" must be above 0 and at most 1.");
}

void ThisPanel_MaterialUse::Init() {
    if (!settingsData) throw std::runtime_error("The use popup has no settings.");
    ValidateSettings(*settingsData);
    waterHealValue = settingsData->SettingValue("waterHeal").ToFloat();
}

void ThisPanel_MaterialUse::OnCreate() {
    ModalPopup::OnCreate();
    if (buttonUse) useClick = buttonUse->onClick.Subscribe([this] { ButtonUse(); });
}

void ThisPanel_MaterialUse::OnMaterialAsked(ThisHuman& asking, Rooms::Material material) {
    const int* stock = StockOf(material);
    if (!stock) return;
    if (*stock > 0) {
        PanelOpen(material, asking);
        return;
    }
    if (ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get()) buy->PanelOpen(material);
}

void ThisPanel_MaterialUse::PanelOpen(Rooms::Material material, ThisHuman& target) {
    const int* stock = StockOf(material);
    if (!stock) return;
    const bool pill = material == Rooms::Material::pill;
    if (textName) textName->SetText(pill ? "STAY FOCUS" : "HEALING");
    if (textInfo) textInfo->SetText(pill ? "Do you want to\nmake him sober ?" : "Do you want to\nreplenish 25% hp ?");
    if (textMaterialCount) textMaterialCount->SetText("1/" + std::to_string(*stock));
    if (imageMaterial) imageMaterial->sprite = pill ? spritePill : spriteWater;
    human = &target;
    materialType = material;
    Show();
}

void ThisPanel_MaterialUse::ButtonUse() {
    if (!Answerable()) return;
    int* stock = StockOf(materialType);
    ThisHuman* target = human.Get();
    const bool pill = materialType == Rooms::Material::pill;
    bool used = false;
    if (target && stock && *stock > 0) {
        if (pill) {
            // He may have left the party, or died, while the popup was open: then no pill is spent.
            ManagerEventsAlcohol* alcohol = Static_Managers::ManagerEventsAlcohol();
            used = alcohol && alcohol->HumanUsePill(*target);
        } else if (target->isAlive && target->hpCurrent() < target->hpMax()) {
            target->HealHP(waterHealValue);
            used = true;
        }
    }
    if (used) {
        *stock -= 1;
        Analytics::Analytics::CreateEvent(pill ? "currency_pill_spend" : "currency_water_spend", 2)
            .AddParam("value", 1)
            .AddParam("place", "side_panel")
            .Send();
        if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->UpdateBarsStock();
    }
    PanelClose();
}

void ThisPanel_MaterialUse::OnFrame() {
    // Its hobo is gone: there is nobody to use it on.
    if (!human && !IsClosing()) {
        PanelClose();
        return;
    }
    if (!platform::Input::GetKeyDown(platform::Key::Escape) || !ManagerTutorial::NoTutorialRunning()) return;
    SettingsView::SetEscapePressedThisFrame();
    PanelClose();
}
