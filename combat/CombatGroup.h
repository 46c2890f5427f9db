#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CombatSlot;
class Fighter;

// One side of a combat place: its standing slots, in scene order.
class CombatGroup final : public platform::Component {
public:
    void OnCreate() override;

    const std::vector<CombatSlot*>& CombatSlots() const { return combatSlots; }
    // The fighters in the occupied slots, in slot order.
    std::vector<Fighter*> Fighters() const;
    // The first occupied slot's fighter; nullptr when every slot is empty.
    Fighter* FirstFighter() const;
    // The first occupied slot whose fighter still fights.
    Fighter* FirstFighting() const;

private:
    std::vector<CombatSlot*> combatSlots;
};
