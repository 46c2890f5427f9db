/*
 * Swaps the view with the bottom bar, giving the bar the same source when it closes and when it
 * opens again.
 */
#include "shelter/RoomBottomPanel.h"

#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Panels.h"
#include "platform/core/GameObject.h"
#include "shelter/ThisRoom.h"

bool RoomBottomPanel::IsShown() const { return view && view->IsActiveSelf(); }

// Null without a hub, without a selection, or when the selected object is no room, so callers must
// check it.
ThisRoom* RoomBottomPanel::SelectedRoom() const {
    platform::GameObject* room = managerUI ? managerUI->selectedRoom.Get() : nullptr;
    return room ? room->GetComponent<ThisRoom>() : nullptr;
}

void RoomBottomPanel::ShowInPlaceOfBar() {
    if (view) view->SetActive(true);
    if (ThisPanelBottomBar* bar = Static_Panels::s_panelBottomBar.Get()) bar->PanelClose(source);
}

void RoomBottomPanel::HideAndGiveBarBack() {
    HideView();
    if (ThisPanelBottomBar* bar = Static_Panels::s_panelBottomBar.Get()) bar->PanelOpen(source);
}

// Ends a running close even when no view is set, and leaves the bottom bar as it is.
void RoomBottomPanel::HideView() {
    m_isClosing = false;
    if (view) view->SetActive(false);
}
