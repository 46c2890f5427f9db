#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "shelter/RoomBottomPanel.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerObjectHumans;
class ManagerTokens;
class ManagerUI;
class ThisPanelDestroyBuilding;
class ScrollSwipeHandler;
class ThisRoom;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

// The bottom panel of a selected school, in place of the room panel: its name and occupancy, a
// row per student, and the destroy button while the school may go. Refreshed every clock second
// while shown; a panel opened again is built anew.
class ThisPanelSchool : public RoomBottomPanel {
public:
    ThisPanelSchool() : RoomBottomPanel(ThisPanelBottomBar::Source::SCHOOL_PANEL) {}

    platform::Ref<platform::ui::Text> textName;
    platform::Ref<platform::ui::Text> textCount;
    platform::Ref<platform::ui::Button> buttonDestroy;
    std::string cardPrefab;  // the row template, carrying a ThisPanelHoboSchool
    platform::Ref<ThisPanelDestroyBuilding> panelDestroyBuilding;
    platform::Ref<ManagerTokens> managerTokens;
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerObjectHumans> managerHumans;
    platform::Ref<platform::GameObject> content;  // the rows' parent
    platform::Ref<ScrollSwipeHandler> swipeHandler;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Opens the panel for the hub's selected room.
    void PanelOpen();
    // Hides the panel at once, drops the rows and gives the bottom bar back.
    void PanelClose();
    // The clock second's refresh: hidden without power, else every row set up again.
    void PanelUpdateAllData();
    void PanelSetUpAllData();
    void PanelDestroyAllData();
    void ButtonDestroySchoolShow();
    void ButtonL();
    void ButtonR();

private:
    void Destroy();

    platform::Subscription destroyClick;
    platform::Subscription refresh;
    platform::Subscription roomSelected;
    void OnRoomSelected(const ThisRoom& room, bool selected);
};
