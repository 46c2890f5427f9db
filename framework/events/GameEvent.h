#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "framework/events/GameEventType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A payload value read by name: every record property is one of these.
using GameEventValue = std::variant<std::monostate, std::string, float, int, bool, platform::GameObject*>;

// Base of every event record: news with an optional focus target (the scene object
// the camera can move to). Records are built, optionally focused, and dispatched at once.
class GameEvent {
public:
    virtual ~GameEvent() = default;

    virtual GameEventType GetEventType() const = 0;

    GameEvent& SetFocusTarget(platform::GameObject* target);
    platform::GameObject* GetFocusTarget() const { return focusTarget.Get(); }
    // Dispatches on the bus instance; fails when there is none.
    GameEvent& Dispatch();

    // The value of the payload property of that name; nullopt-like monostate is never
    // returned for a known name. Unknown names fail (see GameEventExtensions).
    virtual bool TryGetProperty(std::string_view name, GameEventValue& out) const;

protected:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;

private:
    platform::Ref<platform::GameObject> focusTarget;
};
