#include "shelter/ThisPanel_Resurect.h"

#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Text.h"
#include "progression/shop/ThisPanelShop.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"

ThisPanel_Resurect::ThisPanel_Resurect() {
    asked = ThisHuman::DieSelected.Subscribe([this](ThisHuman& dead) { PanelOpen(dead); });
}

void ThisPanel_Resurect::ValidateSettings(const ContentDataTable& settings) {
    if (settings.SettingValue("cansToReviveHobo").ToInt() < 0)
        throw std::runtime_error("Content table \"" + settings.name + "\": \"cansToReviveHobo\" must not be below 0.");
}

void ThisPanel_Resurect::Init() {
    if (!settingsData) throw std::runtime_error("The revive popup has no settings.");
    ValidateSettings(*settingsData);
    cansPerLevel = settingsData->SettingValue("cansToReviveHobo").ToInt();
}

void ThisPanel_Resurect::PanelSet() {
    const ThisHuman* dead = human.Get();
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    _reviveCost = dead ? cansPerLevel * dead->Level : 0;
    if (textInfo && dead) textInfo->SetText("Bring " + dead->humanName + "\nback to life?");
    if (textCans) textCans->SetText(std::to_string(income ? income->currentCans : 0) + "/" + std::to_string(_reviveCost));
}

ThisHuman* ThisPanel_Resurect::Asked() const {
    ThisHuman* dead = human.Get();
    // A revival or a give-up already under way is no longer his to answer.
    return dead && !dead->isAlive && !dead->SkipHumanClick() ? dead : nullptr;
}

void ThisPanel_Resurect::ButtonYes() {
    if (!Answerable()) return;
    ThisHuman* dead = Asked();
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!dead || !income) {
        PanelClose();
        return;
    }
    PanelSet();
    // Short of cans the shop opens at its cans; without a shop the popup only shakes.
    if (income->currentCans < _reviveCost) {
        if (ThisPanelShop* shop = Static_Panels::s_panelShop.Get()) {
            PanelClose();
            shop->PanelShow("single_can");
        } else {
            PanelShake();
        }
        return;
    }
    income->ChangeCansValue(-_reviveCost);
    Analytics::Analytics::CreateEvent("currency_can_spend", 2)
        .AddParam("value", _reviveCost)
        .AddParam("place", "hobo_resurrect")
        .Send();
    dead->HumanRessurect();
    PanelClose();
}

void ThisPanel_Resurect::ButtonNo() {
    if (!Answerable()) return;
    if (ThisHuman* dead = Asked()) {
        dead->HumandDieForever();
        SendRemoved("die");
    }
    PanelClose();
}
