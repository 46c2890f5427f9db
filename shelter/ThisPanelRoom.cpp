#include "shelter/ThisPanelRoom.h"

#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/settings/SettingsView.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoom.h"

namespace {

std::string Whole(float amount) { return std::to_string(static_cast<long long>(std::lround(amount))); }

std::string Icon(const std::string& resource) { return "<sprite name=\"" + resource + "\">"; }

// "UPGRADE  <can> 300  <scrap> 40": the price in whole units, each after its icon, and the tokens
// that stand in for what is missing.
std::string UpgradeCaption(const ManagerResource::Price& price, const ManagerResource& resources) {
    std::string caption = "UPGRADE";
    for (const auto& [resource, amount] : price) caption += "  " + Icon(resource) + " " + Whole(amount);
    if (const float tokens = resources.ShortfallInTokens(price).value_or(0); tokens > 0)
        caption += "  + " + Icon("token") + " " + Whole(tokens);
    return caption;
}

void Show(platform::ui::Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

void ThisPanelRoom::OnCreate() {
    instance = this;
    if (buttonUpgrade) upgradeClick = buttonUpgrade->onClick.Subscribe([this] { Upgrade(); });
    if (buttonDestroy) destroyClick = buttonDestroy->onClick.Subscribe([this] { Destroy(); });
    roomSelected = ThisRoom::RoomSelected.Subscribe(
        [this](ThisRoom& room, bool selected) { OnRoomSelected(room, selected); });
}

void ThisPanelRoom::OnRoomSelected(const ThisRoom& room, bool selected) {
    if (!selected || room.IsPassage()) return PanelClose();
    if (!room.electricity() || Rooms::GetRoomPurpose(room.roomId) == Rooms::Purpose::school) return;
    // The school gives the bottom bar back as it closes; closed first, the room panel hides it again.
    if (ThisPanelSchool* school = ThisPanelSchool::Instance(); school && school->IsShown()) school->PanelClose();
    PanelOpen();
}

void ThisPanelRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ThisPanelRoom::OnFrame() {
    if (!IsShown() || !platform::Input::GetKeyDown(platform::Key::Escape) || !ManagerTutorial::NoTutorialRunning())
        return;
    SettingsView::SetEscapePressedThisFrame();
    PanelClose();
}

bool ThisPanelRoom::IsShown() const { return view && view->IsActiveSelf(); }

ThisRoom* ThisPanelRoom::SelectedRoom() const {
    platform::GameObject* room = managerUI ? managerUI->selectedRoom.Get() : nullptr;
    return room ? room->GetComponent<ThisRoom>() : nullptr;
}

void ThisPanelRoom::PanelOpen() {
    if (!SelectedRoom()) return;
    if (view) view->SetActive(true);
    DataSetUp();
    RoomDestroyShowButton();
    if (ThisPanelBottomBar* bar = ThisPanelBottomBar::GetInstance())
        bar->PanelClose(ThisPanelBottomBar::Source::ROOM_PANEL);
}

void ThisPanelRoom::PanelClose() {
    PanelCloseAction();
    if (ThisPanelBottomBar* bar = ThisPanelBottomBar::GetInstance())
        bar->PanelOpen(ThisPanelBottomBar::Source::ROOM_PANEL);
}

void ThisPanelRoom::PanelCloseAction() {
    m_isClosing = false;
    if (view) view->SetActive(false);
}

void ThisPanelRoom::DataSetUp() {
    ThisRoom* room = SelectedRoom();
    if (!room || room->roomId == Rooms::Room::transport_0) return;
    if (namePanel) namePanel->SetText(room->gameObject().name);
    if (levelText) levelText->SetText("LEVEL " + std::to_string(room->lvl()));
    if (occupantsText)
        occupantsText->SetText("HOBOS " + std::to_string(room->people.size()) + "/" + std::to_string(room->humansCap));
    const ManagerUpgrades* upgrades = ManagerUpgrades::GetInstance();
    const ManagerResource* resources = ManagerResource::Instance();
    const bool upgradable = upgrades && resources && upgrades->IsUpgradeAvailable(*room);
    Show(buttonUpgrade.Get(), upgradable);
    if (!upgradable) return;
    const ManagerResource::Price price = upgrades->GetUpgradePrice(*room);
    if (upgradeText) upgradeText->SetText(UpgradeCaption(price, *resources));
    if (buttonUpgrade) buttonUpgrade->SetInteractable(resources->CanPay(price, true));
}

std::string ThisPanelRoom::UpgradeRefusal() const {
    const ThisRoom* room = SelectedRoom();
    const ManagerUpgrades* upgrades = ManagerUpgrades::GetInstance();
    const ManagerResource* resources = ManagerResource::Instance();
    if (!room || !upgrades || !resources) return "";
    std::string missing;
    for (const auto& [resource, amount] : upgrades->GetUpgradePrice(*room))
        if (const float lacking = amount - resources->Get(resource); lacking > 0)
            missing += (missing.empty() ? "" : ", ") + Whole(std::ceil(lacking)) + " " + Icon(resource);
    if (missing.empty()) return "Too few " + Icon("token") + " for this upgrade";
    return "Missing " + missing + ", and too few " + Icon("token") + " to make up for it";
}

void ThisPanelRoom::RoomDestroyShowButton() {
    const ThisRoom* room = SelectedRoom();
    Show(buttonDestroy.Get(), room && room->people.empty() && managerBuilding &&
                                  managerBuilding->IsRoomAvailableForDestroy(room->minMapIndex, room->maxMapIndex));
}

void ThisPanelRoom::Upgrade() {
    ThisRoom* room = SelectedRoom();
    ManagerUpgrades* upgrades = ManagerUpgrades::GetInstance();
    if (!room || !upgrades) return;
    ThisRoom* upgraded = upgrades->PayAndUpgrade(*room);
    if (!upgraded) return;
    managerUI->selectedRoom = &upgraded->gameObject();
    // The old room object goes at the end of the frame; the view moves to the one that replaced it.
    if (managerCamera)
        managerCamera->ChangeToObjectCM(&upgraded->gameObject(), true);
    else
        PanelOpen();
}

void ThisPanelRoom::Destroy() {
    ManagerUI* ui = managerUI.Get();
    if (!ui || !SelectedRoom()) return;
    platform::Ref<platform::GameObject> room = ui->selectedRoom;
    if (managerCamera) managerCamera->ChangeToMainCM();
    PanelClose();
    ThisPanelDestroyBuilding* popup = panelDestroyBuilding.Get();
    if (!popup) return;
    popup->ShowForRoomDestroy(*room);
}
