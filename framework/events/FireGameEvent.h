/*
 * An event record of type FIRE that carries one text, readable directly or by name through
 * TryGetProperty.
 */
#pragma once

#include <string>

#include "framework/events/GameEvent.h"

class FireGameEvent final : public GameEvent {
public:
    explicit FireGameEvent(std::string stage) : stage(std::move(stage)) {}
    GameEventType GetEventType() const override { return GameEventType::FIRE; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    std::string stage;   // "start" or "finish"
};
