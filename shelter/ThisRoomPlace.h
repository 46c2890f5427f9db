#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The work places of a room and who holds each; the room hands them out in array order.
class ThisRoomPlace final : public platform::Component {
public:
    struct RoomPlace {
        platform::Ref<platform::GameObject> human;  // the hobo holding the place, or empty
        platform::Ref<platform::GameObject> place;  // the place object, with its ThisPosition
    };

    std::vector<RoomPlace> roomPlaces;  // editor-set; at least the room's capacity

    // The first place the hobo holds; nullptr when he holds none.
    RoomPlace* FindPlaceOf(const platform::GameObject& human);
    // The first place without a hobo (a hobo that is gone leaves his place free); nullptr when full.
    RoomPlace* FirstFreePlace();
};
