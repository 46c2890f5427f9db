/*
 * Runs the popup that puts a payment between asking for a destruction and doing it. A room request
 * or a lift request hands a callback to ShowPanel, which wraps it and ties it to the button.
 * ButtonAction then gives the wrapped action to ManagerTokens instead of running it itself.
 */
#include "shelter/ThisPanelDestroyBuilding.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ManagerEventsTabaco.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisRoom.h"

namespace {
// A refund is whole cans: shown without a fraction, as a float prints an integral value.
std::string CansText(float cans) { return std::to_string(static_cast<long long>(cans)); }
}  // namespace

ThisPanelDestroyBuilding::ThisPanelDestroyBuilding()
    : roomOnFire(ManagerEventsTabaco::RoomSetOnFire.Subscribe([this](ThisRoom& burning) {
          // The popup closes only if it is open for this very room; a fire elsewhere leaves it
          // alone.
          if (gameObject().IsActiveSelf() && _room.Get() == &burning.gameObject()) HidePanel();
      })),
      liftAsked(ManagerBuildMode::LiftDestroyAsked.Subscribe(
          [this](platform::GameObject& lift, const Action& destroy) { ShowPanel(destroy, &lift); })) {}

void ThisPanelDestroyBuilding::ShowPanel(Action buttonDestroyAction, platform::GameObject* target) {
    _room = target;
    if (managerCamera) managerCamera->SwallowTouch();
    gameObject().SetActive(true);
    if (backlightPanel) backlightPanel->SetActive(true);
    // Hiding is part of the paid action, so a click alone does not close the popup. The callback
    // is moved into the lambda, which keeps it alive after ShowPanel returns.
    Action action = [this, destroy = std::move(buttonDestroyAction)] {
        if (destroy) destroy();
        HidePanel();
    };
    // The single buttonClick member is replaced at each showing, so the button is tied to the
    // latest target. The action is captured by value because the local one ends with this call.
    if (buttonAdd && buttonAdd->button)
        buttonClick = buttonAdd->button->onClick.Subscribe([this, action] { ButtonAction(action); });
    SetDestroyButton();
    if (buttonAdd && buttonAdd->button) buttonAdd->button->SetInteractable(true);
    if (buttonAdd && !HasTokens()) buttonAdd->CheckAvailabilityAdd("");
    const ThisRoom* r = target ? target->GetComponent<ThisRoom>() : nullptr;
    if (cansText && r && managerBuilding)
        cansText->SetText(CansText(managerBuilding->WahtIsFinalBuildingDestroyReturn(r->roomId)));
}

void ThisPanelDestroyBuilding::SetDestroyButton() {
    // Sprite 1 stands on the button when there is a token to spend, sprite 0 when there is none.
    if (buttonAdd) buttonAdd->SetButtonText("DESTROY   <sprite=" + std::string(HasTokens() ? "1" : "0") + ">");
}

void ThisPanelDestroyBuilding::HidePanel() {
    if (managerCamera) managerCamera->SwallowTouch();
    gameObject().SetActive(false);
    if (backlightPanel) backlightPanel->SetActive(false);
}

// If neither the field nor the registry gives a token manager, the click does nothing and the
// popup stays open.
void ThisPanelDestroyBuilding::ButtonAction(const Action& action) {
    // Unset, it is the main scene's one.
    if (ManagerTokens* tokens = managerTokens ? managerTokens.Get() : Static_Managers::ManagerTokens())
        tokens->DestroyBuilding(action);
}

// A missing income manager counts as having no tokens.
bool ThisPanelDestroyBuilding::HasTokens() const { return managerIncome && managerIncome->currentTokens() > 0; }

void ThisPanelDestroyBuilding::ShowForRoomDestroy(platform::GameObject& room) {
    // The action may run well after the click, so it holds Refs and tests them again. If the room
    // or the grid is gone, nothing is destroyed or credited.
    platform::Ref<platform::GameObject> target = &room;
    platform::Ref<ManagerBuilding> building = managerBuilding;
    ShowPanel(
        [target, building] {
            ThisRoom* destroyed = target ? target->GetComponent<ThisRoom>() : nullptr;
            if (!destroyed || !building) return;
            // DestroyRoom comes first because its return value is the refund to credit.
            ManagerResource::CreditRefund(building->DestroyRoom(*destroyed));
        },
        &room);
}
