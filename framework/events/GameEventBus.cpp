/*
 * Routes each record to the handler of its type. OnCreate must run first, because the other
 * methods use at, which throws std::out_of_range for a type that has no handler.
 */
#include "framework/events/GameEventBus.h"

#include "framework/events/GameEvent.h"
#include "framework/registries/Static_Managers.h"

void GameEventBus::OnCreate() {
    // Indexing a map inserts an empty handler. The loop relies on the types being numbered from 0
    // without gaps.
    for (int i = 0; i < GameEventTypeCount; ++i) callbacks[static_cast<GameEventType>(i)];
    Static_Managers::Publish(*this);
}

void GameEventBus::Register(GameEventType type, GameEventCallback callback) { callbacks.at(type).Add(std::move(callback)); }

void GameEventBus::Unregister(GameEventType type, const GameEventCallback& callback) { callbacks.at(type).Remove(callback); }

void GameEventBus::Dispatch(GameEvent& e) { callbacks.at(e.GetEventType()).OnEventDispatched(e); }

std::size_t GameEventBus::CallbackCount(GameEventType type) const { return callbacks.at(type).Count(); }
