#pragma once

#include <map>

#include "framework/events/GameEventCallback.h"
#include "framework/events/GameEventHandler.h"
#include "framework/events/GameEventType.h"
#include "platform/core/Component.h"

class GameEvent;

// The main scene's publish-subscribe bus: a dispatch calls, at once and in registration
// order, every callback registered for the record's type.
class GameEventBus : public platform::Component {
public:
    void OnCreate() override;

    void Register(GameEventType type, GameEventCallback callback);
    void Unregister(GameEventType type, const GameEventCallback& callback);
    void Dispatch(GameEvent& e);

    std::size_t CallbackCount(GameEventType type) const;

private:
    std::map<GameEventType, GameEventHandler> callbacks;
};
