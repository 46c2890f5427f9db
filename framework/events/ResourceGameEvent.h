#pragma once

#include <string>

#include "framework/events/GameEvent.h"
#include "platform/events/Hook.h"

// A change of one resource. Every new record, except the per-second usage ones,
// is first shown to the creation hook (quests count it), then dispatched by its raiser.
class ResourceGameEvent final : public GameEvent {
public:
    ResourceGameEvent(std::string resource, float change, float current, bool fromEveryMinuteUsage = false);

    GameEventType GetEventType() const override { return GameEventType::RESOURCE; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    static platform::Hook<ResourceGameEvent&> ResourceGameEventCreation;

    std::string resource;
    float change;
    float current;
};
