#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "combat/FighterStats.h"
#include "framework/events/GameEvent.h"

// The news that a fight starts in a room (or a saved one resumes). It only carries data.
class AttackGameEvent final : public GameEvent {
public:
    // Enemy template name, how many, and the stats each of them starts from.
    using SpawnEntry = std::tuple<std::string, int, std::shared_ptr<FighterStats>>;

    struct AttackGameEventData {
        platform::GameObject* Room = nullptr;
        std::vector<SpawnEntry> ObjectsToSpawn;
        std::string NotificationId;
        platform::GameObject* SpawnPoint = nullptr;
        platform::GameObject* ExitPoint = nullptr;
        std::string NestObject;   // template name; empty for none
        bool IsSimulated = false;
    };

    explicit AttackGameEvent(const AttackGameEventData& data);

    GameEventType GetEventType() const override { return GameEventType::ATTACK; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    const std::string& type() const { return type_; }
    platform::GameObject* AttackedRoom() const { return attackedRoom.Get(); }
    const std::vector<SpawnEntry>& ObjectsToSpawn() const { return objectsToSpawn; }
    const std::string& NestObject() const { return nestObject; }
    platform::GameObject* SpawnPoint() const { return spawnPoint.Get(); }
    platform::GameObject* ExitPoint() const { return exitPoint.Get(); }
    bool IsSimulated() const { return isSimulated; }

private:
    std::string type_;
    platform::Ref<platform::GameObject> attackedRoom;
    std::vector<SpawnEntry> objectsToSpawn;
    std::string nestObject;
    platform::Ref<platform::GameObject> spawnPoint;
    platform::Ref<platform::GameObject> exitPoint;
    bool isSimulated;
};
