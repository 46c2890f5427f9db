#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The marker on the object that follows the finger while a hobo is dragged. Wherever it is
// moved it notes the assignable room under it, as a trigger volume would report it.
class ThisGhost : public platform::Component {
public:
    platform::Ref<platform::GameObject> human;  // the dragged hobo
    platform::Ref<platform::GameObject> room;   // the room under the ghost, or empty

    // Takes the room under the ghost now; the exit door sets itself through its trigger volume.
    void FindRoom();
};
