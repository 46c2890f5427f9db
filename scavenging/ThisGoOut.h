#pragma once

#include "framework/camera/TouchReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"

class ThisHuman;
namespace platform {
class TriggerVolume;
}

// The exit door at street level. A tap asks for the scavengers popup; while a hobo is being
// assigned it lights green when he may go out and red when not, and a tap on it or the drop of
// the dragged hobo on it puts him on the first free slot of the scavengers' group.
class ThisGoOut : public platform::Component, public TouchReceiver {
public:
    // The scavengers popup is asked to open on the slot's card (-1: on the card it would show).
    static inline platform::Hook<int> PopupAsked;

    // Editor-set.
    platform::Ref<platform::GameObject> selected;  // the highlight, with its ThisRoomSelect
    platform::Ref<platform::TriggerVolume> trigger;  // reports the drag ghost entering the door

    bool movedClick = false;
    platform::Vector3 startTouch;
    bool available = false;  // the verdict of the last highlight

    void OnCreate() override;

    void OnMouseDownManual() override;
    void OnMouseDragManual() override;
    void OnMouseUpManual() override;
    // The highlight for the hobo being assigned (the selected one when none is named).
    void HumanAssignShow(const ThisHuman* human = nullptr);
    void HumanAssignHide();
    // The dragged hobo was dropped on the door.
    void OnTriggerExitManual();

private:
    ThisHuman* SelectedHuman() const;
    // The verdict for the selected hobo, afresh.
    bool Verdict(const ThisHuman* human) const;
    // Puts the selected hobo on the first free slot and asks for the popup; false when he may not go.
    bool SendSelected();

    platform::Subscription entered;
    platform::Subscription left;
};
