#include "scenes/MainGameHobos.h"

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/save/ManagerSaveLoad.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ManagerHoboQuit.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/MainGameParts.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerObjectRooms.h"

namespace {
// On the street pavement left of the entrance, within the camera's reach: newcomers queue from
// there up to the door and come from the far end of the street; scavengers wait on the far side of
// the queue's front, their row running away from it, so the two rows never meet.
constexpr platform::Vector3 queueStartAt{-8.5f, 0, -2.2f};
// Newcomers appear short of the street's end, where the hobos who leave for good are gone.
constexpr platform::Vector3 spawnPlaceAt{-27, 0, -2.5f};
constexpr platform::Vector3 backQueueStartAt{-10, 0, -2.8f};
// Where a hobo leaving for good walks to: the far end of the street, out of sight.
constexpr platform::Vector3 streetEndAt{-29.5f, 0, -2.5f};
constexpr platform::Vector3 footprint{1, 2, 1};  // one hobo
}  // namespace

void MainGameHobos::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    const ContentDataTable& settings = content.Table("queueSettings");
    ManagerQueue::ValidateSettings(settings);
    ManagerSpawn::ValidateSettings(settings);

    Static_Managers& managers = *parts.managers;
    platform::GameObject& registries = managers.managerObjectHumans->gameObject();
    // Every hobo's stats are capped by his level from his creation on.
    auto& exp = registries.AddComponent<ExpManager>();
    exp.m_settings = &content.Row("expSettings");
    exp.m_expRequiredData = &content.Table("expRequired");
    platform::GameObject& allHumans = world.CreateGameObject("AllHumans");
    auto place = [&](const char* name, platform::Vector3 at, platform::Transform* parent = nullptr) -> platform::GameObject& {
        platform::GameObject& object = world.CreateGameObject(name, parent);
        object.transform().SetPosition(at);
        return object;
    };
    // Only its size matters; kept out of touch and physics.
    platform::GameObject& seed = place("SquareHumanSeed", {});
    seed.AddComponent<platform::BoxCollider>().size = footprint;
    seed.SetActive(false);

    auto& queue = registries.AddComponent<ManagerQueue>();
    queue.settings = &settings;
    queue.managerObject = &registries;
    queue.squareHumanSeed = &seed;
    queue.allHumans = &allHumans;
    queue.queueStart = &place("QueueStart", queueStartAt);
    queue.startQueueOnFirstFrame = !ManagerSaveLoad::IsSaveExists();
    managers.managerQueue = &queue;

    // The mood with its quitting, and the features that open with the population.
    ManagerMoods::ValidateSettings(content.Row("moodSettings"), content.Table("moods"));
    platform::GameObject& moodObject = world.CreateGameObject("ManagerMoods");
    auto& moods = moodObject.AddComponent<ManagerMoods>();
    moods.m_mainMoodSettings = &content.Row("moodSettings");
    moods.m_moodsData = &content.Table("moods");
    auto& quit = moodObject.AddComponent<ManagerHoboQuit>();
    quit.m_managerMoods = &moods;
    quit.m_managerObjectHumans = managers.managerObjectHumans;
    moods.m_managerHoboQuit = &quit;
    registries.AddComponent<ManagerFeaturesBlocker>().m_settings = &content.Row("featuresSettings");

    auto& spawn = registries.AddComponent<ManagerSpawn>();
    spawn.m_managerMoods = &moods;
    spawn.settings = &settings;
    spawn.allHumans = &allHumans;
    spawn.spawnPlace = &place("SpawnPlace", spawnPlaceAt);
    spawn.managerQueue = &queue;

    platform::GameObject& street = place("Street", {}, &managers.managerBuilding->allRooms->transform());
    auto& back = street.AddComponent<ManagerQueueBack>();
    back.settings = &settings;
    back.street = &street;
    back.queueStart = &place("QueueBackStart", backQueueStartAt, &street.transform());
    back.squareHumanSeed = &seed;
    back.managerObjects = &registries;
    place("placeR", streetEndAt, &street.transform());
    managers.managerObjectRooms->street = &street;

    // Hobos who left for good go under it: no list holds them and nothing saves them.
    if (auto* objects = managers.gameObject().GetComponent<Static_Objects>()) objects->trash = &place("Trash", {});
}
