#pragma once

#include <string>

#include "framework/events/GameEvent.h"

class MoodGameEvent final : public GameEvent {
public:
    explicit MoodGameEvent(std::string mood) : mood(std::move(mood)) {}
    GameEventType GetEventType() const override { return GameEventType::HOBO_MOOD_CHANGE; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    std::string mood;   // the notification id of the mood level, e.g. "worst"
};
