#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerUI;
class ThisPanelDestroyBuilding;
class ThisRoom;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

// The info panel at the bottom for the selected room: its name, level and occupants, the upgrade
// with its price, and the destroy button that hands over to the destroy popup.
class ThisPanelRoom : public platform::Component {
public:
    static ThisPanelRoom* Instance() { return instance; }

    // What shows and hides; the component's own object stays active so the rooms can find it.
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::ui::Text> namePanel;
    platform::Ref<platform::ui::Text> levelText;
    platform::Ref<platform::ui::Text> occupantsText;
    platform::Ref<platform::ui::Button> buttonUpgrade;
    platform::Ref<platform::ui::Text> upgradeText;
    platform::Ref<platform::ui::Button> buttonDestroy;
    platform::Ref<ManagerUI> managerUI;
    platform::Ref<ThisPanelDestroyBuilding> panelDestroyBuilding;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerBuilding> managerBuilding;
    bool m_isClosing = false;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    bool IsShown() const;
    // Opens the panel for the hub's selected room.
    void PanelOpen();
    // Hides the panel and gives the bottom bar back.
    void PanelClose();
    // Hides the panel only.
    void PanelCloseAction();
    // Fills the panel; the upgrade is interactable only while its price can be paid.
    void DataSetUp();
    // Why the upgrade cannot be paid now, for a tap on it.
    std::string UpgradeRefusal() const;
    void RoomDestroyShowButton();
    // The upgrade button's click: pays and rebuilds the room a level up, then shows the new room.
    void Upgrade();
    // The destroy button's click: leaves the room view and asks through the destroy popup.
    void Destroy();

private:
    ThisRoom* SelectedRoom() const;

    platform::Subscription upgradeClick;
    platform::Subscription destroyClick;
    platform::Subscription roomSelected;
    void OnRoomSelected(const ThisRoom& room, bool selected);
    static inline ThisPanelRoom* instance = nullptr;
};
