/*
 * Schedules police raids, which depend on a running party and grow with its size. CanBeAttacked
 * checks the conditions, RollWins weighs the roll, and FireAttackEvent builds a squad from the
 * population. SimulateAttack rebuilds a squad from saved fighters instead. Both end in Raid, which
 * adds what every raid has in common before sending it.
 */
#include "combat/PoliceAttackManager.h"

#include <algorithm>

#include "combat/FighterTypeNames.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "platform/core/Log.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"

// Covers the hobos greedily, largest VersusHoboCount first. With 7 hobos and policemen for 5 and
// 3, the first kind gives 7 / 5 = 1 and leaves 2; the second gives 0, is raised to 1 and ends the
// loop. The squad is therefore two policemen, and a remainder too small for the next kind still
// brings one of it.
std::vector<AttackGameEvent::SpawnEntry> PoliceAttackManager::CalculateCombatUnits(
    const std::vector<FighterStatsTemplate>& table, int hobos) {
    std::vector<const FighterStatsTemplate*> fitting;
    // Counts of 0 or less must be kept out, as the loop below divides by them. Kinds meant for
    // more hobos than there are do not come at all.
    for (const FighterStatsTemplate& t : table)
        if (t.Type == EnemyType::Policeman && t.VersusHoboCount > 0 && t.VersusHoboCount <= hobos) fitting.push_back(&t);
    // Stable, so kinds with equal counts keep their table order.
    std::ranges::stable_sort(fitting, [](const auto* a, const auto* b) { return a->VersusHoboCount > b->VersusHoboCount; });
    std::vector<AttackGameEvent::SpawnEntry> squad;
    int rest = hobos;
    for (const FighterStatsTemplate* t : fitting) {
        const int n = rest / t->VersusHoboCount;
        rest %= t->VersusHoboCount;
        squad.emplace_back(ShelterAttackManager::LoadEnemyObject(t->Prefab), std::max(1, n),
                           std::make_shared<FighterStats>(*t));
        // Stops when nothing is left over, or when this kind was only added to cover a remainder.
        if (n * rest <= 0) break;
    }
    return squad;
}

void PoliceAttackManager::MapEnemyAttackData() {
    if (settingsData)
        attackData = ReadAttackData(*settingsData, "policeAttackChance", "policeAttackInterval",
                                    "policeAttackChanceIncreaser");
    _drawNo = 1;
}

int PoliceAttackManager::PartySize() {
    const ManagerEventsAlcohol* party = Static_Managers::ManagerEventsAlcohol();
    return party ? party->GetCurrentPartySize() : 0;
}

// One bedroom with someone on its party list is enough; empty room handles and rooms without the
// bedroom component are passed over.
bool PoliceAttackManager::IsPartyStarted() {
    const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    if (!rooms) return false;
    for (const auto& room : rooms->bedroom) {
        const ThisRoomBedroom* bedroom = room ? room->GetComponent<ThisRoomBedroom>() : nullptr;
        if (bedroom && !bedroom->peopleOnParty.empty()) return true;
    }
    return false;
}

bool PoliceAttackManager::CanBeAttacked() const {
    const ManagerFeaturesBlocker* gate = Static_Managers::ManagerFeaturesBlocker();
    return gate && gate->GetIsFeatureIsUnlocked(Feature::PoliceAttack) && !ShelterAttacked() && IsPartyStarted();
}

bool PoliceAttackManager::RollWins(int roll) const {
    // An empty party never draws the police, whatever the roll.
    const int party = PartySize();
    // A chance of 2 with a party of 5 and _drawNo 1 gives 10, which wins on rolls up to and
    // including 10. Because equality wins, a roll of 0 would succeed with nobody at the party if
    // the size were not tested first.
    return party > 0 && attackData.AttackChance * static_cast<float>(party) * _drawNo >= static_cast<float>(roll);
}

void PoliceAttackManager::Restart() {
    AttackTimer = 0;
    _drawNo = 1;
}

ThisRoom* PoliceAttackManager::GetRoomToAttack() { return RoomInAttackOrder(false); }

bool PoliceAttackManager::FireAttackEvent() {
    ThisRoom* room = FreeTarget();
    if (!room) return false;
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    AttackGameEvent::AttackGameEventData data;
    data.ObjectsToSpawn = CalculateCombatUnits(manager->Templates(), TotalHobos());
    // Happens when there are fewer hobos than the smallest VersusHoboCount among the policemen.
    if (data.ObjectsToSpawn.empty()) {
        platform::Log::Error("No policeman is sent against " + std::to_string(TotalHobos()) + " hobos: no raid.");
        return false;
    }
    return Raid(std::move(data), *room);
}

void PoliceAttackManager::SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) {
    ThisRoom* room = FreeTarget();
    if (!room) return;
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    AttackGameEvent::AttackGameEventData data;
    for (const auto& fighter : fighters) {
        const auto stats = fighter ? manager->FighterStatsTemplateDictionary.find(fighter->Id)
                                   : manager->FighterStatsTemplateDictionary.end();
        // The type test keeps a saved animal out of a raid even though it has a template in the
        // same dictionary.
        if (stats == manager->FighterStatsTemplateDictionary.end() || stats->second.Type != EnemyType::Policeman) {
            platform::Log::Error("A saved policeman of kind " + (fighter ? FighterTypeName(fighter->Id) : "none") +
                                 " has no police template: he is left out.");
            continue;
        }
        // The saved stats travel on as they are, one entry per man, so his wounds are kept.
        data.ObjectsToSpawn.emplace_back(ShelterAttackManager::LoadEnemyObject(stats->second.Prefab), 1, fighter);
    }
    data.IsSimulated = true;
    if (!data.ObjectsToSpawn.empty()) Raid(std::move(data), *room);
}

// Takes the data by value because it completes it and then moves it on to Send. The police arrive
// and leave at the same point.
bool PoliceAttackManager::Raid(AttackGameEvent::AttackGameEventData data, ThisRoom& room) {
    data.NotificationId = "police";
    data.SpawnPoint = policeSpawnPoint.Get();
    data.ExitPoint = policeSpawnPoint.Get();
    return Send(std::move(data), room, true);
}
