/*
 * Shows the selected room's facts in a row of tabs and lets the player speed up, upgrade or tear
 * down that room. Selecting a room opens the panel, DataSetUp clears the row and builds it anew by
 * the room's purpose, and DataUpdate then rewrites just the live time text and speed-up label on
 * the income manager's tick. Both share reloadTabTime and buttonAdd, which are set only when a
 * production room has a batch to time, so their users check them first. A sped-up or collected
 * batch leads back to DataSetUp while the panel is shown.
 */
#include "shelter/ThisPanelRoom.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/SettingsView.h"
#include "framework/widgets/PanelRows.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelRoomUpgradeButton.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomWarehouse.h"

namespace {

std::shared_ptr<const platform::Sprite> Icon(const std::string& path) { return platform::SpriteLibrary::Get().Find(path); }

std::shared_ptr<const platform::Sprite> KindIcon(Rooms::Room kind) {
    const auto path = Rooms::GetImageFromRoom(kind);
    return path ? Icon(*path) : nullptr;
}

platform::ui::Text* TabText(platform::GameObject& tab) {
    platform::Transform* text = tab.transform().Find("Text");
    return text ? text->gameObject().GetComponent<platform::ui::Text>() : nullptr;
}

// Takes the production time divided by 60, while ButtonSpeedUpSetTimeText works with the undivided
// value; keep the two units apart.
std::string WaitingText(const ThisRoomProduction& production) {
    return Conversion::GetWaitingTimeText(production.completePrecent(), production.GetProductionTime() / 60);
}

}  // namespace

void ThisPanelRoom::OnCreate() {
    Static_Panels::s_panelRoom = this;
    if (buttonDestroy) destroyClick = buttonDestroy->onClick.Subscribe([this] { Destroy(); });
    roomSelected = ThisRoom::RoomSelected.Subscribe(
        [this](ThisRoom& room, bool selected) { OnRoomSelected(room, selected); });
    picked = ThisHuman::Picked.Subscribe([this](ThisHuman&, bool tapped) {
        if (tapped) PanelClose();
    });
    // A finished batch takes the time and the speed-up away, so the panel closes instead of
    // showing a stale row.
    batchReady = ThisRoomProduction::SelectedRoomBatchReady.Subscribe([this](ThisRoomProduction&) { PanelClose(); });
    // Once the collect sign is gone WillRoomHaveNewData can turn true again, so the row is rebuilt
    // to bring back the timer and the speed-up button.
    collected = ThisRoomMaterial::Collected.Subscribe([this](ThisRoomMaterial&) {
        if (IsShown()) DataSetUp();
    });
}

void ThisPanelRoom::OnRoomSelected(const ThisRoom& room, bool selected) {
    if (!selected || room.IsPassage()) return PanelClose();
    // Such rooms neither open the panel nor close it: it stays as it was.
    if (!room.electricity() || room.HasFire() || Rooms::GetRoomPurpose(room.roomId) == Rooms::Purpose::school) return;
    // The school gives the bottom bar back as it closes; closed first, the room panel hides it again.
    if (ThisPanelSchool* school = Static_Panels::s_panelSchool.Get(); school && school->IsShown()) school->PanelClose();
    PanelOpen();
}

void ThisPanelRoom::OnFirstFrame() {
    // The managers are looked up here and not in OnCreate because they are published only once the
    // scene is made.
    if (ManagerIncome* income = Static_Managers::ManagerIncome())
        refresh = income->openPanelsUpdate.Subscribe([this] {
            if (IsShown() && SelectedRoom()) DataUpdate();
        });
    if (ManagerTokens* tokens = Payments())
        spedUp = tokens->roomProductionSpedUp.Subscribe([this] {
            if (IsShown()) DataSetUp();
        });
}

void ThisPanelRoom::OnFrame() {
    // Escape is left alone during a tutorial, so the player cannot close a panel the tutorial may
    // be pointing at.
    if (!IsShown() || !platform::Input::GetKeyDown(platform::Key::Escape) || !ManagerTutorial::NoTutorialRunning())
        return;
    SettingsView::SetEscapePressedThisFrame();
    PanelClose();
}

ManagerTokens* ThisPanelRoom::Payments() const {
    // Unset, it is the main scene's one, published once the scene is made.
    return managerTokens ? managerTokens.Get() : Static_Managers::ManagerTokens();
}

// The count is read from the income manager, though payment goes through Payments(). Without an
// income manager it is 0, which puts the speed-up button on its no-token path.
int ThisPanelRoom::Tokens() const {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    return income ? income->currentTokens() : 0;
}

void ThisPanelRoom::PanelOpen() {
    if (!SelectedRoom()) return;
    ShowInPlaceOfBar();
    DataSetUp();
    RoomDestroyShowButton();
}

void ThisPanelRoom::PanelClose() { HideAndGiveBarBack(); }

void ThisPanelRoom::PanelCloseAction() { HideView(); }

// True makes DataSetUp return before it clears or builds anything.
bool ThisPanelRoom::SkipSetUpData() const {
    const ThisRoom* room = SelectedRoom();
    return !room || room->roomId == Rooms::Room::transport_0;
}

bool ThisPanelRoom::IsPartyInRoom(const ThisRoom& room) {
    const auto* bedroom = room.gameObject().GetComponent<ThisRoomBedroom>();
    return bedroom && !bedroom->peopleOnParty.empty();
}

bool ThisPanelRoom::WillRoomHaveNewData(const ThisRoom& room) {
    if (room.people().empty()) return false;
    const auto* production = room.gameObject().GetComponent<ThisRoomProduction>();
    // A missing link anywhere in this chain leaves collect null, which counts as no batch waiting,
    // so an occupied room without a production component also gives true. Callers therefore check
    // for the component themselves.
    const ThisRoomMaterial* material = production ? production->panelMaterial.Get() : nullptr;
    const platform::GameObject* collect = material ? material->GetPanelMaterialOnOff() : nullptr;
    return !collect || !collect->IsActiveSelf();
}

// The references and click subscriptions are dropped together with the row's objects, so no
// refresh writes to a tab or button that is being removed.
void ThisPanelRoom::RoomsPanelDestroyAllData() {
    reloadTabTime = {};
    buttonAdd = {};
    speedUpClick = {};
    upgradeClick = {};
    if (infoPanel) PanelRows::Clear(*infoPanel);
}

// Needs infoPanel to be set, which DataSetUp checks before any tab is made. The returned tab lives
// until the row is next cleared, so only reloadTabTime keeps hold of its text.
platform::GameObject& ThisPanelRoom::PanelAddNewTab(const std::string& prefab,
                                                    std::shared_ptr<const platform::Sprite> icon,
                                                    const std::string& text) {
    platform::GameObject& tab = gameObject().GetWorld().Instantiate(prefab, &infoPanel->transform());
    if (tab.transform().ChildCount() > 0)
        if (auto* image = tab.transform().GetChild(0)->gameObject().GetComponent<platform::ui::Image>())
            image->sprite = std::move(icon);
    if (platform::ui::Text* label = TabText(tab)) label->SetText(text);
    return tab;
}

void ThisPanelRoom::DataSetUp() {
    if (SkipSetUpData() || !infoPanel) return;
    ThisRoom& room = *SelectedRoom();
    RoomsPanelDestroyAllData();
    if (namePanel) namePanel->SetText(room.gameObject().name);
    // Two hobos in a room for four read "2/4".
    const std::string occupancy = std::to_string(room.people().size()) + "/" + std::to_string(room.humansCap);
    switch (Rooms::GetRoomPurpose(room.roomId)) {
        case Rooms::Purpose::production:
            SetUpProductionTabs(room, occupancy);
            break;
        case Rooms::Purpose::warehouse: {
            PanelAddNewTab(tabStandard, Icon(HOBO_ICON), occupancy);
            const auto* warehouse = room.gameObject().GetComponent<ThisRoomWarehouse>();
            PanelAddNewTab(tabStandard, KindIcon(room.roomId), "+" + std::to_string(warehouse ? warehouse->cap() : 0));
            break;
        }
        case Rooms::Purpose::bedroom: {
            const auto* bedroom = room.gameObject().GetComponent<ThisRoomBedroom>();
            PanelAddNewTab(tabStandard, Icon(HOBO_ICON), "+" + std::to_string(bedroom ? bedroom->cap : 0));
            break;
        }
        case Rooms::Purpose::school:
            PanelAddNewTab(tabStandard, Icon(HOBO_ICON), occupancy);
            break;
        default:
            break;
    }
    SetUpUpgradeButton(room);
    // Lays the row out at once, after the last tab and button are in, so that it takes its new
    // size now and not at a later layout pass.
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::ui::RectTransform::Of(*infoPanel));
}

void ThisPanelRoom::SetUpProductionTabs(const ThisRoom& room, const std::string& occupancy) {
    PanelAddNewTab(tabStandard, Icon(HOBO_ICON), occupancy);
    const auto* production = room.gameObject().GetComponent<ThisRoomProduction>();
    PanelAddNewTab(tabStandard, KindIcon(room.roomId), std::to_string(production ? production->production : 0));
    // With nobody inside or a batch waiting for collection there is no time to count. The row then
    // gets no speed-up button, and reloadTabTime and buttonAdd stay empty from the clearing, so
    // refreshes pass them by.
    if (!production || !WillRoomHaveNewData(room)) {
        PanelAddNewTab(tabTime, Icon(CLOCK_ICON), NO_TIME);
        return;
    }
    reloadTabTime = TabText(PanelAddNewTab(tabTime, Icon(CLOCK_ICON), WaitingText(*production)));
    platform::GameObject& holder = gameObject().GetWorld().Instantiate(roomsPanelButton, &infoPanel->transform());
    platform::Transform* button = holder.transform().Find("Button");
    buttonAdd = button ? button->gameObject().GetComponent<ThisButtonAdd>() : nullptr;
    if (!buttonAdd) return;
    if (buttonAdd->button) speedUpClick = buttonAdd->button->onClick.Subscribe([this] { SpeedUp(); });
    // Comes last because it writes the label through buttonAdd, and may switch the button off at
    // once if nobody is working.
    DataSetUpButtonSpeedUp(room, *production);
}

void ThisPanelRoom::SetUpUpgradeButton(ThisRoom& room) {
    ManagerUpgrades* upgrades = managerUpgrades.Get();
    if (!upgrades || !upgrades->IsUpgradeAvailable(room)) return;
    platform::GameObject& copy = gameObject().GetWorld().Instantiate(roomsPanelUpgrade, &infoPanel->transform());
    // A fresh copy has a still arrow; it is set bouncing only if the upgrade can be afforded at
    // this moment, and the clock refresh does not look again.
    if (upgrades->CanAffordUpgrade(room))
        if (auto* arrow = copy.GetComponent<ThisPanelRoomUpgradeButton>()) arrow->AnimateArrow();
    // The click holds references and not raw pointers, so a room or manager gone by the time of
    // the press is noticed and nothing opens.
    platform::Ref<ThisRoom> target = &room;
    platform::Ref<ManagerUpgrades> manager = upgrades;
    if (auto* button = copy.GetComponent<platform::ui::Button>())
        upgradeClick = button->onClick.Subscribe([target, manager] {
            if (target && manager) manager->OpenUpgradePanel(*target);
        });
}

void ThisPanelRoom::ShowOnBreak() {
    if (reloadTabTime) reloadTabTime->SetText(NO_TIME);
    if (!buttonAdd) return;
    // Ends a running check along with setting the text, so the label is not left to a check still
    // in progress.
    buttonAdd->StopCheckingAndSetText("ON BREAK");
    if (buttonAdd->button) buttonAdd->button->SetInteractable(false);
}

void ThisPanelRoom::DataSetUpButtonSpeedUp(const ThisRoom& room, const ThisRoomProduction& production) {
    // People may be in the room yet none of them working, so this is a separate test from the
    // occupancy one in WillRoomHaveNewData.
    if (Rooms::WorkingPeopleCount(room) == 0) {
        ShowOnBreak();
        return;
    }
    ButtonSpeedUpSetTimeText(production);
    // Without tokens the button turns to its availability check, started after the label is set.
    if (buttonAdd && Tokens() == 0) buttonAdd->CheckAvailabilityAdd("");
}

void ThisPanelRoom::ButtonSpeedUpSetTimeText(const ThisRoomProduction& production) {
    if (!buttonAdd) return;
    // Sprite 1 goes with at least one token, sprite 0 with none.
    std::string text = "SPEED UP  <sprite=" + std::to_string(Tokens() > 0 ? 1 : 0) + ">";
    // A production time of 600 at 0.25 complete leaves 450. The suffix appears only if that is
    // strictly more than finalSpeedUpInterval.
    const float remaining = production.GetProductionTime() * (1 - production.completePrecent());
    const ManagerTokens* tokens = Payments();
    if (tokens && remaining > static_cast<float>(tokens->finalSpeedUpInterval)) text += "+ 50%";
    buttonAdd->SetButtonText(text);
}

void ThisPanelRoom::DataUpdate() {
    const ThisRoom* room = SelectedRoom();
    if (!room) return;
    if (!room->electricity() || room->HasFire()) {
        PanelClose();
        return;
    }
    if (Rooms::GetRoomPurpose(room->roomId) != Rooms::Purpose::production || !WillRoomHaveNewData(*room)) return;
    const auto* production = room->gameObject().GetComponent<ThisRoomProduction>();
    if (!production) return;
    // The button is made interactable again only by the next set-up.
    if (Rooms::WorkingPeopleCount(*room) == 0) {
        ShowOnBreak();
        return;
    }
    if (reloadTabTime) reloadTabTime->SetText(WaitingText(*production));
    // While the button runs its own check its text belongs to that check, so the refresh keeps off
    // it.
    if (buttonAdd && !buttonAdd->checking) ButtonSpeedUpSetTimeText(*production);
}

void ThisPanelRoom::SpeedUp() {
    ThisRoom* room = SelectedRoom();
    ManagerTokens* tokens = Payments();
    auto* production = room ? room->gameObject().GetComponent<ThisRoomProduction>() : nullptr;
    // Everything is tested again at the press, since the batch may have finished or the workers
    // left after the last refresh. A found production also proves that room is not null, which the
    // last test relies on.
    if (!tokens || !production || production->complete || Rooms::WorkingPeopleCount(*room) == 0) return;
    tokens->SpeedUpRoomProductionTime(*production);
}

// The room must be empty of people and party guests, with nobody at its pavement, and the building
// manager must agree to the removal. An unset building manager hides the button; an unset humans
// manager merely skips the pavement test.
void ThisPanelRoom::RoomDestroyShowButton() {
    const ThisRoom* room = SelectedRoom();
    const bool show = room && room->people().empty() && !IsPartyInRoom(*room) &&
                      !(managerHumans && managerHumans->AnyHumanAtRoomPavement(*room)) && managerBuilding &&
                      managerBuilding->IsRoomAvailableForDestroy(room->minMapIndex, room->maxMapIndex);
    if (buttonDestroy) buttonDestroy->gameObject().SetActive(show);
}

void ThisPanelRoom::Destroy() {
    ManagerUI* ui = managerUI.Get();
    if (!ui || !SelectedRoom()) return;
    // Taken before the camera leaves and the panel closes, so the popup's target does not hang on
    // what those steps do to the selection.
    platform::Ref<platform::GameObject> room = ui->selectedRoom;
    if (managerCamera) managerCamera->ChangeToMainCM();
    PanelClose();
    ThisPanelDestroyBuilding* popup = panelDestroyBuilding.Get();
    if (!popup) return;
    popup->ShowForRoomDestroy(*room);
}
