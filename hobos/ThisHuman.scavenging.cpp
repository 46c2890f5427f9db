/*
 * Hands over what a hobo brought back from his trip: cans become credit, items go to the loot
 * list. Each handover empties its part of the trip and then refreshes the head icons, which is how
 * the items' icon follows the cans'.
 */
#include "framework/clock/ManagerTime.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "scavenging/FactoryLogs.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerResource.h"

void ThisHuman::CollectCans() {
    SlotOutside& trip = slotOutside;
    if (trip.foundCans <= 0) return;
    const int cans = trip.foundCans;
    const float time = static_cast<float>(trip.GetCurrentWayTime(ManagerTime::Now()));
    // Emptied before the credit, so a repeated call finds nothing to pay twice.
    trip.foundCans = 0;
    ManagerResource* resource = Static_Managers::ManagerResource();
    if (resource) resource->CollectCansUIFromGlobal(transform().GetPosition(), cans, 1.0f);
    const ThisStreet* street = Static_Objects::s_street.Get();
    if (street && street->factoryLogs) trip.allInfo.push_back({time, true, street->factoryLogs->CreateLogCansCollect(time, cans)});
    SetUpHeadFogCansAndItems();
}

bool ThisHuman::CollectItems() {
    // Cleared only once the list took them; until then they stay on the trip for another try.
    if (slotOutside.foundItems.empty() || !addLoot || !addLoot(slotOutside.foundItems)) return false;
    slotOutside.foundItems.clear();
    // Read before the icons are refreshed below, while the items icon still marks where the flight
    // starts.
    const platform::GameObject* icon = ui ? ui->Of(ThisHumanUI::Widget::items) : nullptr;
    if (ManagerUI* hud = Static_Managers::ManagerUI())
        hud->CollectItemsUIFromGlobal((icon ? icon : &gameObject())->transform().GetPosition(), 1.0f);
    SetUpHeadFogCansAndItems();
    return true;
}

void ThisHuman::SetUpHeadFogCansAndItems() {
    const bool waiting = inQueueBack() && !inStreet();
    // With 3 cans and 2 items only the cans show; once foundCans is 0 the same test lets the items
    // through.
    const bool cans = waiting && slotOutside.foundCans > 0;
    // One icon at a time: the cans are handed in first.
    if (!ui) return;
    ui->Show(ThisHumanUI::Widget::cans, cans);
    ui->Show(ThisHumanUI::Widget::items, waiting && !cans && !slotOutside.foundItems.empty());
}
