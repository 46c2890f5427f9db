/*
 * Asks the player about a hobo who wants to quit and carries out the answer. The subscription made
 * in the constructor opens the panel for that hobo, and PanelSet fills in his name and the price.
 * Both answers fetch him again through Asked, since he may have died or stopped wanting to quit
 * while the panel stood open. A stale question simply closes the panel, with no cans spent and
 * nobody sent away.
 */
#include "shelter/ThisPanel_WannaQuit.h"

#include <string>

#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"

ThisPanel_WannaQuit::ThisPanel_WannaQuit() {
    asked = ThisHuman::WannaQuitSelected.Subscribe([this](ThisHuman& quitter) { PanelOpen(quitter); });
}

void ThisPanel_WannaQuit::PanelSet() {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    if (textTokens) textTokens->SetText(std::to_string(COST_STAY));
    if (textInfo && human) textInfo->SetText("Keep " + human->humanName + " in the\nshelter for");
    if (buttonYes) buttonYes->SetInteractable(income && income->currentCans >= COST_STAY);
}

ThisHuman* ThisPanel_WannaQuit::Asked() const {
    ThisHuman* quitter = human.Get();
    return quitter && quitter->isAlive && quitter->GetHoboWannaQuit() ? quitter : nullptr;
}

void ThisPanel_WannaQuit::ButtonYes() {
    if (!Answerable()) return;
    ThisHuman* quitter = Asked();
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!quitter || !income) {
        PanelClose();
        return;
    }
    // The button shows the cans as they were at the last PanelSet, so they are counted again here.
    // With 4 cans the panel refreshes, shakes and stays open.
    if (income->currentCans < COST_STAY) {
        PanelSet();
        PanelShake();
        return;
    }
    income->ChangeCansValue(-COST_STAY);
    ResourceGameEvent news("can", -COST_STAY, static_cast<float>(income->currentCans));
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(news);
    Analytics::Analytics::CreateEvent("currency_can_spend", 2)
        .AddParam("value", COST_STAY)
        .AddParam("place", "hobo_quit")
        .Send();
    quitter->HumanStopWannaQuit();
    PanelClose();
}

void ThisPanel_WannaQuit::ButtonNo() {
    if (!Answerable()) return;
    if (ThisHuman* quitter = Asked()) {
        quitter->HumanQuitForever();
        SendRemoved("base");
    }
    PanelClose();
}
