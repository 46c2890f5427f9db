#include "scavenging/ThisGoOut.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ThisPanelScavengers.h"
#include "shelter/ThisRoomSelect.h"

namespace {

ManagerCamera* Camera() { return Static_Managers::ManagerCamera(); }

void CloseHoboCard() {
    if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get()) card->ButtonClosePanel();
}

}  // namespace

void ThisGoOut::OnCreate() {
    Static_Objects::s_goOut = this;
    if (!trigger) return;
    platform::Ref<platform::GameObject> door = &gameObject();
    entered = trigger->entered.Subscribe([door](platform::BoxCollider& other) {
        if (auto* ghost = other.gameObject().GetComponent<ThisGhost>()) ghost->room = door;
    });
    // Leaving the door's volume lets go of it, as a room's does.
    left = trigger->exited.Subscribe([door](platform::BoxCollider& other) {
        auto* ghost = other.gameObject().GetComponent<ThisGhost>();
        if (ghost && ghost->room == door) ghost->room = nullptr;
    });
}

void ThisGoOut::OnMouseDownManual() {
    movedClick = false;
    const platform::Vector2 touch = platform::Input::GetTouch(0).position;
    startTouch = {touch.x, touch.y, 0};
    if (ManagerCamera* camera = Camera()) camera->HoldPan();
}

void ThisGoOut::OnMouseDragManual() {
    if (movedClick || Conversion::TouchInTreschold(startTouch, 0.01f)) return;
    movedClick = true;
    if (ManagerCamera* camera = Camera()) camera->ReleasePan();
}

void ThisGoOut::OnMouseUpManual() {
    ManagerCamera* camera = Camera();
    if (!movedClick) {
        if (!camera || !camera->Assigning()) {
            CloseHoboCard();
            if (panelScavengers) panelScavengers->PanelOpen();
        } else {
            // The verdict is taken again now: the highlight's may be stale.
            SendSelected();
        }
    }
    if (camera) camera->ReleasePan();
}

ThisHuman* ThisGoOut::SelectedHuman() const {
    const ManagerUI* ui = Static_Managers::ManagerUI();
    return ui && ui->selectedHuman ? ui->selectedHuman->GetComponent<ThisHuman>() : nullptr;
}

bool ThisGoOut::Verdict(const ThisHuman* human) const {
    const ScavengersGroupView* group = panelScavengers ? panelScavengers->GroupView() : nullptr;
    return human && group && ThisPanelScavengers::MayGoOut(*human, *group);
}

bool ThisGoOut::SendSelected() {
    available = Verdict(SelectedHuman());
    if (!available) return false;
    ThisHuman* human = SelectedHuman();
    ScavengersAssignButtonView* card = panelScavengers->GroupView()->FirstFreeAssignSlot();
    if (!card) return false;
    card->SetScavenger(human->gameObject());
    panelScavengers->PanelOpen();
    CloseHoboCard();
    return true;
}

void ThisGoOut::HumanAssignShow(const ThisHuman* human) {
    const ThisHuman* hobo = human ? human : SelectedHuman();
    available = Verdict(hobo);
    if (!selected) return;
    if (auto* highlight = selected->GetComponent<ThisRoomSelect>())
        highlight->SetUpAssign(available ? ThisRoomSelect::SelectColor::Green : ThisRoomSelect::SelectColor::Red, hobo);
    selected->SetActive(true);
}

void ThisGoOut::HumanAssignHide() {
    if (selected) selected->SetActive(false);
}

void ThisGoOut::OnTriggerExitManual() { SendSelected(); }
