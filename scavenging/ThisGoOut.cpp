/*
 * Turns touches on the exit door into a request for the scavengers popup or the assignment of the
 * selected hobo. Touch down clears movedClick, a drag past the threshold sets it and gives the pan
 * back to the camera, and touch up acts only if it is still clear. A tap while assigning and the
 * drop of a dragged hobo share SendSelected, which judges the hobo afresh. The popup is reached
 * through the static PopupAsked hook, so the door holds no link to it.
 */
#include "scavenging/ThisGoOut.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"
#include "scavenging/ManagerScavengers.h"
#include "shelter/ThisRoomSelect.h"

namespace {

ManagerCamera* Camera() { return Static_Managers::ManagerCamera(); }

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
        // The ghost may have entered a room's volume before leaving the door's, and that newer
        // room must stay.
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
    // Once moved, the touch stays moved, even if the finger comes back to where it started.
    if (movedClick || Conversion::TouchInTreschold(startTouch, 0.01f)) return;
    movedClick = true;
    if (ManagerCamera* camera = Camera()) camera->ReleasePan();
}

void ThisGoOut::OnMouseUpManual() {
    ManagerCamera* camera = Camera();
    if (!movedClick) {
        if (!camera || !camera->Assigning()) {
            PopupAsked.Invoke(-1);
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
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    return human && slots && slots->group.MayGoOut(*human);
}

bool ThisGoOut::SendSelected() {
    ThisHuman* human = SelectedHuman();
    available = Verdict(human);
    ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    // available is true only when Verdict was given a hobo, so the dereference cannot meet null. A
    // negative slot means he was not placed, and the popup is not asked for.
    const int slot = available && slots ? slots->group.AssignFirstFree(*human) : -1;
    if (slot < 0) return false;
    PopupAsked.Invoke(slot);
    return true;
}

void ThisGoOut::HumanAssignShow(const ThisHuman* human) {
    const ThisHuman* hobo = human ? human : SelectedHuman();
    available = Verdict(hobo);
    if (!selected) return;
    // Coloured before it is switched on, so it does not appear with the previous verdict.
    if (auto* highlight = selected->GetComponent<ThisRoomSelect>())
        highlight->SetUpAssign(available ? ThisRoomSelect::SelectColor::Green : ThisRoomSelect::SelectColor::Red, hobo);
    selected->SetActive(true);
}

void ThisGoOut::HumanAssignHide() {
    if (selected) selected->SetActive(false);
}

void ThisGoOut::OnTriggerExitManual() { SendSelected(); }
