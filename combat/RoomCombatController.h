#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "combat/AttackGameEvent.h"
#include "combat/FighterStats.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

class AnimalFighter;
class CombatPlace;
class Fighter;
class HoboFighter;
class ThisRoom;

// A room's side of a fight: spawns the enemies (and their nest) into the room, spreads defenders
// and enemies over the room's combat places, walks them in one side after the other and starts
// every place's fight. It also stops, re-places and leaves the room's fight.
class RoomCombatController : public platform::Component {
public:
    struct SpawnEnemiesData {
        std::vector<AttackGameEvent::SpawnEntry> EnemiesToSpawn;
        std::string NestObject;  // template name; empty for none
        platform::Transform* ParentObject = nullptr;
        platform::GameObject* SpawnPoint = nullptr;
    };
    // At most this many enemies come from one spawn entry.
    static constexpr int MAX_PER_ENTRY = 4;

    platform::Ref<platform::GameObject> nestTransform;  // editor-set: where a nest goes

    void OnCreate() override;

    const std::vector<CombatPlace*>& CombatPlaces() const { return combatPlaces; }
    platform::GameObject* Nest() const { return nest.Get(); }
    const platform::RoutineHandle& PositioningSequence() const { return positioningSequence; }
    // The room this controller fights for: its parent's.
    ThisRoom* Room() const;

    void SpawnEnemiesToPosition(const SpawnEnemiesData& spawnEnemiesData);
    // Places the living defenders among allies against the room's living enemies and walks them
    // in. A room with no living defender is lost, one with no enemy won: the attack manager is
    // told before anything changes here.
    void PositionFighters(const std::vector<platform::GameObject*>& allies, bool hobosFirst);
    std::vector<platform::Ref<platform::GameObject>> GetAliveEnemiesFromCurrentRoom() const;
    void SetEnemiesToPosition(std::vector<platform::Ref<platform::GameObject>> enemies);
    // The walk-ins and every place stop and the places are cleared; the room is no longer attacked.
    void LeaveCombatInRoom();
    bool AreAllOpponentsDefeated(SlotGroup opponentSlotGroup) const;
    // Stops the walk-ins and the places' fights at once, for a re-placement or a move.
    void StopCombatSequenceInCombatPlaces();

private:
    void FindCombatPlaces();
    void AssignFightersToSlots(const std::vector<Fighter*>& fighterList, bool toAlreadyAssigned);
    platform::Routine RunPositioningSequence(bool hobosFirst);
    platform::Routine PositionAllies();
    platform::Routine PositionEnemies();
    platform::Routine AnimateHidingNest();
    static platform::Routine WalkIn(platform::Ref<Fighter> fighter);
    static bool Ready(const std::vector<platform::Ref<Fighter>>& fighters);

    std::vector<CombatPlace*> combatPlaces;
    platform::Ref<platform::GameObject> nest;
    platform::RoutineHandle positioningSequence;
    std::vector<platform::Ref<platform::GameObject>> _enemiesToPosition;
    std::vector<platform::Ref<platform::GameObject>> _alliesToPosition;
    std::vector<platform::Ref<Fighter>> _enemyFighters;
    std::vector<platform::Ref<Fighter>> _allyFighters;
    std::map<SlotGroup, std::deque<platform::Routine>> _walkInQueues;
    std::vector<platform::RoutineHandle> StartedWalkIns;
};
