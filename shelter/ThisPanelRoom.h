#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/render/Sprite.h"
#include "shelter/RoomBottomPanel.h"
#include "shelter/Rooms.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerObjectHumans;
class ManagerTokens;
class ManagerUI;
class ManagerUpgrades;
class ThisButtonAdd;
class ThisPanelDestroyBuilding;
class ThisRoom;
class ThisRoomProduction;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

// The info panel at the bottom for the selected room: a row of tabs by what the room is for (its
// hobos, batch and time left, or the places it adds), the batch's speed-up for a token or a video,
// the upgrade button that opens the upgrade popup, and the destroy button while the room may go.
// Refreshed every clock second while shown; it closes when its room loses power.
class ThisPanelRoom : public RoomBottomPanel {
public:
    ThisPanelRoom() : RoomBottomPanel(ThisPanelBottomBar::Source::ROOM_PANEL) {}

    static constexpr const char* HOBO_ICON = "Graphics/Icons_Square/hobo";
    static constexpr const char* CLOCK_ICON = "Graphics/Icons_Square/clock";
    static constexpr const char* NO_TIME = "---";

    // Tab templates: child 0 holds an image, a child named "Text" the tab's text.
    std::string tabStandard, tabTime;
    platform::Ref<platform::ui::Button> buttonDestroy;
    platform::Ref<platform::ui::Text> namePanel;
    platform::Ref<platform::GameObject> infoPanel;  // the tabs' and buttons' row
    std::string roomsPanelButton;   // the speed-up button: its child "Button" carries a ThisButtonAdd
    std::string roomsPanelUpgrade;  // the upgrade button, carrying a ThisPanelRoomUpgradeButton
    platform::Ref<platform::ui::Text> reloadTabTime;  // the live time tab's text, if any
    platform::Ref<ThisButtonAdd> buttonAdd;           // the live speed-up button, if any
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerTokens> managerTokens;  // unset: the scene's own
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<ManagerUpgrades> managerUpgrades;
    platform::Ref<ManagerObjectHumans> managerHumans;
    platform::Ref<ThisPanelDestroyBuilding> panelDestroyBuilding;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Opens the panel for the hub's selected room.
    void PanelOpen();
    // Hides the panel and gives the bottom bar back.
    void PanelClose();
    // Hides the panel only.
    void PanelCloseAction();
    // Builds the tabs and buttons for the selected room anew.
    void DataSetUp();
    // The clock second's refresh: closes without power, else the time and the speed-up label.
    void DataUpdate();
    void RoomDestroyShowButton();
    static bool IsPartyInRoom(const ThisRoom& room);
    // Occupied, and no finished batch waits for collection.
    static bool WillRoomHaveNewData(const ThisRoom& room);
    bool SkipSetUpData() const;
    void RoomsPanelDestroyAllData();
    platform::GameObject& PanelAddNewTab(const std::string& prefab, std::shared_ptr<const platform::Sprite> icon,
                                         const std::string& text);
    // "SPEED UP  <sprite=1>", ending in "+ 50%" while a speed-up halves what remains.
    void ButtonSpeedUpSetTimeText(const ThisRoomProduction& production);
    void DataSetUpButtonSpeedUp(const ThisRoom& room, const ThisRoomProduction& production);
    // The destroy button's click: leaves the room view and asks through the destroy popup.
    void Destroy();

private:
    ManagerTokens* Payments() const;
    int Tokens() const;
    void SetUpProductionTabs(const ThisRoom& room, const std::string& occupancy);
    void SetUpUpgradeButton(ThisRoom& room);
    void ShowOnBreak();
    // The speed-up button's click: pays only while the batch still runs and someone works.
    void SpeedUp();

    platform::Subscription destroyClick;
    platform::Subscription speedUpClick;
    platform::Subscription upgradeClick;
    platform::Subscription refresh;
    platform::Subscription spedUp;
    platform::Subscription roomSelected;
    platform::Subscription picked;
    platform::Subscription batchReady;
    platform::Subscription collected;
    void OnRoomSelected(const ThisRoom& room, bool selected);
};
