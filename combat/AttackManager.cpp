/*
 * Runs the timer and the roll shared by the attack schedulers, while subclasses supply the chance,
 * the conditions and the event. Each frame that allows an attack adds to the timer, and a full
 * interval brings a roll. A lost roll adjusts the chance and clears the timer, while a won one
 * restarts both once the attack has really begun. The static helpers find a room and send the
 * event to the shelter's attack manager.
 */
#include "combat/AttackManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "combat/ShelterAttackManager.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoom.h"

EnemyAttackData AttackManager::ReadAttackData(const ContentDataTable& settings, const char* chance,
                                              const char* interval, const char* increaser) {
    auto read = [&](const char* id, bool positive) {
        const float value = settings.SettingValue(id).ToFloat();  // fails naming the table and the row
        // The finite test also catches NaN, which would pass both comparisons because they come
        // out false for it.
        if (!std::isfinite(value) || value < 0 || (positive && value <= 0))
            throw std::runtime_error("Content table \"" + settings.name + "\", row \"" + id +
                                     "\", column \"value\": must be " + (positive ? "above 0." : "0 or more."));
        return value;
    };
    EnemyAttackData data;
    data.AttackChance = read(chance, false);
    // The table gives minutes and the timer counts seconds: 2 becomes 120.
    data.TimeInterval = read(interval, true) * 60;
    data.ChanceIncreaser = read(increaser, false);
    return data;
}

void AttackManager::OnFirstFrame() { MapEnemyAttackData(); }

void AttackManager::OnFrame() { ManageAttackConditions(); }

void AttackManager::ManageAttackConditions() {
    // While no attack may come the timer keeps its value, so the wait resumes where it stopped.
    if (!CanBeAttacked()) return;
    AttackTimer += platform::Time::DeltaTime();
    if (AttackTimer < attackData.TimeInterval) return;
    if (RollWins(Rng().Range(0, 100))) {
        // Without a room (or a squad) to send, the roll comes again next frame.
        if (FireAttackEvent()) Restart();
        return;
    }
    AfterFailedRoll();
    AttackTimer = 0;
}

platform::Random& AttackManager::Rng() const { return random ? *random : platform::Random::Shared(); }

bool AttackManager::Send(AttackGameEvent::AttackGameEventData data, ThisRoom& room, bool concurrently) {
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    if (!manager) return false;
    // Set before the dispatch, so that handlers of the event already find the right way of walking
    // in.
    manager->PositionConcurrently = concurrently;
    data.Room = &room.gameObject();
    AttackGameEvent attack(data);
    attack.SetFocusTarget(data.Room);
    attack.Dispatch();
    // Read straight after the dispatch: true means the attack took hold, which is what lets a
    // scheduler restart.
    return manager->IsShelterAttacked;
}

bool AttackManager::ShelterAttacked() {
    const ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    return manager && manager->IsShelterAttacked;
}

int AttackManager::TotalHobos() {
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    return humans ? humans->GetTotalHumansCount() : 0;
}

ThisRoom* AttackManager::RoomInAttackOrder(bool last) {
    const ManagerObjectRooms* registry = Static_Managers::ManagerObjectRooms();
    const std::vector<ThisRoom*> rooms =
        registry ? registry->GetRoomsWithAliveHobosWithoutFireInOrder() : std::vector<ThisRoom*>{};
    if (rooms.empty()) return nullptr;
    return last ? rooms.back() : rooms.front();
}

ThisRoom* AttackManager::FreeTarget() {
    if (!Static_Managers::ShelterAttackManager() || ShelterAttacked()) return nullptr;
    return GetRoomToAttack();
}
