#include <cmath>

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisAngle.h"
#include "platform/core/World.h"
#include "scavenging/ThisGoOut.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

namespace {

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->IsActiveSelf(); }

void PlaySound(ManagerSounds::Sound sound) {
    if (ManagerSounds* sounds = ManagerSounds::GetInstance()) sounds->PlaySound(sound);
}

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

bool ThisHuman::SkipHumanClick() const {
    return angle && angle->angleGoes;
}

void ThisHuman::OnMouseDownManual() {
    movedClick = false;
    startTouch = TouchPoint();
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->HoldPan();
}

void ThisHuman::OnMouseDragManual() {
    // Walking out, away on a trip: he cannot be dragged, and the view does not pan either.
    if (goAway() || inStreet()) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (CardShows(gameObject())) {
        if (Conversion::TouchInTreschold(startTouch, 0.01f)) return;
        movedClick = true;
        if (IsOnTheParty()) return;
        if (ghost) {
            MoveGhost();
            return;
        }
        ghostPrefab = GHOST_TEMPLATE;
        platform::World& world = gameObject().GetWorld();
        ghost = &world.Instantiate(ghostPrefab);
        if (auto* marker = ghost->GetComponent<ThisGhost>()) marker->human = &gameObject();
        MoveGhost();
        if (camera) camera->BeginObjectDrag(*ghost);
        Picked.Invoke(*this, false);
        HumanSelect();
        HumanAssignShowRooms();
        return;
    }
    if (movedClick || Conversion::TouchInTreschold(startTouch, 0.01f)) return;
    movedClick = true;
    if (camera) {
        camera->ChangeToMainCM();
        camera->ReleasePan();
    }
}

void ThisHuman::MoveGhost() {
    const platform::Camera* view = platform::Camera::Main();
    if (!ghost || !view) return;
    const float depth = std::abs(view->transform().GetPosition().z - ghost->transform().GetPosition().z);
    const platform::Vector2 touch = platform::Input::GetTouch(0).position;
    ghost->transform().SetPosition(view->ScreenToWorldPoint({touch.x, touch.y, depth}));
    if (auto* marker = ghost->GetComponent<ThisGhost>()) marker->FindRoom();
}

void ThisHuman::OnMouseUpManual() {
    if (SkipHumanClick()) return;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (!movedClick && camera) camera->ChangeToObjectCM(m_cameraFocusPoint.Get(), true);
    if (ghost) {
        if (auto* marker = ghost->GetComponent<ThisGhost>()) OnGhostExitRoom(*marker);
        gameObject().GetWorld().Destroy(ghost.Get());
        ghost = nullptr;
        if (inStreet())
            HumanUnselect();
        else
            HumanSelect();
        if (camera) camera->EndObjectDrag();
        HumanAssignHideRooms();
    } else if (!movedClick) {
        // The first match wins.
        if (Shown(headFogExtinguisher))
            HumanFireWaterStart();
        else if (!isAlive)
            HumanDieSelect();
        else if (m_wannaQuit)
            HumanWannaQuitSelect();
        else if (Shown(headFogCans))
            CollectCans();
        else if (Shown(headFogItems))
            CollectItems();
        else if (Shown(headFogLearn))
            LearnStatClick();
        else if (!goAway() && !inStreet())
            HumanClickAction();
        if (IsLevelUpButtonShown()) LevelUp();
    }
    if (camera) camera->ReleasePan();
}

void ThisHuman::OnGhostExitRoom(ThisGhost& dropped) {
    if (!dropped.room) return;
    if (ThisRoom* room = dropped.room->GetComponent<ThisRoom>())
        room->OnTriggerExitManual();
    else if (ThisGoOut* door = dropped.room->GetComponent<ThisGoOut>())
        door->OnTriggerExitManual();
}

void ThisHuman::HumanClickAction() {
    Picked.Invoke(*this, true);
    if (!IsLevelUpButtonShown())
        PlaySound(gender == People::Gender::female ? ManagerSounds::Sound::FEMALE_HEY : ManagerSounds::Sound::MALE_HEY);
    HumanSelect();
}

void ThisHuman::ShowCardSelected() {
    Picked.Invoke(*this, true);
    SelectHuman(true);
}

void ThisHuman::HumanDieSelect() {
    ShowCardSelected();
    DieSelected.Invoke(*this);
}

void ThisHuman::HumanWannaQuitSelect() {
    ShowCardSelected();
    WannaQuitSelected.Invoke(*this);
}

void ThisHuman::SetHumanCountText(const char* colour) {
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->ShowHumansCount(colour);
}

void ThisHuman::HumanAssignShowRooms() {
    Rooms::HumanAssignRoomsShow(*this);
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    if (income && inQueue() && income->currentHumanCap <= static_cast<float>(income->currentHumansCount)) {
        if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->AnimationShelterIsFullStart(false);
        SetHumanCountText("red");
    }
}

void ThisHuman::HumanAssignHideRooms() {
    Rooms::HumanAssignRoomsHide();
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->SheletrIsFullAnimationStop();
    SetHumanCountText("#063200");
}
