#include "shelter/ThisPanelSchool.h"

#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/PanelRows.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelHoboSchool.h"
#include "shelter/ThisRoom.h"

void ThisPanelSchool::OnCreate() {
    Static_Panels::s_panelSchool = this;
    if (buttonDestroy) destroyClick = buttonDestroy->onClick.Subscribe([this] { Destroy(); });
    roomSelected = ThisRoom::RoomSelected.Subscribe(
        [this](ThisRoom& room, bool selected) { OnRoomSelected(room, selected); });
}

void ThisPanelSchool::OnRoomSelected(const ThisRoom& room, bool selected) {
    if (!selected) return PanelClose();
    if (room.IsPassage() || !room.electricity() || room.HasFire()) return;
    if (Rooms::GetRoomPurpose(room.roomId) == Rooms::Purpose::school)
        PanelOpen();
    else if (IsShown())
        PanelClose();
}

void ThisPanelSchool::OnFirstFrame() {
    if (ManagerIncome* income = Static_Managers::ManagerIncome())
        refresh = income->openPanelsUpdate.Subscribe([this] {
            if (IsShown()) PanelUpdateAllData();
        });
}

void ThisPanelSchool::PanelOpen() {
    if (!SelectedRoom()) return;
    ShowInPlaceOfBar();
    PanelDestroyAllData();
    PanelSetUpAllData();
    if (swipeHandler && content) {
        swipeHandler->InitializeSwipeHandler(platform::ui::RectTransform::Of(*content), nullptr, 0, 0);
        swipeHandler->ScrollToElement(0, {});
    }
    ButtonDestroySchoolShow();
}

void ThisPanelSchool::PanelClose() {
    HideAndGiveBarBack();
    PanelDestroyAllData();
}

void ThisPanelSchool::PanelUpdateAllData() {
    const ThisRoom* room = SelectedRoom();
    if (!room) return;
    // The rows and the hidden bottom bar wait for the deselection's close.
    if (!room->electricity()) {
        if (view) view->SetActive(false);
        return;
    }
    if (!content) return;
    for (platform::Transform* child : content->transform().Children())
        if (auto* row = child->gameObject().GetComponent<ThisPanelHoboSchool>()) row->SetUp();
}

void ThisPanelSchool::PanelSetUpAllData() {
    ThisRoom* room = SelectedRoom();
    if (!room) return;
    if (!content) throw std::runtime_error("The school panel has no row list.");
    platform::World& world = gameObject().GetWorld();
    const People::Stats stat = Rooms::GetRoomStat(room->roomId);
    for (const auto& occupant : room->people()) {
        ThisHuman* human = occupant ? occupant->GetComponent<ThisHuman>() : nullptr;
        if (!human) continue;
        auto* row = world.Instantiate(cardPrefab, &content->transform()).GetComponent<ThisPanelHoboSchool>();
        if (!row) throw std::runtime_error("The school row template \"" + cardPrefab + "\" makes no row.");
        // Unset, it is the main scene's one, published once the scene is made.
        row->managerTokens = managerTokens ? managerTokens.Get() : Static_Managers::ManagerTokens();
        row->stat = stat;
        row->lastTokens = ThisButtonAdd::INIT_LAST_TOKENS;
        row->human = human;
        row->SetUp();
    }
    if (textName) textName->SetText(room->gameObject().name);
    if (textCount) textCount->SetText(std::to_string(room->people().size()) + "/" + std::to_string(room->humansCap));
}

void ThisPanelSchool::PanelDestroyAllData() {
    if (content) PanelRows::Clear(*content);
}

void ThisPanelSchool::ButtonDestroySchoolShow() {
    const ThisRoom* room = SelectedRoom();
    const bool show = room && room->people().empty() && managerHumans && !managerHumans->AnyHumanAtRoomPavement(*room) &&
                      managerBuilding &&
                      managerBuilding->IsRoomAvailableForDestroy(room->minMapIndex, room->maxMapIndex);
    if (buttonDestroy) buttonDestroy->gameObject().SetActive(show);
}

void ThisPanelSchool::ButtonL() {
    if (swipeHandler) swipeHandler->ScrollToPreviousElement();
}

void ThisPanelSchool::ButtonR() {
    if (swipeHandler) swipeHandler->ScrollToNextElement();
}

void ThisPanelSchool::Destroy() {
    ManagerUI* ui = managerUI.Get();
    if (!ui || !SelectedRoom()) return;
    platform::Ref<platform::GameObject> room = ui->selectedRoom;
    if (managerCamera) managerCamera->ChangeToMainCM();
    ThisPanelDestroyBuilding* popup = panelDestroyBuilding.Get();
    if (!popup) return;
    popup->ShowForRoomDestroy(*room);
}
