/*
 * Turns the free-space placeholders of the building grid into tap targets and passes a finished
 * tap to build mode with the cells it covers. The pressed flag carries the tap: set on touch down,
 * cleared by a moving finger, read on release.
 */
#include "shelter/ThisBuildPlace.h"

#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerBuilding.h"

void ThisBuildPlace::MakeTappable(ManagerBuilding& building) {
    for (const auto* list : {&building.allRoomsFreeSpace, &building.allLiftsFreeSpace})
        for (const auto& placeholder : *list) {
            // The component doubles as the mark of a finished placeholder, so a repeated call
            // neither adds a second one nor lists its cells twice.
            if (!placeholder || placeholder->GetComponent<ThisBuildPlace>()) continue;
            auto& place = placeholder->AddComponent<ThisBuildPlace>();
            placeholder->tag = "Room";
            // The two lists run in parallel: a placeholder on cells (3,1) and (4,1) gets x = 3, 4
            // and y = 1, 1.
            for (int cx = 0; cx < building.mapSizeX; ++cx)
                for (int cy = 0; cy < building.mapSizeY; ++cy)
                    if (building.Cell(cx, cy).room.Get() == placeholder.Get()) {
                        place.x.push_back(cx);
                        place.y.push_back(cy);
                    }
        }
}

void ThisBuildPlace::OnMouseDownManual() { pressed = true; }

void ThisBuildPlace::OnMouseDragManual() {
    // A finger that moves pans the camera; only a tap builds.
    if (platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Moved)
        pressed = false;
}

void ThisBuildPlace::OnMouseUpManual() {
    if (!pressed) return;
    pressed = false;
    if (auto* buildMode = Static_Managers::ManagerBuildMode()) buildMode->BuildHere(x, y, &gameObject());
}
