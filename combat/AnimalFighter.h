#pragma once

#include <functional>

#include "combat/Fighter.h"
#include "platform/events/Hook.h"

// An enemy of an animal attack or a police raid: it makes its kind's entrance, walks to its slot,
// takes blows with its HP bar, dies and is removed, or walks out when the attack ends.
class AnimalFighter : public Fighter {
public:
    static constexpr float MAX_EXIT_DELAY = 1.5f;
    static constexpr float SIMULATED_REMOVAL_DELAY = 2;
    // An enemy of the kind fell, in a shown or a simulated fight.
    static inline platform::Hook<FighterType> Defeated;

    void OnFirstFrame() override;

    SlotGroup OwnSlotGroup() const override { return SlotGroup::EnemyGroup; }
    SlotGroup OpponentSlotGroup() const override { return SlotGroup::AllyGroup; }
    bool IsAlive() const override { return alive; }
    void TakeDamage(float dmg) override;
    platform::Routine TakePosition() override;
    platform::Routine TakeCombatPlace() override;
    platform::Routine ChangePosition() override;
    platform::Routine TakeExitPosition(platform::Vector3 position) override;
    bool IsAlreadyOnTheGround() const { return onTheGround; }

protected:
    std::string AttackHash() const override { return "Attack"; }
    std::string DeathHash() const override { return "Death"; }
    platform::Routine Die() override;
    // The entrance is over: the enemy stands on the floor.
    void Landed() { onTheGround = true; }

private:
    // Fades the HP bar in 1 s, then calls done.
    void FadeHpBar(float to, std::function<void()> done = {});

    bool alive = true;
    bool onTheGround = false;
};
