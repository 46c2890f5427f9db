#pragma once

#include "framework/hud/ThisPanelBottomBar.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerUI;
class ThisRoom;
namespace platform {
class GameObject;
}

// What the room panel and the school panel share: a view that stands in the bottom bar's place
// while shown, about the room the hub has selected.
class RoomBottomPanel : public platform::Component {
public:
    // What shows and hides; the component's own object stays active so the rooms can find it.
    platform::Ref<platform::GameObject> view;
    platform::Ref<ManagerUI> managerUI;
    bool m_isClosing = false;

    bool IsShown() const;

protected:
    explicit RoomBottomPanel(ThisPanelBottomBar::Source source) : source(source) {}

    ThisRoom* SelectedRoom() const;
    // The view comes up and the bottom bar steps aside for it.
    void ShowInPlaceOfBar();
    // The view goes and the bottom bar comes back.
    void HideAndGiveBarBack();
    void HideView();

private:
    ThisPanelBottomBar::Source source;
};
