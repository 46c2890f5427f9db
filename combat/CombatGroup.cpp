/*
 * Collects the slots below this object once, at creation, and answers who stands in them by
 * scanning in that order, so the first match wins.
 */
#include "combat/CombatGroup.h"

#include "combat/CombatSlot.h"
#include "combat/Fighter.h"
#include "platform/core/GameObject.h"

void CombatGroup::OnCreate() { combatSlots = gameObject().GetComponentsInChildren<CombatSlot>(); }

std::vector<Fighter*> CombatGroup::Fighters() const {
    std::vector<Fighter*> out;
    for (const CombatSlot* slot : combatSlots)
        if (slot->IsOccupied()) out.push_back(slot->FighterInSlot.Get());
    return out;
}

Fighter* CombatGroup::FirstFighter() const {
    for (const CombatSlot* slot : combatSlots)
        if (slot->IsOccupied()) return slot->FighterInSlot.Get();
    return nullptr;
}

// Unlike FirstFighter, this passes over a fighter that still fills its slot but no longer fights.
Fighter* CombatGroup::FirstFighting() const {
    for (const CombatSlot* slot : combatSlots)
        if (Fighter::Fights(slot->FighterInSlot.Get())) return slot->FighterInSlot.Get();
    return nullptr;
}
