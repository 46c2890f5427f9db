#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/FighterStats.h"
#include "combat/IAttackSimulator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RoomCombatController;

// The one attack manager: survives scene loads and removes a second copy of itself.
class ShelterAttackManager : public platform::Component {
public:
    static ShelterAttackManager* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    // The live stats of the enemies of the current attack (saved with the game).
    std::vector<std::shared_ptr<FighterStats>> FighterStatsList;
    platform::Ref<RoomCombatController> CurrentRoomCombatController;
    std::map<EnemyType, IAttackSimulator*> EnemyAttackSimulators;
    bool IsShelterAttacked = false;

private:
    static inline ShelterAttackManager* instance = nullptr;
};
