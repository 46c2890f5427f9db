/*
 * Carries the stage of a party as text, to be read directly or under the property name "stage".
 */
#pragma once

#include <string>

#include "framework/events/GameEvent.h"

class PartyGameEvent final : public GameEvent {
public:
    explicit PartyGameEvent(std::string partyStage) : stage(std::move(partyStage)) {}
    GameEventType GetEventType() const override { return GameEventType::PARTY; }
    bool TryGetProperty(std::string_view name, GameEventValue& out) const override;

    std::string stage;   // "start" or "finish"
};
