#include "hobos/ManagerSpawn.h"

#include <stdexcept>
#include <string>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "platform/math/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "services/analytics/Analytics.h"

namespace {

[[noreturn]] void Fail(const ContentDataTable& table, const std::string& key, const std::string& what) {
    throw std::runtime_error("Content table \"" + table.name + "\", row \"" + key + "\": " + what);
}

float Setting(const ContentDataTable& table, const std::string& key) {
    const ContentRow* row = table.GetRow(key);
    if (!row) Fail(table, key, "missing.");
    return (*row)["value"].ToFloat();
}

int AssuredSpawnRolls(float chance, float increase) { return static_cast<int>((100 - chance) / increase); }

void Announce(ThisHuman& human, const char* place) {
    Analytics::Analytics::CreateEvent("hobo_spawn", 1).AddParam("place", place).Send();
    NewHoboGameEvent event;
    event.SetFocusTarget(human.GetCameraFocusPoint());
    event.Dispatch();
}

}  // namespace

void ManagerSpawn::ValidateSettings(const ContentDataTable& table) {
    const float minutes = Setting(table, "spawnTimeM");
    // Whole seconds: an interval below one second would roll on every frame.
    if (!(static_cast<std::int64_t>(minutes * 60.0f) > 0))
        Fail(table, "spawnTimeM", "must be at least one second (1/60), or hobos arrive on every frame.");
    if (!(Setting(table, "spawnChance") < 100))
        Fail(table, "spawnChance", "must be below 100, or no failed roll is ever counted.");
    const float increase = Setting(table, "spawnChanceIncrease");
    if (!(increase > 0))
        Fail(table, "spawnChanceIncrease", "must be above 0, or the chance never reaches 100 percent.");
    // The closed game's arrival interval counts the failed rolls that fill the chance: none would
    // make it 0, and no hobo would ever arrive while the game is closed.
    if (AssuredSpawnRolls(Setting(table, "spawnChance"), increase) < 1)
        Fail(table, "spawnChanceIncrease",
             "must be at most 100 minus \"spawnChance\", or the closed game's arrival interval is 0.");
}

void ManagerSpawn::OnCreate() {
    Static_Managers::Publish(*this);
    lastSpawnTime = 0;
    spawnFails = 0;
}

void ManagerSpawn::OnFirstFrame() {
    if (!settings) throw std::runtime_error("ManagerSpawn has no settings.");
    ValidateSettings(*settings);
    spawnTimeS = static_cast<std::int64_t>(Setting(*settings, "spawnTimeM") * 60.0f);
    _spawnChance = Setting(*settings, "spawnChance");
    _spawnChanceIncrease = Setting(*settings, "spawnChanceIncrease");
    if (!m_managerMoods) m_managerMoods = Static_Managers::ManagerMoods();
}

float ManagerSpawn::HoboSpawnRate() const {
    return m_managerMoods ? m_managerMoods->GetCurrentHobosSpawnRate() : 1;
}

ManagerQueue& ManagerSpawn::Queue() const {
    if (!managerQueue) throw std::runtime_error("ManagerSpawn has no queue.");
    return *managerQueue;
}

void ManagerSpawn::OnFrame() {
    if (!ManagerTime::IsValid()) return;
    const std::int64_t now = ManagerTime::Now();
    // The first roll of a run comes one interval after the clock became valid.
    if (lastSpawnTime == 0) lastSpawnTime = now;
    if (now < lastSpawnTime + spawnTimeS) return;
    if (!Queue().IsFreeSpaceInQueue()) {
        lastSpawnTime = now;  // a full queue keeps no backlog
        return;
    }
    lastSpawnTime += spawnTimeS;
    // Still an interval behind: the game was paused, so the newcomer is already waiting.
    TrySpawn(now >= lastSpawnTime + spawnTimeS);
}

void ManagerSpawn::TrySpawn(bool instant) {
    const float chance =
        (_spawnChance / 100 + _spawnChanceIncrease * static_cast<float>(spawnFails) / 100) * HoboSpawnRate();
    if (platform::Random::Shared().Value() < chance) {
        Spawn(instant);
        spawnFails = 0;
    } else {
        ++spawnFails;
    }
}

void ManagerSpawn::Spawn(bool inQueue) {
    ManagerQueue& queue = Queue();
    if (inQueue) {
        if (ThisHuman* human = queue.AddNewToQueue()) Announce(*human, "offline");
        return;
    }
    // A walker without a place to walk to would be in no list at all.
    if (!queue.IsFreeSpaceInQueue()) return;
    if (!spawnPlace) throw std::runtime_error("ManagerSpawn has no spawn place.");
    ThisHuman& human =
        queue.CreateHuman(People::RandHoboGender(), allHumans.Get(), spawnPlace->transform().GetPosition());
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);
    queue.GoToQueue(human);
    Announce(human, "online");
}

int ManagerSpawn::NumberOfChancesToGetAssuredSpawn() const {
    return AssuredSpawnRolls(_spawnChance, _spawnChanceIncrease);
}

float ManagerSpawn::SpawnTimeInterval() const {
    return static_cast<float>(NumberOfChancesToGetAssuredSpawn() * spawnTimeS);
}

void ManagerSpawn::SpawnOffline(std::int64_t exitGameTime, float spawnTimeInterval) {
    if (!(spawnTimeInterval > 0)) return;
    const double closed = static_cast<double>(ManagerTime::Now()) - static_cast<double>(exitGameTime);
    const float intervals = static_cast<float>(closed / spawnTimeInterval);
    // More arrivals than places never come, so a far-off saved time cannot overflow the count.
    const int places = static_cast<int>(Queue().queue().size());
    const int n = !(intervals > 0) ? 0 : intervals >= static_cast<float>(places) ? places : static_cast<int>(intervals);
    for (int i = 0; i < n && Queue().IsFreeSpaceInQueue(); ++i) Spawn(true);
}
