/*
 * Directs an attack across the shelter, with CurrentRoomCombatController naming the room that
 * fights now. An ATTACK event spawns the enemies in the attacked room and places them there. When
 * they win a room or find no living defender, MoveEnemiesOn hands them to the next room's
 * controller; once no enemy or room is left, FinishCombatInShelter sends the fighters out and
 * resets the shared state. IsShelterAttacked decides whether reports from rooms still count, and
 * lostRooms keeps the enemies from returning to a room that could not defend itself. The stats
 * table is loaded before any event is subscribed to.
 */
#include "combat/ShelterAttackManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/AttackGameEvent.h"
#include "combat/CombatGroup.h"
#include "combat/CombatPlace.h"
#include "combat/CombatSlot.h"
#include "combat/EnemyAttackManager.h"
#include "combat/Fighter.h"
#include "combat/FighterTypeNames.h"
#include "combat/PoliceAttackManager.h"
#include "combat/RoomCombatController.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerObjectRooms.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"

namespace {

// Hobo is refused too, since the table describes attackers only. On failure the output is left
// untouched.
bool ParseEnemyType(const std::string& text, EnemyType& out) {
    if (text == "Animal") out = EnemyType::Animal;
    else if (text == "Policeman") out = EnemyType::Policeman;
    else return false;
    return true;
}

// Relies on the order of the enum: a new enemy kind must be declared between Rat1 and Policeman4
// to be accepted.
bool IsEnemyKind(FighterType id) {
    const int n = static_cast<int>(id);
    return n >= static_cast<int>(FighterType::Rat1) && n <= static_cast<int>(FighterType::Policeman4);
}

void ShowCollectPanel(ThisRoom& room, bool show) {
    if (ThisRoomProduction* production = room.gameObject().GetComponent<ThisRoomProduction>())
        if (production->panelMaterial) production->panelMaterial->gameObject().SetActive(show);
}

}  // namespace

std::vector<FighterStatsTemplate> ShelterAttackManager::MapFighterStats(const ContentDataTable& table,
                                                                        const HasTemplate& hasTemplate) {
    // An empty function falls back to LoadEnemyObject, which finds nothing without a world. A
    // caller that runs without one has to pass its own test.
    const HasTemplate exists =
        hasTemplate ? hasTemplate : [](const std::string& name) { return !LoadEnemyObject(name).empty(); };
    std::vector<FighterStatsTemplate> rows;
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const ContentRow& row = table.data[i];
        FighterStatsTemplate t;
        if (!ParseFighterType(row["id"].ToText(), t.Id) || !IsEnemyKind(t.Id)) table.FailCell(i, "id", "names no enemy kind.");
        if (!ParseEnemyType(row["Type"].ToText(), t.Type)) table.FailCell(i, "Type", "names no enemy type.");
        // Relies on the enum order as well: within the enemy range, the kinds from Policeman1 on
        // are police and those before it animals.
        const bool police = static_cast<int>(t.Id) >= static_cast<int>(FighterType::Policeman1);
        // A Policeman2 row typed Animal is refused, and so is a Rat1 row typed Policeman.
        if ((t.Type == EnemyType::Policeman) != police) table.FailCell(i, "Type", "does not fit the kind.");
        const nlohmann::json nest = row["NestPrefab"].Json();
        if (!nest.is_object()) table.FailCell(i, "NestPrefab", "must be a JSON object.");
        // An object without this key is valid and means that the kind has no nest.
        if (nest.contains("nestName")) {
            if (!nest["nestName"].is_string()) table.FailCell(i, "NestPrefab", "\"nestName\" must be a text.");
            t.NestPrefab = nest["nestName"].get<std::string>();
        }
        t.Hp = row["Hp"].ToFloat();
        t.Dmg = row["Dmg"].ToFloat();
        t.AttackInterval = row["AttackInterval"].ToFloat();
        t.VersusHoboCount = row["VersusHoboCount"].ToInt();
        t.Prefab = row["Prefab"].ToText();
        // Every fighter of a kind needs hit points, and the turn timeline needs a positive interval.
        if (!(t.Hp > 0)) table.FailCell(i, "Hp", "must be above 0.");
        // Written as a negation so that NaN is refused too: NaN >= 0 is false, which a plain test
        // for below 0 would let through.
        if (!(t.Dmg >= 0)) table.FailCell(i, "Dmg", "must not be below 0.");
        if (!(t.AttackInterval > 0)) table.FailCell(i, "AttackInterval", "must be above 0.");
        if (t.VersusHoboCount <= 0) table.FailCell(i, "VersusHoboCount", "must be above 0.");
        if (!exists(t.Prefab)) table.FailCell(i, "Prefab", "no template \"" + t.Prefab + "\".");
        if (!t.NestPrefab.empty() && !exists(t.NestPrefab))
            table.FailCell(i, "NestPrefab", "no template \"" + t.NestPrefab + "\".");
        // The template dictionary keeps one entry per kind, so a second row with the same id would
        // silently replace the first.
        for (const FighterStatsTemplate& earlier : rows)
            if (earlier.Id == t.Id) table.FailCell(i, "id", "repeats an earlier row.");
        rows.push_back(t);
    }
    return rows;
}

// Returns the full template path, prefix included, or an empty string when the name is empty, no
// world exists or the template is unknown.
std::string ShelterAttackManager::LoadEnemyObject(const std::string& objectName) {
    const std::string path = PrefabsPath + objectName;
    const platform::World* world = platform::World::TryGet();
    return world && !objectName.empty() && world->HasTemplate(path) ? path : std::string();
}

void ShelterAttackManager::OnCreate() {
    ShelterAttackManager* surviving = Static_Managers::ShelterAttackManager();
    if (surviving && surviving != this) {
        // A later scene brought its own copy: the surviving one stays, and fights in this scene.
        surviving->EnterNewScene();
        platform::World::Get().Destroy(&gameObject());
        return;
    }
    Static_Managers::Publish(*this);
    platform::World::Get().DontDestroyOnLoad(gameObject());
}

void ShelterAttackManager::OnFirstFrame() {
    // A duplicate that OnCreate marked for destruction stops here, so only the published instance
    // loads stats and subscribes.
    if (Static_Managers::ShelterAttackManager() != this) return;
    if (enemyStats) FighterStats = MapFighterStats(*enemyStats);
    for (const FighterStatsTemplate& t : FighterStats) FighterStatsTemplateDictionary[t.Id] = t;
    // A manager that is not found leaves its type out of the map, and ResumeSavedFight then drops
    // a saved fight of that type.
    if (auto* animals = gameObject().GetComponentInChildren<EnemyAttackManager>(true))
        EnemyAttackSimulators[EnemyType::Animal] = animals;
    if (auto* police = gameObject().GetComponentInChildren<PoliceAttackManager>(true))
        EnemyAttackSimulators[EnemyType::Policeman] = police;
    Wire();
}

void ShelterAttackManager::OnDisable() { Unwire(); }

void ShelterAttackManager::Wire() {
    // Drops earlier subscriptions first, so calling this again in a new scene cannot leave the
    // attack handler registered twice.
    Unwire();
    if (ManagerBuilding* building = Static_Managers::ManagerBuilding())
        takenOver = building->RoomTakenOver.Subscribe([this](ThisRoom& old, ThisRoom& now) { OnRoomTakenOver(old, now); });
    if (GameEventBus* found = Static_Managers::GameEventBus()) {
        found->Register(GameEventType::ATTACK, GameEventCallback::Bind(this, &ShelterAttackManager::OnBeingAttacked));
        // Remembered so that Unwire leaves the bus it registered on, even if the registry names
        // another one by then.
        bus = found;
    }
}

void ShelterAttackManager::Unwire() {
    takenOver.Reset();
    if (GameEventBus* registeredOn = bus.Get())
        registeredOn->Unregister(GameEventType::ATTACK, GameEventCallback::Bind(this, &ShelterAttackManager::OnBeingAttacked));
    bus.Reset();
}

void ShelterAttackManager::EnterNewScene() {
    // A fight of the scene that is gone is over; the new scene's save resumes its own.
    IsSimulated = false;
    IsChangingRoomInProgress = false;
    IsShelterAttacked = false;
    CurrentRoomCombatController.Reset();
    FighterStatsList.clear();
    lostRooms.clear();
    Wire();
}

std::vector<platform::GameObject*> ShelterAttackManager::Defenders(const ThisRoom& room) {
    std::vector<platform::GameObject*> out;
    const ThisRoomBedroom* bedroom = room.gameObject().GetComponent<ThisRoomBedroom>();
    // During a party only the guests defend the bedroom. PositionFighters later sorts out the
    // dead, so this list may still hold some.
    if (bedroom && !bedroom->peopleOnParty.empty()) {
        for (const auto& guest : bedroom->peopleOnParty)
            if (guest) out.push_back(guest.Get());
        return out;
    }
    for (ThisHuman* human : room.PeopleNotOnTheParty()) out.push_back(&human->gameObject());
    return out;
}

void ShelterAttackManager::EnterRoom(ThisRoom& room) {
    room.IsRoomAttacked = true;
    ShowCollectPanel(room, false);
}

void ShelterAttackManager::OnBeingAttacked(GameEvent& eventData) {
    // An event of another class gives null here and ends in the same error as an attack without a
    // room.
    const auto* attack = dynamic_cast<const AttackGameEvent*>(&eventData);
    ThisRoom* room = attack && attack->AttackedRoom() ? attack->AttackedRoom()->GetComponent<ThisRoom>() : nullptr;
    RoomCombatController* controller = room ? room->roomCombatController.Get() : nullptr;
    if (!controller) {
        platform::Log::Error("An attack on something that is no room with a fight is ignored.");
        return;
    }
    // The state must be set before PositionFighters, which can call PositioningFailed before it
    // returns. With this flag still down, that call would just leave the room instead of moving
    // the enemies on.
    IsShelterAttacked = true;
    IsSimulated = attack->IsSimulated();
    lostRooms.clear();
    EnterRoom(*room);
    CurrentRoomCombatController = controller;
    RoomCombatController::SpawnEnemiesData spawn;
    spawn.EnemiesToSpawn = attack->ObjectsToSpawn();
    spawn.NestObject = attack->NestObject();
    // ClearEnemyObjects picks the parent in the same way; if the two differed, it would search the
    // wrong children.
    spawn.ParentObject = allEnemiesParent ? &allEnemiesParent->transform() : &transform();
    spawn.SpawnPoint = attack->SpawnPoint();
    controller->SpawnEnemiesToPosition(spawn);
    _exitPosition = attack->ExitPoint() ? attack->ExitPoint()->transform().GetPosition() : platform::Vector3{};
    controller->PositionFighters(Defenders(*room), false);
}

void ShelterAttackManager::OnRoomTakenOver(ThisRoom& old, ThisRoom& now) {
    RoomCombatController* current = CurrentRoomCombatController.Get();
    // Matters only when the room taken over is the one being fought in; a change to any other room
    // leaves the fight alone.
    if (!IsShelterAttacked || !current || current->Room() != &old) return;
    auto enemies = current->GetAliveEnemiesFromCurrentRoom();
    current->LeaveCombatInRoom();
    // With no living enemy, or no controller in the new room, there is nothing to carry over and
    // the attack ends.
    if (enemies.empty() || !now.roomCombatController) {
        FinishCombatInShelter(_exitPosition);
        return;
    }
    RoomCombatController& next = *now.roomCombatController;
    EnterRoom(now);
    CurrentRoomCombatController = &next;
    next.SetEnemiesToPosition(std::move(enemies));
    next.PositionFighters(Defenders(now), false);
}

void ShelterAttackManager::HandleWinningFighters(EnemyType enemyType) {
    if (!IsShelterAttacked || IsChangingRoomInProgress) return;
    // Raised at once, so a second report of the same win is ignored. The next room's positioning
    // routine or FinishCombatInShelter lowers it again.
    IsChangingRoomInProgress = true;
    RoomCombatController* current = CurrentRoomCombatController.Get();
    // A win by the hobos ends the whole attack; only enemies go on to another room.
    if (!current || enemyType == EnemyType::Hobo) {
        FinishCombatInShelter(_exitPosition);
        return;
    }
    if (ThisRoom* room = current->Room()) room->IsRoomAttacked = false;
    MoveEnemiesOn(current->GetAliveEnemiesFromCurrentRoom(), enemyType, *current, false);
}

void ShelterAttackManager::MoveFightFrom(RoomCombatController& from, bool hobosFirst) {
    if (!IsShelterAttacked) return;
    RoomCombatController* current = CurrentRoomCombatController.Get();
    // The enemies come from the room that fights now, with from as the fallback. In the move
    // itself, from is the room that is left and ruled out as a target.
    const auto enemies = (current ? *current : from).GetAliveEnemiesFromCurrentRoom();
    // The kind of the first living enemy picks where the fight goes; none left ends the attack.
    const Fighter* first = enemies.empty() ? nullptr : enemies.front()->GetComponent<Fighter>();
    MoveEnemiesOn(enemies, first ? first->FighterStats->Type : EnemyType::Hobo, from, hobosFirst);
}

// PositionFighters calls this when a room cannot fight. Without an attack under way, the room is
// simply cleared.
void ShelterAttackManager::PositioningFailed(RoomCombatController& controller, bool noEnemies, bool hobosFirst) {
    if (!IsShelterAttacked) {
        controller.LeaveCombatInRoom();
        return;
    }
    if (noEnemies) {
        FinishCombatInShelter(_exitPosition);
        return;
    }
    // No living defender: the room is lost and its enemies go on.
    if (ThisRoom* room = controller.Room()) lostRooms.emplace_back(&room->gameObject());
    const auto enemies = controller.GetAliveEnemiesFromCurrentRoom();
    const Fighter* first = enemies.empty() ? nullptr : enemies.front()->GetComponent<Fighter>();
    MoveEnemiesOn(enemies, first ? first->FighterStats->Type : EnemyType::Hobo, controller, hobosFirst);
}

void ShelterAttackManager::MoveEnemiesOn(std::vector<platform::Ref<platform::GameObject>> enemies,
                                         EnemyType enemyType, RoomCombatController& from, bool hobosFirst) {
    // Set first, so that if no target is left, FinishCombatInShelter finds the fighters in this
    // room and clears it.
    CurrentRoomCombatController = &from;
    std::vector<ThisRoom*> rooms;
    if (const ManagerObjectRooms* registry = Static_Managers::ManagerObjectRooms())
        rooms = registry->GetRoomsWithAliveHobosWithoutFireInOrder();
    // Each room that fails joins lostRooms, so the chain from PositionFighters through
    // PositioningFailed back to here has fewer rooms to try each time and must end.
    std::erase_if(rooms, [&](const ThisRoom* room) {
        const bool lost = std::ranges::any_of(lostRooms, [&](const auto& r) { return r.Get() == &room->gameObject(); });
        return lost || room == from.Room() || !room->roomCombatController;
    });
    // Hobo stands for no living enemy here, as MoveFightFrom and PositioningFailed pass it when
    // their list is empty.
    if (enemies.empty() || enemyType == EnemyType::Hobo || rooms.empty()) {
        FinishCombatInShelter(_exitPosition);
        return;
    }
    // Animals go down to the lowest, rightmost room; police up to the highest, leftmost one.
    ThisRoom& next = enemyType == EnemyType::Animal ? *rooms.back() : *rooms.front();
    RoomCombatController& controller = *next.roomCombatController;
    EnterRoom(next);
    controller.SetEnemiesToPosition(std::move(enemies));
    // The old room's routines stop before the new room places anyone, so two rooms do not steer
    // the same enemies.
    from.LeaveCombatInRoom();
    CurrentRoomCombatController = &controller;
    controller.PositionFighters(Defenders(next), hobosFirst);
}

void ShelterAttackManager::FinishCombatInShelter(platform::Vector3 leavePosition) {
    RoomCombatController* current = CurrentRoomCombatController.Get();
    if (current) {
        // Must come before LeaveCombatInRoom, which clears the slots the fighters are found
        // through. The exit routines run on this manager, because leaving stops the controller's
        // own routines. Both sides are sent out, not just the enemies.
        for (CombatPlace* place : current->CombatPlaces())
            for (const auto& [side, group] : place->CombatGroupsDictionary())
                for (CombatSlot* slot : group->CombatSlots())
                    if (slot->IsOccupied()) StartRoutine(slot->FighterInSlot->TakeExitPosition(leavePosition));
        current->LeaveCombatInRoom();
    }
    // Lowered before ClearEnemyObjects, whose routine gives up if the shelter counts as attacked
    // when its wait ends.
    IsSimulated = false;
    IsChangingRoomInProgress = false;
    IsShelterAttacked = false;
    FighterStatsList.clear();
    lostRooms.clear();
    if (ThisRoom* room = current ? current->Room() : nullptr) ShowCollectPanel(*room, true);
    ClearEnemyObjects();
}

void ShelterAttackManager::ClearEnemyObjects() {
    // The Ref is passed as an argument and not captured: a coroutine keeps its parameters in its
    // frame, while the captures would die with this temporary lambda.
    StartRoutine([](platform::Ref<ShelterAttackManager> self) -> platform::Routine {
        co_await platform::WaitRealtime(1);
        // A new attack meanwhile owns what lies there now; its own end clears it.
        if (!self || self->IsShelterAttacked) co_return;
        platform::Transform& parent = self->allEnemiesParent ? self->allEnemiesParent->transform() : self->transform();
        for (platform::Transform* child : parent.Children()) {
            const Fighter* fighter = child->gameObject().GetComponent<Fighter>();
            // Inactive children include a nest that has been hidden and enemies that never came
            // in. A living enemy that is still active, perhaps on his way out, stays.
            if (!child->gameObject().IsActiveSelf() || (fighter && !fighter->IsAlive()))
                platform::World::Get().Destroy(&child->gameObject());
        }
    }(this));
}

void ShelterAttackManager::ResumeSavedFight(std::vector<std::shared_ptr<::FighterStats>> fighters) {
    // Entries are judged one by one, so a null or unusable one costs only itself. The finite
    // checks are needed because infinity would pass the comparisons with 0.
    std::erase_if(fighters, [](const std::shared_ptr<::FighterStats>& s) {
        // The type must be the kind's: a policeman resumed by the animals would be nobody's.
        const bool police = s && static_cast<int>(s->Id) >= static_cast<int>(FighterType::Policeman1);
        const bool fits = s && IsEnemyKind(s->Id) && s->Type == (police ? EnemyType::Policeman : EnemyType::Animal) &&
                          std::isfinite(s->Hp) &&
                          s->Hp > 0 && std::isfinite(s->Dmg) && s->Dmg >= 0 && std::isfinite(s->AttackInterval) &&
                          s->AttackInterval > 0;
        if (!fits)
            platform::Log::Error("A saved enemy of kind " + (s ? FighterTypeName(s->Id) : std::string("none")) +
                                 " cannot fight: it is left out.");
        return !fits;
    });
    if (fighters.empty()) return;
    // The first remaining fighter decides for the whole list: if a policeman comes first, animals
    // behind him are handed to the police attack as well.
    const EnemyType type = fighters.front()->Type;
    const auto simulator = EnemyAttackSimulators.find(type);
    if (simulator == EnemyAttackSimulators.end() || !simulator->second) {
        platform::Log::Error("No attack resumes saved enemies of type " + std::to_string(static_cast<int>(type)) +
                             ": the saved fight is dropped.");
        return;
    }
    simulator->second->SimulateAttack(fighters);
}
