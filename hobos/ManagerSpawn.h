#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ContentDataTable;
class ManagerMoods;
class ManagerQueue;

// Brings new hobos: once per arrival interval of the game clock it rolls a chance that grows with
// every failed roll. The time the game was closed turns into arrivals straight into the queue.
class ManagerSpawn : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::GameObject> allHumans;   // parent of new hobos
    platform::Ref<platform::GameObject> spawnPlace;  // where walking arrivals appear
    platform::Ref<ManagerQueue> managerQueue;
    platform::Ref<ManagerMoods> m_managerMoods;  // the published one when left unset
    const ContentDataTable* settings = nullptr;  // "spawnTimeM", "spawnChance", "spawnChanceIncrease"

    int spawnFails = 0;              // failed rolls since the last arrival
    std::int64_t lastSpawnTime = 0;  // clock seconds: the start of the current interval; not saved
    std::int64_t spawnTimeS = 0;     // the interval in seconds
    float _spawnChance = 0;          // percent
    float _spawnChanceIncrease = 0;  // percent per failed roll

    // Fails naming the table and key unless the interval is positive and a chance of 100 percent is
    // reached after a finite number of failed rolls: the closed game's arrivals are spaced by it.
    static void ValidateSettings(const ContentDataTable& table);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // One roll; a success brings a hobo, into the queue at once (instant) or walking in.
    void TrySpawn(bool instant);
    // One arrival without a roll, when the queue has a free place.
    void Spawn(bool inQueue);
    // The failed rolls after which the chance, before the mood, reaches 100 percent.
    int NumberOfChancesToGetAssuredSpawn() const;
    // The seconds between the closed game's arrivals, as the save keeps them.
    float SpawnTimeInterval() const;
    // The arrivals of the time since exitGameTime, one per spawnTimeInterval, while the queue has
    // room; no chance is rolled. The load calls it unless the mood was at level 0.
    void SpawnOffline(std::int64_t exitGameTime, float spawnTimeInterval);

    // The mood band's factor on the chance; the base rate without a mood.
    float HoboSpawnRate() const;

private:
    ManagerQueue& Queue() const;

};
