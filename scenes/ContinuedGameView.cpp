#include "scenes/ContinuedGameView.h"

#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "shelter/ThisRoom.h"

void ContinuedGameView::OnMessage(std::string_view message) {
    // Sent once the save is loaded and its world rebuilt.
    if (message == "LoadDone") loaded = true;
}

void ContinuedGameView::OnFrame() {
    // The save is read on the scene's first frame; its rebuilt rooms count as built from the next.
    if (++frames < 2) return;
    if (loaded && camera) {
        // The entrance and the rooms of the grid; the metro stands apart, down the street.
        std::vector<platform::GameObject*> rooms;
        for (ThisRoom* room : ThisRoom::AllRooms)
            if (room->roomId != Rooms::Room::metro) rooms.push_back(&room->gameObject());
        camera->LookAlongTo(ManagerCamera::AreaOf(rooms));
    }
    SetEnabled(false);
}
