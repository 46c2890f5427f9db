#pragma once

#include <memory>
#include <vector>

#include "combat/FighterStats.h"

class ThisRoom;

// An attack source: the animal and police schedulers. It starts attacks and resumes a fight
// off-screen after a load.
class IAttackSimulator {
public:
    virtual ~IAttackSimulator() = default;
    // Nothing while the shelter is already attacked or no room can be attacked; a saved enemy of
    // a kind this source does not send is left out with a log line.
    virtual void SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) = 0;
    // Starts an attack now if one can start; true when the shelter is then under attack.
    virtual bool FireAttackEvent() = 0;
    virtual ThisRoom* GetRoomToAttack() = 0;
};
