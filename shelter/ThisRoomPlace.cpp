/*
 * Both searches scan the vector from the front and return a pointer into it, so the caller can
 * change the place through it until roomPlaces is resized.
 */
#include "shelter/ThisRoomPlace.h"

#include <algorithm>

ThisRoomPlace::RoomPlace* ThisRoomPlace::FindPlaceOf(const platform::GameObject& human) {
    const auto found = std::ranges::find_if(roomPlaces, [&](const RoomPlace& p) { return p.human.Get() == &human; });
    return found == roomPlaces.end() ? nullptr : &*found;
}

ThisRoomPlace::RoomPlace* ThisRoomPlace::FirstFreePlace() {
    const auto found = std::ranges::find_if(roomPlaces, [](const RoomPlace& p) { return !p.human; });
    return found == roomPlaces.end() ? nullptr : &*found;
}
