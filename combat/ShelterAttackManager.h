#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/FighterStats.h"
#include "combat/IAttackSimulator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"

class ContentDataTable;
class GameEvent;
class GameEventBus;
class RoomCombatController;
class ThisRoom;

// The one attack manager: survives scene loads and removes a second copy of itself. Handles the
// attack event, moves a won fight on from room to room and ends the attack.
class ShelterAttackManager : public platform::Component {
public:
    // Enemy and nest templates live in this folder.
    static constexpr const char* PrefabsPath = "Combat/";

    // Whether an enemy or nest template of this name exists under the combat folder.
    using HasTemplate = std::function<bool(const std::string& name)>;
    // The enemy stats table, in table order. Fails naming the table, row and column on a row that
    // names no kind, a nest cell that is no JSON object, an interval or squad share not above 0,
    // hit points or damage below 0, or a template that does not exist (by default: is not
    // registered in the world); also on a repeated id.
    static std::vector<FighterStatsTemplate> MapFighterStats(const ContentDataTable& table,
                                                             const HasTemplate& hasTemplate = {});
    // The enemy or nest template "Combat/<name>"; empty when there is none.
    static std::string LoadEnemyObject(const std::string& objectName);

    // Editor-set.
    const ContentDataTable* enemyStats = nullptr;
    platform::Ref<platform::GameObject> allEnemiesParent;

    std::map<FighterType, FighterStatsTemplate> FighterStatsTemplateDictionary;
    std::map<EnemyType, IAttackSimulator*> EnemyAttackSimulators;
    bool PositionConcurrently = false;
    bool IsChangingRoomInProgress = false;
    bool IsShelterAttacked = false;
    bool IsSimulated = false;
    platform::Ref<RoomCombatController> CurrentRoomCombatController;
    // The live stats of the enemies of the current room (saved with the game).
    std::vector<std::shared_ptr<::FighterStats>> FighterStatsList;

    // The enemy stats in table order.
    const std::vector<FighterStatsTemplate>& Templates() const { return FighterStats; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // A combat place's side won the whole room: the hobos end the attack, enemies move on.
    void HandleWinningFighters(EnemyType enemyType);
    // The room's last living defender is gone: its enemies go for the next room, hobos first.
    void MoveFightFrom(RoomCombatController& from, bool hobosFirst);
    // A room that was to be positioned has no living defender, or no enemy is left.
    void PositioningFailed(RoomCombatController& controller, bool noEnemies, bool hobosFirst);
    // A saved fight with these enemies resumes, unseen; an entry the game cannot fight is dropped.
    void ResumeSavedFight(std::vector<std::shared_ptr<::FighterStats>> fighters);

    // Who defends a room: a partying bedroom's guests, else its occupants not at a party.
    static std::vector<platform::GameObject*> Defenders(const ThisRoom& room);
    // Marks the room attacked and hides a production room's collect panel.
    static void EnterRoom(ThisRoom& room);

private:
    void OnBeingAttacked(GameEvent& eventData);
    // A room under attack was upgraded or merged: its fight goes on in the room that replaces it.
    void OnRoomTakenOver(ThisRoom& old, ThisRoom& now);
    // Takes the enemies to the next room with defenders, or ends the attack when none is left.
    void MoveEnemiesOn(std::vector<platform::Ref<platform::GameObject>> enemies, EnemyType enemyType,
                       RoomCombatController& from, bool hobosFirst);
    void FinishCombatInShelter(platform::Vector3 leavePosition);
    void ClearEnemyObjects();

    std::vector<FighterStatsTemplate> FighterStats;
    platform::Vector3 _exitPosition;
    // Rooms of this attack that could not be positioned: the fight does not come back to them.
    std::vector<platform::Ref<platform::GameObject>> lostRooms;
    // Listens to the attack event and to rooms replaced in the scene's grid.
    void Wire();
    void Unwire();
    void EnterNewScene();

    platform::Ref<GameEventBus> bus;
    platform::Subscription takenOver;
};
