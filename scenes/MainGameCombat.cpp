#include "scenes/MainGameCombat.h"

#include <stdexcept>

#include "combat/AttackGameEvent.h"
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

platform::GameObject* Point(const ShelterAttackManager& manager, const char* name) {
    platform::Transform* found = manager.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}
}  // namespace

void MainGameCombat::Build(const ContentLibrary& content, ManagerBuilding& building) {
    platform::World& world = platform::World::Get();
    EnemyTemplates::Register(world);
    const ContentDataTable& stats = content.Table("enemyStats");
    ShelterAttackManager::MapFighterStats(stats);  // an authoring error stops the start here
    for (int size = 1; size <= EnemyTemplates::roomSizes; ++size)
        building.roomCombatControllers.emplace_back(EnemyTemplates::RoomCombatTemplate(size));

    platform::GameObject& root = world.CreateGameObject("ShelterAttackManager");
    world.CreateGameObject("SpawnPoint", &root.transform()).transform().SetPosition(spawnPoint);
    world.CreateGameObject("ExitPoint", &root.transform()).transform().SetPosition(exitPoint);
    platform::GameObject& enemies = world.CreateGameObject("AllEnemies", &root.transform());
    auto& manager = root.AddComponent<ShelterAttackManager>();
    manager.enemyStats = &stats;
    manager.allEnemiesParent = &enemies;
}

bool MainGameCombat::StartAttack(const std::string& kind, int count) {
    ShelterAttackManager* manager = ShelterAttackManager::Instance();
    auto refuse = [&](const std::string& why) {
        platform::Log::Error("No attack of " + kind + ": " + why);
        return false;
    };
    if (!manager) return refuse("there is no attack manager.");
    if (manager->IsShelterAttacked) return refuse("the shelter is already attacked.");
    const FighterStatsTemplate* row = nullptr;
    for (const auto& [id, t] : manager->FighterStatsTemplateDictionary)
        if (t.Prefab == kind) row = &t;
    if (!row) return refuse("no such enemy.");
    const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    const std::vector<ThisRoom*> targets = rooms ? rooms->GetRoomsWithAliveHobosWithoutFireInOrder() : std::vector<ThisRoom*>{};
    if (targets.empty()) return refuse("no room holds a living hobo.");
    // Animals go for the lowest room, police for the highest.
    ThisRoom* room = row->Type == EnemyType::Animal ? targets.back() : targets.front();

    AttackGameEvent::AttackGameEventData data;
    data.Room = &room->gameObject();
    data.ObjectsToSpawn.emplace_back(ShelterAttackManager::LoadEnemyObject(row->Prefab), count,
                                     std::make_shared<FighterStats>(*row));
    data.NotificationId = row->Type == EnemyType::Policeman ? "police" : kind;
    data.SpawnPoint = Point(*manager, "SpawnPoint");
    data.ExitPoint = Point(*manager, "ExitPoint");
    data.NestObject = ShelterAttackManager::LoadEnemyObject(row->NestPrefab);
    manager->PositionConcurrently = row->Type == EnemyType::Policeman;
    AttackGameEvent attack(data);
    attack.SetFocusTarget(data.Room);
    attack.Dispatch();
    return manager->IsShelterAttacked;
}

void MainGameCombat::RunCommand(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        platform::Log::Error("attack needs an enemy kind: attack KIND [COUNT]");
        return;
    }
    int count = 1;
    try {
        if (words.size() > 2) count = std::stoi(words[2]);
    } catch (const std::exception&) {
        count = 0;
    }
    if (count < 1) {
        platform::Log::Error("attack: the count must be a whole number from 1.");
        return;
    }
    StartAttack(words[1], count);
}
