/*
 * Takes the player from a picked build card to a paid room, and offers to destroy a selected lift.
 * FreePlacesForBuildingShow marks the places and remembers the card, then either BuildHere pays
 * and builds or FreePlacesForBuildingHide gives up. Whether build mode is on is held in nothing
 * but the cancel button's active state, which SwapButtonsBuildAndBuildCancel flips. The lift side
 * follows the room selection and hands the decision to LiftDestroyAsked.
 */
#include "shelter/ManagerBuildMode.h"

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBuildPlace.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisRoom.h"

using platform::GameObject;
using Room = Rooms::Room;

void ManagerBuildMode::OnCreate() {
    // The lift's destroy button goes with a selected lift; the entrance and the metro leave it be.
    roomSelected = ThisRoom::RoomSelected.Subscribe([this](ThisRoom& room, bool selected) {
        const bool lift = room.roomId == Room::transport_0;
        // Selecting an ordinary room passes false here, which hides a button left over from a
        // lift.
        if (selected && (lift || !room.IsPassage())) ShowDestroyButtonLift(lift);
        if (!selected && lift) ShowDestroyButtonLift(false);
    });
}

void ManagerBuildMode::FreePlacesForBuildingShow(GameObject& card) {
    const auto* build = card.GetComponent<ThisCardBuild>();
    if (!build) throw std::runtime_error("The picked build card \"" + card.name + "\" has no price.");
    if (backlightPanel) backlightPanel->SetActive(false);
    if (managerCamera) managerCamera->SwallowTouch();
    SwapButtonsBuildAndBuildCancel();
    if (managerBuilding) {
        ThisBuildPlace::MakeTappable(*managerBuilding);
        // PreBuild has to come before ShowFreePlaces, which gathers the places that are active by
        // then.
        managerBuilding->PreBuild(build->roomId);
        ShowFreePlaces();
    }
    preBuildCard = &card;
}

void ManagerBuildMode::ShowFreePlaces() {
    if (!managerCamera || !managerBuilding->freeRooms) return;
    std::vector<GameObject*> shown;
    for (platform::Transform* place : managerBuilding->freeRooms->transform().Children())
        if (place->gameObject().IsActiveSelf()) shown.push_back(&place->gameObject());
    const platform::Rect area = ManagerCamera::AreaOf(shown);
    // An area without width leaves the view where it is.
    if (area.width > 0) managerCamera->ShowArea(area);
}

void ManagerBuildMode::FreePlacesForBuildingHide() {
    SwapButtonsBuildAndBuildCancel();
    if (managerBuilding) {
        // Both kinds are hidden, since the kind that was shown is not remembered here.
        managerBuilding->ShowFreeRooms(Room::free_lift, false);
        managerBuilding->ShowFreeRooms(Room::free_room, false);
    }
    if (managerUI && managerUI->mainTopPanel) managerUI->mainTopPanel->SetActive(true);
    preBuildCard = nullptr;
}

bool ManagerBuildMode::BuildHere(const std::vector<int>& x, const std::vector<int>& y, GameObject* replace) {
    ThisCardBuild* card = preBuildCard ? preBuildCard->GetComponent<ThisCardBuild>() : nullptr;
    if (!card || !managerBuilding) return false;
    // The price is copied once, so the payment, the event and the analytics all give the same
    // number even after the card's count goes up below.
    const int price = card->roomPirceCurrent;
    if (!PayForBuild(price)) {
        platform::Log::Message("Not enough cans left for " + Rooms::RoomName(card->roomId) + ".");
        // A failed payment ends build mode altogether; the player has to pick a card again.
        FreePlacesForBuildingHide();
        return false;
    }
    // On success the buttons are swapped here directly. Going through FreePlacesForBuildingHide as
    // well would flip them back.
    SwapButtonsBuildAndBuildCancel();
    preBuildCard = nullptr;
    managerBuilding->BuildRoom(x, y, card->roomId, 1, replace);
    // Sent after the payment, so the event holds the new balance and a negative change: 100 cans
    // and a price of 30 give -30 and 70. managerIncome is set here, as PayForBuild fails without
    // it.
    ResourceGameEvent paid("can", static_cast<float>(-price), static_cast<float>(managerIncome->currentCans));
    if (auto* bus = Static_Managers::GameEventBus()) bus->Dispatch(paid);
    Analytics::Analytics::CreateEvent("currency_can_spend", 2)
        .AddParam("value", price)
        .AddParam("place", "build")
        .Send();
    // The count sent includes the new room: a card that stood at 2 reports 3, and the line after
    // the event stores that 3.
    Analytics::Analytics::CreateEvent("room_build", 2)
        .AddParam("id", Rooms::RoomName(card->roomId))
        .AddParam("value", card->buildedRooms() + 1)
        .Send();
    card->buildedRooms(card->buildedRooms() + 1);
    if (auto* sounds = Static_Managers::ManagerSounds()) {
        sounds->PlaySound(ManagerSounds::Sound::BUILD);
        sounds->PlaySound(ManagerSounds::Sound::BUY);
    }
    return true;
}

bool ManagerBuildMode::PayForBuild(int price) {
    // A balance equal to the price is enough. Nothing is taken when this fails.
    if (!managerIncome || managerIncome->currentCans < price) return false;
    managerIncome->ChangeCansValue(-price);
    return true;
}

// Flips both buttons whatever their state, so entering and leaving build mode must each call it
// exactly once.
void ManagerBuildMode::SwapButtonsBuildAndBuildCancel() {
    if (buildButton) buildButton->SetActive(!buildButton->IsActiveSelf());
    if (buildButtonCancel) buildButtonCancel->SetActive(!buildButtonCancel->IsActiveSelf());
}

bool ManagerBuildMode::IsBuildModeOn() const { return buildButtonCancel && buildButtonCancel->IsActiveSelf(); }

GameObject* ManagerBuildMode::SelectedRoom() const { return managerUI ? managerUI->selectedRoom.Get() : nullptr; }

void ManagerBuildMode::ShowDestroyButtonLift(bool show) {
    if (!buttonDestroyLift) return;
    const GameObject* selected = SelectedRoom();
    const ThisRoom* lift = selected ? selected->GetComponent<ThisRoom>() : nullptr;
    // Asking to show is not enough: the selection must be a room whose map position
    // ManagerBuilding allows to be destroyed. Otherwise the button is switched off.
    const bool shown = show && lift && managerBuilding &&
                       managerBuilding->IsLiftAvailableForDestroy(lift->minMapIndex, lift->maxMapIndex);
    buttonDestroyLift->SetActive(shown);
    if (!shown) return;
    auto* button = buttonDestroyLift->GetComponent<platform::ui::Button>();
    if (!button) return;
    // One member holds the click, so a later selection puts its own subscription in place of this
    // one.
    destroyLiftClick = button->onClick.Subscribe([this] {
        if (managerCamera) managerCamera->ChangeToMainCM();
        if (!SelectedRoom()) return;
        // The lift is held by a handle because the answer may come later, when it is already gone
        // or something else is selected. The callback checks the handle again before it destroys
        // anything.
        platform::Ref<GameObject> room = SelectedRoom();
        LiftDestroyAsked.Invoke(*room, [this, room] {
            auto* r = room ? room->GetComponent<ThisRoom>() : nullptr;
            if (!r || !managerBuilding) return;
            // DestroyLift returns the refund without adding it to the balance, so it is credited
            // here.
            ManagerResource::CreditRefund(managerBuilding->DestroyLift(*r));
        });
    });
}
