#pragma once

#include <vector>

#include "combat/Fighter.h"
#include "combat/RoomCombatController.h"
#include "shelter/ThisRoom.h"

// The living enemies the room's fight holds now.
inline std::vector<Fighter*> EnemiesIn(const ThisRoom& room) {
    std::vector<Fighter*> out;
    for (const auto& e : room.roomCombatController->GetAliveEnemiesFromCurrentRoom())
        out.push_back(e->GetComponent<Fighter>());
    return out;
}
