#include "framework/events/GameEvent.h"

#include <stdexcept>

#include "framework/events/GameEventBus.h"

GameEvent& GameEvent::SetFocusTarget(platform::GameObject* target) {
    focusTarget = target;
    return *this;
}

GameEvent& GameEvent::Dispatch() {
    GameEventBus* bus = GameEventBus::GetInstance();
    if (!bus) throw std::logic_error(std::string("No event bus to dispatch ") + GameEventTypeName(GetEventType()) + " on.");
    bus->Dispatch(*this);
    return *this;
}

bool GameEvent::TryGetProperty(std::string_view, GameEventValue&) const { return false; }
