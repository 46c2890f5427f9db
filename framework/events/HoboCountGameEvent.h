/*
 * An event record of type HOBO_COUNT_CHANGE that carries one number, readable directly or by name
 * through TryGetProperty.
 */
#pragma once

#include "framework/events/GameEvent.h"

class HoboCountGameEvent final : public GameEvent {
public:
    explicit HoboCountGameEvent(int count) : count(count) {}
    GameEventType GetEventType() const override { return GameEventType::HOBO_COUNT_CHANGE; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    int count;   // every hobo of the shelter
};
