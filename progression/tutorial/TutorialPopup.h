#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"

// A popup of the tutorial's steps, filled from a row of its own table. A popup that
// holds the camera still takes the popup lock when it opens and gives it back when it
// closes; closing a popup that is not open does nothing.
class TutorialPopup : public platform::Component {
public:
    // Raised when the open popup closes, by the step ending or by its own close control.
    platform::Hook<> OnPopupCompleted;

    // Fills the popup from the row id of its table and shows it; false when there is no
    // such row (the popup stays hidden).
    bool PanelOpen(const std::string& id);
    void PanelClose();
    bool IsOpen() const { return open; }
    // The dimmer behind the popup, where it has one.
    virtual void ShowBlend(bool) {}

    // Whether the popup holds the camera while open.
    bool locksCamera = true;

protected:
    // Lays out the row and shows the panel; false when the table has no such row.
    virtual bool Fill(const std::string& id) = 0;
    virtual void Hide() = 0;

private:
    bool open = false;
};
