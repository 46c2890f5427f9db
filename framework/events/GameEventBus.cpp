#include "framework/events/GameEventBus.h"

#include "framework/events/GameEvent.h"

namespace {
GameEventBus* instance = nullptr;
}

GameEventBus* GameEventBus::GetInstance() { return instance; }

void GameEventBus::OnCreate() {
    for (int i = 0; i < GameEventTypeCount; ++i) callbacks[static_cast<GameEventType>(i)];
    instance = this;
}

void GameEventBus::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameEventBus::Register(GameEventType type, GameEventCallback callback) { callbacks.at(type).Add(std::move(callback)); }

void GameEventBus::Unregister(GameEventType type, const GameEventCallback& callback) { callbacks.at(type).Remove(callback); }

void GameEventBus::Dispatch(GameEvent& e) { callbacks.at(e.GetEventType()).OnEventDispatched(e); }

std::size_t GameEventBus::CallbackCount(GameEventType type) const { return callbacks.at(type).Count(); }
