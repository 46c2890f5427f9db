/*
 * Keeps a room's occupants and work places in step while hobos are assigned, swapped, attacked,
 * set on the run by fire or revived, and answers touches on the room. A drop or an assign tap ends
 * in AssignHuman, which uses MoveHumanHere when there is space and SwapPeople when there is not.
 * Who belongs here is recorded twice, in _people and in the slots of ThisRoomPlace, and a move has
 * to update both. Fire and combat override the ordinary walk to a work place, so MoveHumanHere
 * handles them after giving the hobo his slot.
 */
#include "shelter/ThisRoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/Whereabouts.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/core/World.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomPlace.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomWarehouse.h"

namespace {
std::vector<platform::GameObject*> Fighters(const std::vector<ThisHuman*>& humans) {
    std::vector<platform::GameObject*> objects;
    for (ThisHuman* human : humans) objects.push_back(&human->gameObject());
    return objects;
}

ThisHuman* HumanOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<ThisHuman>() : nullptr;
}

platform::GameObject* Child(const platform::GameObject& room, const char* name) {
    platform::Transform* child = room.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void ThisRoom::lvl(int value) {
    _lvl = value;
    UpdateDependices();
}

void ThisRoom::size(int value) {
    _size = value;
    if (value < 1 || value > 3)
        throw std::runtime_error("Available humans in room, calculated by this room size not implemented.");
    humansCap = 2 * value;
    UpdateDependices();
}

void ThisRoom::electricity(bool value) {
    if (roomId == Rooms::Room::transport_0) return;
    _electricity = value;
    RoomFrontPanelSet();
    if (ThisRoomBedroom* bedroom = gameObject().GetComponent<ThisRoomBedroom>()) bedroom->PartyElectricityChanged();
}

bool ThisRoom::IsBurning() const { return roomFire && roomFire->Burns(); }

bool ThisRoom::HasFire() const { return roomFire && (roomFire->isFire || roomFire->waitForFireTimeSec > 0); }

void ThisRoom::OnEnable() {
    // The search keeps a room that is already listed from being added a second time.
    if (std::ranges::find(AllRooms, this) == AllRooms.end()) AllRooms.push_back(this);
}

void ThisRoom::OnDisable() { std::erase(AllRooms, this); }

void ThisRoom::OnDestroy() { std::erase(AllRooms, this); }

ThisRoomPlace* ThisRoom::Places() const { return gameObject().GetComponent<ThisRoomPlace>(); }

ThisRoomSelect* ThisRoom::Select() const {
    platform::GameObject* selected = Child(gameObject(), "Selected");
    return selected ? selected->GetComponent<ThisRoomSelect>() : nullptr;
}

void ThisRoom::Admit(ThisHuman& human, WhereaboutsKey) {
    // A full room drops the request without a word, so the caller has to check for space first, as
    // MoveHumanHere does.
    if (static_cast<int>(_people.size()) >= humansCap) return;
    _people.emplace_back(&human.gameObject());
    UpdateDependices();
}

void ThisRoom::TakeOccupants(const std::vector<platform::Ref<platform::GameObject>>& people, WhereaboutsKey) {
    // Neither the capacity nor the dependants are looked at here; SetHumans calls UpdateDependices
    // once the occupants are seated.
    _people = people;
}

void ThisRoom::Release(ThisHuman& human, WhereaboutsKey) {
    std::erase_if(_people, [&](const platform::Ref<platform::GameObject>& p) { return p.Get() == &human.gameObject(); });
    UpdateDependices();
    // The slot is a second record beside the list. Left set, it would go on naming a hobo who has
    // gone, and FindPlaceOf could still send him there.
    if (ThisRoomPlace* places = Places())
        if (ThisRoomPlace::RoomPlace* place = places->FindPlaceOf(human.gameObject())) place->human.Reset();
}

std::vector<ThisHuman*> ThisRoom::PeopleNotOnTheParty() const {
    std::vector<ThisHuman*> out;
    for (const auto& occupant : _people)
        if (ThisHuman* human = HumanOf(occupant); human && !human->IsOnTheParty()) out.push_back(human);
    return out;
}

bool ThisRoom::IsHumanInRoom(const ThisHuman& human) const { return human.room().Get() == &gameObject(); }

// The agent does the moving: without one the hobo stays where he is and only his destination is
// recorded.
void ThisRoom::PlaceHuman(ThisHuman& human, platform::GameObject& place, bool instant) {
    auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>();
    const platform::Vector3 at = place.transform().GetPosition();
    if (agent && instant)
        agent->Warp(at);
    else if (agent)
        agent->SetDestination(at);
    human.workDestination = &place;
    human.workDestinationThisPos = place.GetComponent<ThisPosition>();
}

void ThisRoom::SetHumans(const std::vector<platform::Ref<platform::GameObject>>& newPeople) {
    // Must come first: the loop below walks _people, which holds the new occupants only after this
    // call.
    Whereabouts::Rehouse(*this, newPeople);
    ThisRoomPlace* places = Places();
    for (std::size_t i = 0; i < _people.size(); ++i) {
        ThisHuman* human = HumanOf(_people[i]);
        if (!human) continue;
        // Occupant i belongs to place i. With 4 occupants and 3 places the fourth stays on the
        // list but gets no slot and is not moved.
        if (!places || i >= places->roomPlaces.size()) continue;
        ThisRoomPlace::RoomPlace& slot = places->roomPlaces[i];
        slot.human = &human->gameObject();
        auto* position = slot.place ? slot.place->GetComponent<ThisPosition>() : nullptr;
        // A partier keeps his slot here, marked by the sign, but his body and destination are left
        // alone because he is in another spot.
        if (human->IsOnTheParty()) {
            if (position && position->signBRB) position->signBRB->SetActive(true);
            continue;
        }
        if (slot.place) PlaceAtOnce(*human, *slot.place);
    }
    UpdateDependices();
}

void ThisRoom::PlaceAtOnce(ThisHuman& human, platform::GameObject& place) {
    auto* position = place.GetComponent<ThisPosition>();
    human.workDestination = &place;
    human.workDestinationThisPos = position;
    platform::Transform& body = human.transform();
    auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>();
    // With an enabled agent he takes the place's x and y and keeps his own z. Without one he is
    // set directly to the x and z of warpTo, or of the place itself if there is none, and keeps
    // his height.
    if (agent && agent->IsEnabled()) {
        const platform::Vector3 at = place.transform().GetPosition();
        agent->SetDestination({at.x, at.y, body.GetPosition().z});
        agent->Warp({at.x, at.y, body.GetPosition().z});
        body.SetRotation(place.transform().GetRotation());
    } else {
        const platform::Transform& warp = position && position->warpTo ? position->warpTo->transform() : place.transform();
        const platform::Vector3 to = warp.GetPosition();
        body.SetPosition({to.x, body.GetPosition().y, to.z});
        body.SetRotation(warp.GetRotation());
    }
}

void ThisRoom::AssignHuman(ThisHuman& human) {
    // Checked before the sound, so a drop on an attacked room, on one that takes nobody or on his
    // own room passes silently.
    if (IsRoomAttacked || !Rooms::IsRoomAssignable(roomId) || IsHumanInRoom(human)) return;
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds())
        sounds->PlaySound(human.gender == People::Gender::female ? ManagerSounds::Sound::FEMALE_OK
                                                                 : ManagerSounds::Sound::MALE_OK);
    // Read before the move, which can take him out of the queue; the event further down still has
    // to tell where he came from.
    const bool fromBackQueue = human.inQueueBack();
    if (static_cast<int>(_people.size()) < humansCap) {
        const bool ok = MoveHumanHere(human, false, false);
        HumanAssigned.Invoke();
        if (!ok) return;
    } else {
        // A full room swaps only with a hobo who leaves a room behind, not a queue or the street.
        const ThisRoom* from = human.room() ? human.room()->GetComponent<ThisRoom>() : nullptr;
        if (!from || !SwapPeople(human)) return;
    }
    HumanAssignedToRoom.Invoke(*this, human, fromBackQueue);
    human.DoHumanAssignedHeadFogActions();
    human.HumanSelect();
}

void ThisRoom::OnTriggerExitManual() {
    const ManagerUI* ui = Static_Managers::ManagerUI();
    ThisHuman* human = ui && ui->selectedHuman ? ui->selectedHuman->GetComponent<ThisHuman>() : nullptr;
    if (human) AssignHuman(*human);
}

// swapHobos tells the fight in an attacked room how to re-position its hobos.
bool ThisRoom::MoveHumanHere(ThisHuman& human, bool instant, bool swapHobos) {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    const int count = income ? income->currentHumansCount : 0;
    // A newcomer needs room in the shelter; the load puts its own hobos back whatever the cap.
    if (!human.room() && !instant && income && !(income->currentHumanCap > static_cast<float>(count))) return false;
    if (IsHumanInRoom(human)) return false;
    // A move that finds no free work place would leave the hobo in no place at all: refuse it
    // before he leaves his old room.
    ThisRoomPlace* places = Places();
    ThisRoomPlace::RoomPlace* free = places ? places->FirstFreePlace() : nullptr;
    // Both records need space. A free slot with a full list would fail in Admit, and a free list
    // entry without a slot would leave him nowhere to work. Nothing has been changed up to this
    // point, so refusing is harmless.
    if (!free || static_cast<int>(_people.size()) >= humansCap) return false;

    // Sent before the transfer, while he still counts as queued. The count was also taken before
    // it, so with 7 hobos in the shelter the value is 8.
    if (human.inQueue()) Analytics::Analytics::CreateEvent("hobo_assign", 1).AddParam("value", count + 1).Send();
    ThisRoom* old = Whereabouts::ToRoom(human, &gameObject(), Static_Managers::ManagerObjectHumans());
    // Asked after the transfer, because DefenderLeft judges the old room by the people who remain
    // in it and he must not be among them.
    const bool fightMovesOn = old && old->IsRoomAttacked && old->DefenderLeft(human, swapHobos);
    if (fightMovesOn && old->roomCombatController)
        if (ShelterAttackManager* attack = Static_Managers::ShelterAttackManager())
            attack->MoveFightFrom(*old->roomCombatController, true);
    // Switched on before PlaceHuman, which moves him through this agent.
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);

    free->human = &human.gameObject();
    human.DoTeleportStuffOut();
    if (free->place) {
        // Where the fight went on, it walks him: his place is only where he goes afterwards.
        if (fightMovesOn && !instant) {
            human.workDestination = free->place.Get();
            human.workDestinationThisPos = free->place->GetComponent<ThisPosition>();
        } else {
            PlaceHuman(human, *free->place, instant);
        }
    }
    // Undoes the destination set just above, since he panics instead of going to work. His slot
    // stays taken, and that is how PanicInRoomStop finds the place to send him back to.
    if (IsBurning()) {
        human.workDestination.Reset();
        human.workDestinationThisPos.Reset();
        human.PanicStart();
    }
    // He joins the defence here, except when he was the last living defender of his old room and
    // its fight has just moved on; in a swap he joins even then.
    if (IsRoomAttacked && (swapHobos || !fightMovesOn) && roomCombatController) {
        human.IsAttacked = true;
        if (human.animator) human.animator->SetInteger("workId", ThisHuman::WORK_ID_RUN);
        human.SetRunSpeed();
        // The running combat is halted before the positions are dealt out again, this time with
        // the newcomer among the fighters.
        roomCombatController->StopCombatSequenceInCombatPlaces();
        roomCombatController->PositionFighters(Fighters(PeopleNotOnTheParty()), true);
    }
    return true;
}

// Returns true only when no living defender is left, which tells MoveHumanHere to move the fight
// on. The hobo himself is put back to normal walking first, whatever the result.
bool ThisRoom::DefenderLeft(ThisHuman& human, bool swapHobos) {
    human.IsAttacked = false;
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);
    if (human.animator) human.animator->Play("walk_normal");
    human.SetWalkSpeed();
    if (!roomCombatController) return false;
    if (!swapHobos) roomCombatController->StopCombatSequenceInCombatPlaces();
    const std::vector<ThisHuman*> left = PeopleNotOnTheParty();
    // With nobody alive left to fight, the room is lost as if it were empty.
    if (std::ranges::none_of(left, [](const ThisHuman* h) { return h->isAlive; })) {
        IsRoomAttacked = false;
        return true;
    }
    // In a swap this is left to the partner's own MoveHumanHere, which follows and places the
    // fighters with him included.
    if (!swapHobos) roomCombatController->PositionFighters(Fighters(PeopleNotOnTheParty()), false);
    return false;
}

bool ThisRoom::SwapPeople(ThisHuman& human) {
    ThisHuman* worst = GetWorstHuman();
    if (!worst) return false;
    if (std::ranges::any_of(_people, [&](const auto& p) { return p.Get() == &human.gameObject(); })) return false;
    ThisRoom* other = human.room() ? human.room()->GetComponent<ThisRoom>() : nullptr;
    if (!other) return false;
    // Has to come before both moves: this room is full when AssignHuman calls, say 4 of 4, and
    // MoveHumanHere would refuse the newcomer until the weakest occupant has made space.
    Whereabouts::FreeForSwap(human, *worst);
    MoveHumanHere(human, false, true);
    other->MoveHumanHere(*worst, false, true);
    return true;
}

ThisHuman* ThisRoom::GetWorstHuman() const {
    const bool hasStat = Rooms::GetRoomPurpose(roomId) == Rooms::Purpose::production ||
                         Rooms::GetRoomPurpose(roomId) == Rooms::Purpose::warehouse ||
                         Rooms::GetRoomPurpose(roomId) == Rooms::Purpose::school;
    const People::Stats stat = hasStat ? Rooms::GetRoomStat(roomId) : People::Stats::none;
    ThisHuman* worst = nullptr;
    for (ThisHuman* human : PeopleNotOnTheParty()) {
        if (!human->isAlive) continue;
        // Without a stat to compare, the first living occupant in arrival order is the answer.
        if (stat == People::Stats::none) return human;
        // The strict comparison keeps the earlier arrival on a tie: stats of 3, 2 and 2 give the
        // second hobo.
        if (!worst || ThisHuman::StatOf(human->statsFinal, stat) < ThisHuman::StatOf(worst->statsFinal, stat)) worst = human;
    }
    return worst;
}

void ThisRoom::HumanGoBackToWorkDestinity(ThisHuman& human, bool instant) {
    ThisRoomPlace* places = Places();
    ThisRoomPlace::RoomPlace* slot = places ? places->FindPlaceOf(human.gameObject()) : nullptr;
    if (slot && slot->place) PlaceHuman(human, *slot->place, instant);
}

void ThisRoom::HumanResurectSetDestinity(ThisHuman& human) {
    const platform::GameObject* where = human.roomParty ? human.roomParty.Get() : human.room().Get();
    const ThisRoom* burning = where ? where->GetComponent<ThisRoom>() : nullptr;
    if (burning && burning->IsBurning()) {
        human.DoTeleportStuffOut();
        human.workDestination.Reset();
        human.workDestinationThisPos.Reset();
        human.PanicStart();
        return;
    }
    // A partier is looked up among the places of the party room, not those of his own room, so he
    // returns to the party. He is warped there rather than sent walking.
    ThisRoom* party = human.roomParty ? human.roomParty->GetComponent<ThisRoom>() : nullptr;
    (party ? *party : *this).HumanGoBackToWorkDestinity(human, true);
}

std::vector<ThisHuman*> ThisRoom::PeopleOfFire() const {
    if (roomFire) return roomFire->PeopleInFire();
    return PeopleNotOnTheParty();
}

void ThisRoom::PanicInRoomStart() {
    for (ThisHuman* human : PeopleOfFire()) {
        human->DoTeleportStuffOut();
        // Only the destination is cleared. The slot keeps his name, so his place is still known
        // when the fire is over.
        human->workDestination.Reset();
        human->workDestinationThisPos.Reset();
        human->PanicStart();
    }
    RoomFrontPanelSet();
}

// Both branches send the living walking back to the slot that still names them. Someone without a
// slot stops panicking but gets no new destination.
void ThisRoom::PanicInRoomStop() {
    const bool bedroom = gameObject().GetComponent<ThisRoomBedroom>() != nullptr;
    for (ThisHuman* human : PeopleOfFire()) {
        if (!human->isAlive) continue;
        human->PanicStop();
        if (bedroom) {
            // A partier goes back to his party place.
            if (ThisRoomPlace* places = Places())
                if (ThisRoomPlace::RoomPlace* held = places->FindPlaceOf(human->gameObject()); held && held->place)
                    PlaceHuman(*human, *held->place, false);
        } else {
            HumanGoBackToWorkDestinity(*human, false);
        }
    }
    RoomFrontPanelSet();
}

void ThisRoom::HeadFogExtinguisherSetAll() {
    for (ThisHuman* human : PeopleOfFire()) human->HeadFogExtinguisherSet();
}

// The room's own figures are recalculated before the shelter's totals, so that the totals can draw
// on the new values. Purposes without a case here, such as school, return early and leave the
// totals alone.
void ThisRoom::UpdateDependices() {
    ManagerIncome* income = Static_Managers::ManagerIncome();
    switch (Rooms::GetRoomPurpose(roomId)) {
        case Rooms::Purpose::bedroom:
            if (ThisRoomBedroom* bedroom = gameObject().GetComponent<ThisRoomBedroom>()) bedroom->CalculateCap();
            if (income) income->UpdateHumanCap();
            break;
        case Rooms::Purpose::warehouse:
            if (ThisRoomWarehouse* warehouse = gameObject().GetComponent<ThisRoomWarehouse>()) warehouse->CalculateCap();
            break;
        case Rooms::Purpose::production:
            if (ThisRoomProduction* production = gameObject().GetComponent<ThisRoomProduction>())
                production->CalculateAll();
            break;
        default:
            return;
    }
    if (income) income->UpdateAllUsageAndDemand();
}

void ThisRoom::RoomFrontPanelSet() {
    platform::GameObject* sign = Child(gameObject(), "Electricity");
    ThisRoomProduction* production = gameObject().GetComponent<ThisRoomProduction>();
    if (IsBurning()) {
        if (sign) sign->SetActive(false);
        if (production && production->panelMaterial) production->panelMaterial->PanelClose();
        return;
    }
    // Comes before the power check, so a finished batch is offered even in a room without
    // electricity, with the sign hidden.
    if (production && production->complete) {
        if (sign) sign->SetActive(false);
        production->ShowProductedMaterial();
        return;
    }
    if (sign) sign->SetActive(!_electricity);
}

void ThisRoom::HumanAssignShow(const ThisHuman& human) {
    if (Rooms::IsRoomAssignable(roomId) && !human.inStreet()) SetSelected(human);
}

void ThisRoom::SetSelected(const ThisHuman& human) {
    const ThisRoomSelect::SelectColor color = GetSelectColor(human);
    // None means he already belongs here, so there is nothing to highlight.
    if (color == ThisRoomSelect::SelectColor::None) return;
    ThisRoomSelect* select = Select();
    if (!select) throw std::runtime_error("The room '" + gameObject().name + "' has no highlight \"Selected\".");
    select->SetUpAssign(color, &human);
    select->gameObject().SetActive(true);
}

void ThisRoom::HumanAssignHide() {
    if (platform::GameObject* selected = Child(gameObject(), "Selected")) selected->SetActive(false);
}

ThisRoomSelect::SelectColor ThisRoom::GetSelectColor(const ThisHuman& human) const {
    using Color = ThisRoomSelect::SelectColor;
    // Red matches AssignHuman, which refuses a drop on an attacked room.
    if (IsRoomAttacked) return Color::Red;
    if (IsHumanInRoom(human)) return Color::None;
    const bool space = static_cast<int>(_people.size()) < humansCap;
    if (!human.room()) {
        const ManagerIncome* income = Static_Managers::ManagerIncome();
        // The same test MoveHumanHere applies to a newcomer. With a cap of 10 and 10 hobos it
        // fails, and the room shows red even if it has a free place.
        const bool roomInShelter =
            !income || income->currentHumanCap > static_cast<float>(income->currentHumansCount);
        return space && roomInShelter ? Color::Green : Color::Red;
    }
    // From the street (a trip or the back door) only a free place will do.
    if (human.inStreet() || !human.room()->GetComponent<ThisRoom>()) return space ? Color::Green : Color::Red;
    if (space) return Color::Green;
    // A full room can still offer a swap, but only against a living occupant who is not at a
    // party, the same group GetWorstHuman picks from.
    const auto canSwap = std::ranges::any_of(PeopleNotOnTheParty(), [](const ThisHuman* h) { return h->isAlive; });
    return canSwap ? Color::Yellow : Color::Red;
}

bool ThisRoom::HasHumanInPavement(const ThisHuman& human) const {
    if (!wallLeft || !wallRight) return false;
    const platform::Vector3 at = human.transform().GetPosition();
    const float left = wallLeft->transform().GetPosition().x;
    const float right = wallRight->transform().GetPosition().x;
    // The height is compared with the right wall only: with that wall at 2, a hobo at 6.9 is in
    // the room and one at 7 is not.
    return at.x > left && at.x < right && std::abs(at.y - wallRight->transform().GetPosition().y) < 5.0f;
}

void ThisRoom::OnMouseDownManual() {
    movedClick = false;
    const platform::Vector2 touch = platform::World::Get().input.GetTouch(0).position;
    startTouch = {touch.x, touch.y, 0};
    // The camera is held until the touch proves to be a drag or ends, so a slightly unsteady tap
    // does not shift the view.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->HoldPan();
}

void ThisRoom::OnMouseDragManual() {
    if (Conversion::TouchInTreschold(startTouch, 0.01f)) return;
    // Stays set until the next press, so a finger that wanders off and comes back to its start
    // does not count as a tap.
    movedClick = true;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->ChangeToMainCM();
        camera->ReleasePan();
    }
}

void ThisRoom::OnMouseUpManual() {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    // Done before the early returns, so the pan held at the press is released however the touch
    // turns out.
    if (camera) camera->ReleasePan();
    if (movedClick || !camera) return;
    // In assign mode a tap on the room takes the hobo whose card asked for it.
    if (camera->Assigning()) {
        OnTriggerExitManual();
        return;
    }
    if (!_electricity || HasFire()) return;
    // A finished batch is collected from its panel; the tap does not open the room.
    if (const auto* production = gameObject().GetComponent<ThisRoomProduction>(); production && production->complete)
        return;
    Tapped.Invoke(*this);
    camera->ChangeToObjectCM(&gameObject(), true);
}

void ThisRoom::SelectedByCamera(bool select) {
    if (ThisRoomSelect* highlight = Select()) {
        // The highlight object is shared with the assign colours, so its selected look is set
        // before it is shown.
        if (select) highlight->SetUpSelect();
        highlight->gameObject().SetActive(select);
    }
    if (select) {
        ShowInfoPanel();
        return;
    }
    // Letting go only tells the listeners; the hub's selectedRoom is not cleared here.
    RoomSelected.Invoke(*this, false);
}

void ThisRoom::ShowInfoPanel() {
    ManagerUI* ui = Static_Managers::ManagerUI();
    if (ui) ui->selectedRoom = &gameObject();
    RoomSelected.Invoke(*this, true);
}

bool ThisRoom::IsPassage() const {
    return roomId == Rooms::Room::transport_0 || roomId == Rooms::Room::entrance || roomId == Rooms::Room::metro;
}
