#pragma once

#include <memory>
#include <vector>

#include "combat/FighterStats.h"

namespace platform {
class GameObject;
}

// Resumes a fight off-screen, as the animal and police attack managers do after a load.
class IAttackSimulator {
public:
    virtual ~IAttackSimulator() = default;
    // Nothing while the shelter is already attacked or no room can be attacked.
    virtual void SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) = 0;
    virtual platform::GameObject* GetRoomToAttack() = 0;
};
