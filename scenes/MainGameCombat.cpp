/*
 * Checks the combat tables, sets up the attack managers in the scene and starts attacks on
 * command. ContentProblems reads and reports, Build creates one root object that carries the three
 * managers with the points as its children, and StartAttack later finds the main manager through
 * the registry and the points by name. RunCommand turns typed words into a StartAttack call.
 * Without a manager, StartAttack logs the reason and returns false.
 */
#include "scenes/MainGameCombat.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "combat/AttackGameEvent.h"
#include "combat/EnemyAttackManager.h"
#include "combat/FighterTypeNames.h"
#include "combat/PoliceAttackManager.h"
#include "combat/ShelterAttackManager.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "shelter/ManagerObjectRooms.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "scenes/enemies/EnemyTemplates.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

namespace {
// Raiders come in along the pavement left of the entrance; leavers walk out further left.
constexpr platform::Vector3 spawnPoint{-8, 0, -2.5f};
constexpr platform::Vector3 exitPoint{-14, 0, -2.5f};

// Looks below the manager's object by name and gives null if nothing matches, so a renamed point
// raises no error here.
platform::GameObject* Point(const ShelterAttackManager& manager, const char* name) {
    platform::Transform* found = manager.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}
}  // namespace

std::vector<std::string> MainGameCombat::ContentProblems(const ContentLibrary& content) {
    std::vector<std::string> problems;
    // Runs one reading and turns its exception into a line of the result, so a broken table does
    // not hide problems in the ones after it.
    auto check = [&](const char* asset, const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& e) {
            problems.push_back("content file \"" + std::string(asset) + ".json\": " + e.what());
        }
    };
    // Stays empty when enemyStats cannot be read; the later checks then skip their comparison with
    // it and do not report the same fault twice.
    std::optional<std::vector<FighterStatsTemplate>> stats;
    check("enemyStats", [&] { stats = ShelterAttackManager::MapFighterStats(content.Table("enemyStats"), EnemyTemplates::Has); });
    check("animalAttacks", [&] {
        for (const EnemyData& row : EnemyAttackManager::MapEnemyData(content.Table("animalAttacks")))
            if (stats && std::ranges::none_of(*stats, [&](const FighterStatsTemplate& t) { return t.Id == row.Type; }))
                throw std::runtime_error("the kind " + FighterTypeName(row.Type) + " has no enemy stats.");
    });
    check("attackSettings", [&] {
        const ContentDataTable& settings = content.Table("attackSettings");
        // The results are dropped: reading is the test, and a problem shows as an exception.
        AttackManager::ReadAttackData(settings, "enemyAttackChance", "enemyAttackTimeInterval", "enemyAttackChanceIncreaser");
        AttackManager::ReadAttackData(settings, "policeAttackChance", "policeAttackInterval", "policeAttackChanceIncreaser");
    });
    // Once the police may come, some policeman must be small enough to be sent.
    check("enemyStats", [&] {
        // The limit is at least 1: a setting of 0 is checked as 1, and a setting of 5 needs a
        // policeman with a VersusHoboCount of 5 or less.
        const int unlock = content.Row("featuresSettings").data["policeAttackRequired"].ToInt();
        if (stats && PoliceAttackManager::CalculateCombatUnits(*stats, std::max(unlock, 1)).empty())
            throw std::runtime_error("no policeman has a VersusHoboCount of at most " + std::to_string(std::max(unlock, 1)) +
                                     ", the hobo count that lets the police come (featuresSettings).");
    });
    return problems;
}

void MainGameCombat::Build(const ContentLibrary& content, ManagerBuilding& building) {
    platform::World& world = platform::World::Get();
    EnemyTemplates::Register(world);
    const ContentDataTable& stats = content.Table("enemyStats");
    // Appended from size 1 up, so in a list that starts empty the template for size n is at index
    // n - 1.
    for (int size = 1; size <= EnemyTemplates::roomSizes; ++size)
        building.roomCombatControllers.emplace_back(EnemyTemplates::RoomCombatTemplate(size));

    // The points are made before the managers' fields are set, since Point looks them up by the
    // names given here; StartAttack relies on the same names.
    platform::GameObject& root = world.CreateGameObject("ShelterAttackManager");
    world.CreateGameObject("SpawnPoint", &root.transform()).transform().SetPosition(spawnPoint);
    world.CreateGameObject("ExitPoint", &root.transform()).transform().SetPosition(exitPoint);
    platform::GameObject& enemies = world.CreateGameObject("AllEnemies", &root.transform());
    auto& manager = root.AddComponent<ShelterAttackManager>();
    manager.enemyStats = &stats;
    manager.allEnemiesParent = &enemies;
    const ContentDataTable& settings = content.Table("attackSettings");
    auto& animals = root.AddComponent<EnemyAttackManager>();
    animals.settingsData = &settings;
    animals.animalAttackData = &content.Table("animalAttacks");
    animals.town = Point(manager, "ExitPoint");
    auto& police = root.AddComponent<PoliceAttackManager>();
    police.settingsData = &settings;
    police.policeSpawnPoint = Point(manager, "SpawnPoint");
}

bool MainGameCombat::StartAttack(const std::string& kind, int count) {
    ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    auto refuse = [&](const std::string& why) {
        platform::Log::Error("No attack of " + kind + ": " + why);
        return false;
    };
    if (!manager) return refuse("there is no attack manager.");
    if (manager->IsShelterAttacked) return refuse("the shelter is already attacked.");
    const FighterStatsTemplate* row = nullptr;
    FighterType type = FighterType::None;
    // The kind is compared with the Prefab name, and the map's key is kept for the notification
    // lookup below. If two rows share a Prefab, the later one counts.
    for (const auto& [id, t] : manager->FighterStatsTemplateDictionary)
        if (t.Prefab == kind) {
            row = &t;
            type = id;
        }
    if (!row) return refuse("no such enemy.");
    const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    // A missing room manager gives an empty list, so the next check covers both cases.
    const std::vector<ThisRoom*> targets = rooms ? rooms->GetRoomsWithAliveHobosWithoutFireInOrder() : std::vector<ThisRoom*>{};
    if (targets.empty()) return refuse("no room holds a living hobo.");
    // Animals go for the lowest room, police for the highest.
    ThisRoom* room = row->Type == EnemyType::Animal ? targets.back() : targets.front();

    AttackGameEvent::AttackGameEventData data;
    data.Room = &room->gameObject();
    data.ObjectsToSpawn.emplace_back(ShelterAttackManager::LoadEnemyObject(row->Prefab), count,
                                     std::make_shared<FighterStats>(*row));
    // Named as the scheduled attacks of the kind are, so that its news reads the same.
    data.NotificationId = row->Type == EnemyType::Policeman ? "police" : kind;
    // A scheduled attack with the same fighter type overrides the name chosen above; an animal
    // without one keeps its kind as the id.
    if (const auto* animals = manager->gameObject().GetComponent<EnemyAttackManager>())
        for (const EnemyData& attack : animals->Rows())
            if (attack.Type == type) data.NotificationId = attack.NotificationId;
    data.SpawnPoint = Point(*manager, "SpawnPoint");
    data.ExitPoint = Point(*manager, "ExitPoint");
    data.NestObject = ShelterAttackManager::LoadEnemyObject(row->NestPrefab);
    // Written on each attack, so an animal attack does not inherit the setting of a police attack
    // before it.
    manager->PositionConcurrently = row->Type == EnemyType::Policeman;
    AttackGameEvent attack(data);
    attack.SetFocusTarget(data.Room);
    attack.Dispatch();
    // It was false on entry, so true here means that the dispatch started an attack.
    return manager->IsShelterAttacked;
}

void MainGameCombat::RunCommand(const std::vector<std::string>& words) {
    // The command itself is words[0], so the kind is words[1] and the count words[2].
    if (words.size() < 2) {
        platform::Log::Error("attack needs an enemy kind: attack KIND [COUNT]");
        return;
    }
    int count = 1;
    try {
        if (words.size() > 2) count = std::stoi(words[2]);
    } catch (const std::exception&) {
        // Text that is no number, or one too large for int, becomes 0 and is refused below
        // together with negative counts.
        count = 0;
    }
    if (count < 1) {
        platform::Log::Error("attack: the count must be a whole number from 1.");
        return;
    }
    StartAttack(words[1], count);
}
