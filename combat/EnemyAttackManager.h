#pragma once

#include <string>
#include <vector>

#include "combat/AttackManager.h"
#include "combat/FighterStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One row of the animal attack table.
struct EnemyData {
    FighterType Type = FighterType::None;
    int WeightOfOccurence = 0;
    float Constant = 0;  // hobos per attacking animal
    std::string NotificationId;
};

// Rats and crocodiles: rolls on frame time with a chance that grows by an increase after every
// failed roll, draws the kind by weight among the kinds the population has unlocked, sends
// ceil(hobos / the kind's constant) of them with their nest at the lowest room with defenders.
class EnemyAttackManager : public AttackManager {
public:
    // Editor-set.
    const ContentDataTable* animalAttackData = nullptr;
    platform::Ref<platform::GameObject> town;  // where survivors leave to

    // The table in table order. Fails naming the table, row and column on an id that is no rat or
    // crocodile kind, a weight below 0, a constant not above 0, an empty notification or a
    // repeated kind.
    static std::vector<EnemyData> MapEnemyData(const ContentDataTable& table);
    // ceil(hobos / constant), at least 1.
    static int CalculateCombatUnits(int hobos, float constant);

    float CurrentChance() const { return _currentEnemyAttackChance; }
    const std::vector<EnemyData>& Rows() const { return _enemyData; }

    bool FireAttackEvent() override;
    void SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) override;
    ThisRoom* GetRoomToAttack() override;
    bool RollWins(int roll) const override { return _currentEnemyAttackChance > static_cast<float>(roll); }
    void Restart() override;

protected:
    void MapEnemyAttackData() override;
    bool CanBeAttacked() const override;
    void AfterFailedRoll() override { _currentEnemyAttackChance += attackData.ChanceIncreaser; }

private:
    // The unlocked kinds with their weights, in table order; counted now.
    std::vector<std::pair<FighterType, int>> EnemyTypeWithWeights() const;
    const EnemyData* RowOf(FighterType type) const;

    std::vector<EnemyData> _enemyData;
    EnemyData _randomEnemy;
    float _currentEnemyAttackChance = 0;
};
