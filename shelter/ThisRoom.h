#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shelter/Rooms.h"

// The room component on every room object: what the room is and who is in it.
class ThisRoom : public platform::Component {
public:
    Rooms::Room roomId = Rooms::Room::none;
    std::vector<platform::Ref<platform::GameObject>> people;  // the occupants, in arrival order
    int humansCap = 2;                                        // 2 per size unit

    // The width in grid units, 1 to 3. Writing it sets the capacity; any other value is stored
    // and then refused.
    int size() const { return _size; }
    void size(int value);

private:
    int _size = 1;
};
