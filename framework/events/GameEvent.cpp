/*
 * Stores a record's focus target and sends the record to the published bus. Both calls return the
 * record for chaining; set the target first, since Dispatch runs the callbacks before it returns.
 */
#include "framework/events/GameEvent.h"

#include <stdexcept>

#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"

GameEvent& GameEvent::SetFocusTarget(platform::GameObject* target) {
    focusTarget = target;
    return *this;
}

GameEvent& GameEvent::Dispatch() {
    GameEventBus* bus = Static_Managers::GameEventBus();
    if (!bus) throw std::logic_error(std::string("No event bus to dispatch ") + GameEventTypeName(GetEventType()) + " on.");
    bus->Dispatch(*this);
    return *this;
}

// The base has no payload, so it refuses every name.
bool GameEvent::TryGetProperty(std::string_view, GameEventValue&) const { return false; }
