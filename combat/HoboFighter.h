#pragma once

#include <map>

#include "combat/Fighter.h"
#include "platform/core/Ref.h"

class ThisHuman;

// The fighter on every hobo: he defends his room with his own hit points and street stat, plays
// his hits and blows by the kind of enemy, dies through the hobo record and walks back to his
// place when the fight is over.
class HoboFighter : public Fighter {
public:
    static constexpr int WORK_ID_FIGHT = 19;  // standing in his slot
    static constexpr int WORK_ID_RUN = 20;    // running to it

    void OnFirstFrame() override;

    SlotGroup OwnSlotGroup() const override { return SlotGroup::AllyGroup; }
    SlotGroup OpponentSlotGroup() const override { return SlotGroup::EnemyGroup; }
    bool IsAlive() const override { return alive; }
    // The hobo's revival makes him a fighter again.
    void IsAlive(bool value) { alive = value; }
    void TakeDamage(float dmg) override;
    platform::Routine TakePosition() override;
    platform::Routine TakeCombatPlace() override;
    platform::Routine ChangePosition() override;
    // Survivors walk back to their own place, wherever the enemies leave to.
    platform::Routine TakeExitPosition(platform::Vector3 position) override;
    // Fresh stats from the hobo: his hit points now and his street stat without items.
    void PrepareToFight() override;
    platform::Routine Attack(platform::Ref<Fighter> opponent) override;

protected:
    std::string AttackHash() const override { return "attack"; }
    std::string DeathHash() const override { return "die"; }
    float ApplyDamageAnimationPercentage() const override { return 0.4f; }

private:
    void TakeHuman();
    // The hobo's arrival test: his agent stops stoppingDistance short.
    bool Arrived(float within) const;

    platform::Ref<ThisHuman> hobo;
    std::map<EnemyType, std::string> hitAnimations;
    std::map<EnemyType, std::string> attackAnimations;
    bool alive = false;
};
