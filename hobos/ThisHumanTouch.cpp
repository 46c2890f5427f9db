/*
 * Sorts one touch on a hobo into a tap, a pan of the view or a drag of his ghost. The down handler
 * records the start and holds the pan, the drag handler decides what the movement means, and the
 * up handler drops the ghost or runs the tap and then releases the pan. movedClick and ghost carry
 * the decision from one handler to the next, so the calls have to come in that order.
 */
#include "hobos/ThisHumanTouch.h"

#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "scavenging/ThisGoOut.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

namespace {

// The card is open and shows this hobo: the hub's selected hobo is the one on the open card.
bool CardShows(const platform::GameObject& human) {
    const ManagerUI* ui = Static_Managers::ManagerUI();
    return ui && ui->selectedHuman.Get() == &human;
}

platform::Vector3 TouchPoint() {
    const platform::Vector2 touch = platform::Input::GetTouch(0).position;
    return {touch.x, touch.y, 0};
}

}  // namespace

void ThisHumanTouch::OnCreate() { human = gameObject().GetComponent<ThisHuman>(); }

void ThisHumanTouch::OnMouseDownManual() {
    movedClick = false;
    startTouch = TouchPoint();
    // Whether this touch pans is not known yet: the pan is held until the drag handler finds his
    // card closed, or until the touch ends.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->HoldPan();
}

void ThisHumanTouch::OnMouseDragManual() {
    // Walking out, away on a trip: he cannot be dragged, and the view does not pan either.
    if (!human || human->goAway() || human->inStreet()) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (CardShows(gameObject())) {
        // Measured from the start of the touch on every call, so an existing ghost also stays
        // where it is while the finger is back near that point.
        if (Conversion::TouchInTreschold(startTouch, 0.01f)) return;
        // Set before the party check, so that a drag on a partier, which makes no ghost, does not
        // end as a tap.
        movedClick = true;
        if (human->IsOnTheParty()) return;
        if (ghost) {
            MoveGhost();
            return;
        }
        ghost = &gameObject().GetWorld().Instantiate(GHOST_TEMPLATE);
        // The ghost gets its owner before MoveGhost, which makes the first FindRoom call.
        if (auto* marker = ghost->GetComponent<ThisGhost>()) marker->human = &gameObject();
        MoveGhost();
        if (camera) camera->BeginObjectDrag(*ghost);
        ThisHuman::Picked.Invoke(*human, false);
        human->HumanSelect();
        Rooms::HumanAssignRoomsShow(*human);
        return;
    }
    // Passes once per touch: after the first real movement the view is changed and the pan
    // released, and later calls have nothing left to do.
    if (movedClick || Conversion::TouchInTreschold(startTouch, 0.01f)) return;
    movedClick = true;
    if (camera) {
        camera->ChangeToMainCM();
        camera->ReleasePan();
    }
}

void ThisHumanTouch::MoveGhost() {
    const platform::Camera* view = platform::Camera::Main();
    if (!ghost || !view) return;
    // The distance along z between camera and ghost keeps the ghost in its own plane: with the
    // camera at -10 and the ghost at 0 the touch is projected 10 units deep.
    const float depth = std::abs(view->transform().GetPosition().z - ghost->transform().GetPosition().z);
    const platform::Vector2 touch = platform::Input::GetTouch(0).position;
    ghost->transform().SetPosition(view->ScreenToWorldPoint({touch.x, touch.y, depth}));
    // Looks for the room only after the move, so the result belongs to the new position.
    if (auto* marker = ghost->GetComponent<ThisGhost>()) marker->FindRoom();
}

void ThisHumanTouch::OnMouseUpManual() {
    if (!human || human->SkipHumanClick()) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (!movedClick && camera) camera->ChangeToObjectCM(human->GetCameraFocusPoint(), true);
    if (ghost)
        DropGhost(camera);
    else if (!movedClick)
        Tap();
    if (camera) camera->ReleasePan();
}

void ThisHumanTouch::DropGhost(ManagerCamera* camera) {
    // marker->room holds either a room or the exit door, told apart by component. It is read
    // before the ghost is destroyed, because the marker goes with the ghost.
    if (const auto* marker = ghost->GetComponent<ThisGhost>(); marker && marker->room) {
        if (ThisRoom* room = marker->room->GetComponent<ThisRoom>())
            room->OnTriggerExitManual();
        else if (ThisGoOut* door = marker->room->GetComponent<ThisGoOut>())
            door->OnTriggerExitManual();
    }
    gameObject().GetWorld().Destroy(ghost.Get());
    ghost = nullptr;
    // Asked after the room or door was told of the drop, since that call may have changed where he
    // is.
    if (human->inStreet())
        human->HumanUnselect();
    else
        human->HumanSelect();
    if (camera) camera->EndObjectDrag();
    Rooms::HumanAssignRoomsHide();
}

void ThisHumanTouch::Tap() {
    ThisHuman& h = *human;
    // Without a UI no icon counts as shown, and the tap is decided by the record's own state
    // alone.
    const auto shown = [ui = h.ui.Get()](ThisHumanUI::Widget icon) { return ui && ui->Shown(icon); };
    // The first match wins.
    if (shown(ThisHumanUI::Widget::extinguisher))
        h.HumanFireWaterStart();
    else if (!h.isAlive)
        h.HumanDieSelect();
    else if (h.GetHoboWannaQuit())
        h.HumanWannaQuitSelect();
    else if (shown(ThisHumanUI::Widget::cans))
        h.CollectCans();
    else if (shown(ThisHumanUI::Widget::items))
        h.CollectItems();
    else if (shown(ThisHumanUI::Widget::learn))
        h.LearnStatClick();
    else if (!h.goAway() && !h.inStreet())
        h.HumanClickAction();
    // Stands outside the chain: one tap can collect the cans and also level him up.
    if (h.IsLevelUpButtonShown()) h.LevelUp();
}
