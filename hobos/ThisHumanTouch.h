#pragma once

#include "framework/camera/TouchReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class ManagerCamera;
class ThisHuman;

// The touch the camera forwards to a hobo, on his object beside his record. A tap does what his head
// icons offer, else opens his card; with his card open a drag makes a ghost that the ghost view
// follows and that assigns him to the room it is dropped on; with the card closed a drag pans.
class ThisHumanTouch : public platform::Component, public TouchReceiver {
public:
    // The template of the drag ghost.
    static constexpr const char* GHOST_TEMPLATE = "Humans/Ghost";

    void OnCreate() override;
    void OnMouseDownManual() override;
    void OnMouseDragManual() override;
    void OnMouseUpManual() override;

    // The touch in progress moved beyond a tap.
    bool Moved() const { return movedClick; }
    // His drag ghost, while he is dragged.
    platform::GameObject* Ghost() const { return ghost.Get(); }

private:
    void MoveGhost();
    // The ghost let go: the room or exit door under it takes him.
    void DropGhost(ManagerCamera* camera);
    // The tap: the first head icon shown wins, else his card opens.
    void Tap();

    platform::Ref<ThisHuman> human;
    bool movedClick = false;          // the touch moved beyond the tap threshold
    platform::Vector3 startTouch;     // screen point where the touch began
    platform::Ref<platform::GameObject> ghost;
};
