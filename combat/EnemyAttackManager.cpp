/*
 * Schedules animal attacks on the shelter from the rows of a content table. MapEnemyAttackData
 * loads the settings, the rows and the starting chance, and the rolls and attacks then work on
 * that state. EnemyTypeWithWeights filters the rows by population; both the check before a roll
 * and the draw in FireAttackEvent go through it, so they apply the same unlock rule. A new attack
 * and a resumed one both need a free room first, then fill the event data and hand it to Send.
 */
#include "combat/EnemyAttackManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "combat/AttackGameEvent.h"
#include "combat/FighterTypeNames.h"
#include "combat/ShelterAttackManager.h"
#include "combat/WeightedRandomKey.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "platform/core/Log.h"
#include "shelter/ThisRoom.h"

std::vector<EnemyData> EnemyAttackManager::MapEnemyData(const ContentDataTable& table) {
    std::vector<EnemyData> rows;
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const ContentRow& row = table.data[i];
        EnemyData d;
        if (!ParseFighterType(row["id"].ToText(), d.Type) || !IsAnimalKind(d.Type))
            table.FailCell(i, "id", "names no rat or crocodile kind.");
        // The negated test also rejects a NaN weight, since every comparison with NaN is false.
        // The cast cuts fractions off: 2.9 becomes 2 and 0.5 becomes 0, and a kind of weight 0
        // does not count in CanBeAttacked.
        const double weight = row["WeightOfOccurence"].ToDouble();
        if (!(weight >= 0 && weight <= 1e6)) table.FailCell(i, "WeightOfOccurence", "must be from 0 to 1000000.");
        d.WeightOfOccurence = static_cast<int>(weight);
        d.Constant = row["EnemyConstant"].ToFloat();
        // Hobos per animal: 0 would send endless animals.
        if (!(d.Constant > 0) || !std::isfinite(d.Constant)) table.FailCell(i, "EnemyConstant", "must be above 0.");
        d.NotificationId = row["NotificationId"].ToText();
        if (d.NotificationId.empty()) table.FailCell(i, "NotificationId", "must not be empty.");
        // RowOf returns the first match, so a second row of the same kind could never be reached.
        for (const EnemyData& earlier : rows)
            if (earlier.Type == d.Type) table.FailCell(i, "id", "repeats an earlier row.");
        rows.push_back(d);
    }
    if (rows.empty()) throw std::runtime_error("Content table \"" + table.name + "\" has no rows.");
    return rows;
}

// With 7 hobos and a constant of 3 the quotient 2.33 rounds up to 3 animals. No hobos still gives
// 1. The cap comes before the cast because converting a double beyond the int range is undefined;
// a tiny constant can reach it.
int EnemyAttackManager::CalculateCombatUnits(int hobos, float constant) {
    const double units = std::ceil(static_cast<double>(hobos) / constant);
    if (!(units >= 1)) return 1;
    return units > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(units);
}

void EnemyAttackManager::MapEnemyAttackData() {
    if (settingsData)
        attackData = ReadAttackData(*settingsData, "enemyAttackChance", "enemyAttackTimeInterval",
                                    "enemyAttackChanceIncreaser");
    if (animalAttackData) _enemyData = MapEnemyData(*animalAttackData);
    // Must follow the reading of the settings, or the first rolls would use the old base chance.
    _currentEnemyAttackChance = attackData.AttackChance;
}

// Without the features blocker the list is empty, which means no attack. Kinds of weight 0 stay in
// the list, so callers cannot take a non-empty list as proof that something can be drawn.
std::vector<std::pair<FighterType, int>> EnemyAttackManager::EnemyTypeWithWeights() const {
    std::vector<std::pair<FighterType, int>> weights;
    const ManagerFeaturesBlocker* gate = Static_Managers::ManagerFeaturesBlocker();
    if (!gate) return weights;
    const int hobos = TotalHobos();
    for (const EnemyData& row : _enemyData)
        if (gate->GetLevelToUnlockAnimalAttack(row.Type) <= hobos) weights.emplace_back(row.Type, row.WeightOfOccurence);
    return weights;
}

bool EnemyAttackManager::CanBeAttacked() const {
    if (ShelterAttacked()) return false;
    // Some unlocked kind can be drawn.
    for (const auto& [type, weight] : EnemyTypeWithWeights())
        if (weight > 0) return true;
    return false;
}

// Drops the increases gathered by failed rolls as well as the elapsed time.
void EnemyAttackManager::Restart() {
    AttackTimer = 0;
    _currentEnemyAttackChance = attackData.AttackChance;
}

// The pointer leads into _enemyData and is valid only until the table is mapped again.
const EnemyData* EnemyAttackManager::RowOf(FighterType type) const {
    for (const EnemyData& row : _enemyData)
        if (row.Type == type) return &row;
    return nullptr;
}

ThisRoom* EnemyAttackManager::GetRoomToAttack() { return RoomInAttackOrder(true); }

bool EnemyAttackManager::FireAttackEvent() {
    ThisRoom* room = FreeTarget();
    if (!room) return false;
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    auto keys = ExtensionMethods::GetWeightedRandomKey(EnemyTypeWithWeights(), Rng());
    const EnemyData* drawn = keys.empty() ? nullptr : RowOf(keys.Next());
    if (!drawn) {
        platform::Log::Error("None enemy was drawn");
        return false;
    }
    // Kept as a copy, so the rest of the method does not depend on the pointer into the rows.
    _randomEnemy = *drawn;
    const auto found = manager->FighterStatsTemplateDictionary.find(_randomEnemy.Type);
    if (found == manager->FighterStatsTemplateDictionary.end()) {
        platform::Log::Error("No enemy stats for " + FighterTypeName(_randomEnemy.Type) + ": no attack.");
        return false;
    }
    const FighterStatsTemplate& stats = found->second;
    AttackGameEvent::AttackGameEventData data;
    data.ObjectsToSpawn.emplace_back(ShelterAttackManager::LoadEnemyObject(stats.Prefab),
                                     CalculateCombatUnits(TotalHobos(), _randomEnemy.Constant),
                                     std::make_shared<FighterStats>(stats));
    data.NotificationId = _randomEnemy.NotificationId;
    data.ExitPoint = town.Get();
    data.NestObject = ShelterAttackManager::LoadEnemyObject(stats.NestPrefab);
    return Send(std::move(data), *room, false);
}

// Resumes a saved fight: the kinds come from the save, so neither weights nor unlock levels are
// consulted.
void EnemyAttackManager::SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) {
    ThisRoom* room = FreeTarget();
    if (!room) return;
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    AttackGameEvent::AttackGameEventData data;
    data.IsSimulated = true;
    // Every saved animal comes back as its own kind.
    for (const auto& fighter : fighters) {
        const EnemyData* row = fighter ? RowOf(fighter->Id) : nullptr;
        // The row is tested first because without one there is no kind to look up; both failures
        // then meet in the same check below.
        const auto stats = row ? manager->FighterStatsTemplateDictionary.find(row->Type)
                               : manager->FighterStatsTemplateDictionary.end();
        if (!row || stats == manager->FighterStatsTemplateDictionary.end()) {
            platform::Log::Error("A saved animal of kind " + (fighter ? FighterTypeName(fighter->Id) : "none") +
                                 " has no attack row: it is left out.");
            continue;
        }
        // One attack has one notification, so the first animal that is accepted decides it.
        if (data.NotificationId.empty()) data.NotificationId = row->NotificationId;
        // Passes the saved stats object itself with a count of 1, so a wounded animal returns with
        // its remaining hit points instead of the template's.
        data.ObjectsToSpawn.emplace_back(ShelterAttackManager::LoadEnemyObject(stats->second.Prefab), 1, fighter);
    }
    if (!data.ObjectsToSpawn.empty()) Send(std::move(data), *room, false);
}
