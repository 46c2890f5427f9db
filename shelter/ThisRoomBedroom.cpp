/*
 * Works out how many hobos a bedroom adds to the shelter, and moves partiers between their work
 * places and the party places here. The capacity comes from the row numbers read in OnCreate and
 * is worked out again on the first frame. A partier is listed in peopleOnParty and, if a place was
 * free, also holds one of this room's places, while the entry at his work place stays his. That
 * kept entry is what leads him back when his party ends.
 */
#include "shelter/ThisRoomBedroom.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/math/Mathf.h"
#include "shelter/ManagerIncome.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"

void ThisRoomBedroom::ValidateRoomData(const ContentRow& row) {
    // Asking for "not above 0" also turns away a NaN, which a test for 0 or less would let
    // through.
    for (const char* key : {"baseCap", "lvlMultipler", "sizeMultipler"})
        if (!(row[key].ToFloat() > 0)) throw std::runtime_error(std::string("A bedroom's \"") + key + "\" must be above 0.");
}

void ThisRoomBedroom::OnCreate() {
    if (!roomData) throw std::runtime_error("The bedroom '" + gameObject().name + "' has no room row.");
    ValidateRoomData(*roomData);
    baseCap = (*roomData)["baseCap"].ToFloat();
    lvlMultipler = (*roomData)["lvlMultipler"].ToFloat();
    sizeMultipler = (*roomData)["sizeMultipler"].ToFloat();
    CalculateCap();
}

void ThisRoomBedroom::OnFirstFrame() {
    CalculateCap();
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->UpdateHumanCap();
}

const ThisRoom* ThisRoomBedroom::Room() const { return gameObject().GetComponent<ThisRoom>(); }

void ThisRoomBedroom::CalculateCap() {
    const ThisRoom* room = Room();
    const int lvl = room ? room->lvl() : 1;
    const int size = room ? room->size() : 1;
    // The exponent is one below the level, so level 1 adds no factor. With baseCap 4, lvlMultipler
    // 1.5, sizeMultipler 1, level 2 and size 2, f is 1.5, g is 2.25 and sizeFactor is 2: cap is 12
    // and nextLvlCap 18.
    const auto f = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl - 1));
    const auto g = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl));
    const float sizeFactor = size > 1 ? sizeMultipler * static_cast<float>(size) : 1.0f;
    cap = platform::Mathf::RoundToInt(baseCap * f * sizeFactor);
    nextLvlCap = platform::Mathf::RoundToInt(baseCap * g * sizeFactor);
}

bool ThisRoomBedroom::IsFreeSpaceOnPart() const {
    const ThisRoom* room = Room();
    // Measured against the room's humansCap, not the cap worked out here; without a room there is
    // no space.
    return room && static_cast<int>(peopleOnParty.size()) < room->humansCap;
}

namespace {

ThisRoomPlace* PlacesOf(const platform::GameObject* room) {
    return room ? room->GetComponent<ThisRoomPlace>() : nullptr;
}

// The hobo takes the place: he leaves his spot and walks there, or is put there at once.
void SetWorkAndGo(ThisHuman& human, ThisRoomPlace::RoomPlace& entry, bool instant) {
    // The claim comes before the look at the place object, so an entry without one is still taken,
    // though he is sent nowhere.
    entry.human = &human.gameObject();
    human.DoTeleportStuffOut();
    if (!entry.place) return;
    const platform::Vector3 at = entry.place->transform().GetPosition();
    if (human.agent && instant)
        human.agent->Warp(at);
    else if (human.agent)
        human.agent->SetDestination(at);
    human.workDestination = entry.place;
    human.workDestinationThisPos = entry.place->GetComponent<ThisPosition>();
}

}  // namespace

void ThisRoomBedroom::ShowSignOfWorkPlace(ThisHuman& human, bool show) {
    ThisRoomPlace* places = PlacesOf(human.room().Get());
    ThisRoomPlace::RoomPlace* held = places ? places->FindPlaceOf(human.gameObject()) : nullptr;
    const ThisPosition* position = held && held->place ? held->place->GetComponent<ThisPosition>() : nullptr;
    if (position && position->signBRB) position->signBRB->SetActive(show);
}

void ThisRoomBedroom::PartyHumanAdd(ThisHuman& human, bool instant) {
    human.roomParty = &gameObject();
    ShowSignOfWorkPlace(human, true);
    peopleOnParty.emplace_back(&human.gameObject());
    HumanWorkPlaceAdd(human, instant);
    if (const ThisRoom* room = Room(); room && room->IsBurning()) {
        // In a fire he must not keep the target HumanWorkPlaceAdd has just set, so the clearing
        // has to follow that call. He stays on the list and keeps his place.
        human.workDestination.Reset();
        human.workDestinationThisPos.Reset();
        human.PanicStart();
    }
}

void ThisRoomBedroom::PartyHumanRemove(ThisHuman& human, bool instant) {
    human.roomParty.Reset();
    std::erase_if(peopleOnParty, [&](const auto& p) { return !p || p.Get() == &human.gameObject(); });
    HumanWorkPlaceRemove(human);
    HumanGoBackToWork(human, instant);
    ShowSignOfWorkPlace(human, false);
    // Back at work he neither runs in panic nor holds a hose.
    human.PanicStop();
    human.HumanFireWaterStop();
}

void ThisRoomBedroom::HumanWorkPlaceAdd(ThisHuman& human, bool instant) {
    ThisRoomPlace* places = PlacesOf(&gameObject());
    // Every place taken: he keeps his destination.
    if (ThisRoomPlace::RoomPlace* free = places ? places->FirstFreePlace() : nullptr)
        SetWorkAndGo(human, *free, instant);
}

void ThisRoomBedroom::HumanWorkPlaceRemove(ThisHuman& human) {
    ThisRoomPlace* places = PlacesOf(&gameObject());
    if (ThisRoomPlace::RoomPlace* held = places ? places->FindPlaceOf(human.gameObject()) : nullptr) held->human.Reset();
}

void ThisRoomBedroom::HumanGoBackToWork(ThisHuman& human, bool instant) {
    ThisRoomPlace* places = PlacesOf(human.room().Get());
    // The start of the party left his work entry alone, so the search still finds him there. If it
    // finds nothing, he keeps the destination he has.
    if (ThisRoomPlace::RoomPlace* held = places ? places->FindPlaceOf(human.gameObject()) : nullptr)
        SetWorkAndGo(human, *held, instant);
}

void ThisRoomBedroom::RebuildParty(const std::vector<platform::Ref<platform::GameObject>>& hobos) {
    // The list passed in must not be this room's own peopleOnParty, which is emptied before the
    // loop reads it.
    peopleOnParty.clear();
    ThisRoomPlace* places = PlacesOf(&gameObject());
    for (const auto& object : hobos) {
        ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr;
        if (!human) continue;
        // The index counts the hobos kept so far, not positions in the list: from A, a null and B,
        // B gets index 1. One beyond the last place still parties, without a place.
        const std::size_t i = peopleOnParty.size();
        peopleOnParty.emplace_back(object);
        human->roomParty = &gameObject();
        if (!places || i >= places->roomPlaces.size() || !places->roomPlaces[i].place) continue;
        ThisRoomPlace::RoomPlace& entry = places->roomPlaces[i];
        entry.human = object;
        ThisRoom::PlaceAtOnce(*human, *entry.place);
    }
    PartyElectricityChanged();
}

void ThisRoomBedroom::PartyElectricityChanged() {
    // With or without power a partier stands elsewhere: he is put at his destination at once.
    for (const auto& object : peopleOnParty) {
        ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr;
        // An attacked hobo, or one whose agent is inactive, is left where he stands.
        if (human && !human->IsAttacked && human->agent && human->agent->IsActiveAndEnabled())
            human->agent->Warp(human->agent->GetDestination());
    }
}
