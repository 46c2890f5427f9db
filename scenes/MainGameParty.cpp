/*
 * Adds the alcohol manager to the shared managers object and turns the places of bedrooms into
 * party places. Build leaves the manager in parts.alcohol for later steps, while Equip works on
 * one room at a time and doesn't use parts.
 */
#include "scenes/MainGameParty.h"

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "platform/core/GameObject.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisPositionParty.h"
#include "shelter/ThisRoomPlace.h"

void MainGameParty::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts) {
    const ContentDataTable& settings = content.Table("partySettings");
    ManagerEventsAlcohol::ValidateSettings(settings);
    auto& alcohol = parts.managers->gameObject().AddComponent<ManagerEventsAlcohol>();
    // A pointer into content, which has to outlive the manager.
    alcohol.settingsData = &settings;
    parts.alcohol = &alcohol;
}

void MainGameParty::Equip(platform::GameObject& room, Rooms::Room kind) {
    if (Rooms::GetRoomPurpose(kind) != Rooms::Purpose::bedroom) return;
    auto* places = room.GetComponent<ThisRoomPlace>();
    if (!places) return;
    for (const ThisRoomPlace::RoomPlace& entry : places->roomPlaces) {
        if (!entry.place) continue;
        const auto* work = entry.place->GetComponent<ThisPosition>();
        auto& party = entry.place->AddComponent<ThisPositionParty>();
        party.animationId = ThisPositionParty::DANCE_ANIMATION_ID;
        // A place without a ThisPosition serves as its own warp target.
        party.warpTo = work ? work->warpTo : entry.place;
    }
}
