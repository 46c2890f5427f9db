#pragma once

#include <memory>
#include <vector>

#include "framework/events/GameEventCallback.h"

class GameEvent;

// The callbacks of one event type. The list is replaced as a whole on every change,
// so a dispatch in progress calls the list as it was when it began.
class GameEventHandler {
public:
    void Add(GameEventCallback callback);
    // Removes the last registered callback equal to this one; nothing when there is none.
    void Remove(const GameEventCallback& callback);
    // Calls every callback in order; a failing callback stops the rest and the failure goes on to the caller.
    void OnEventDispatched(GameEvent& e) const;
    std::size_t Count() const { return callbacks->size(); }

private:
    std::shared_ptr<const std::vector<GameEventCallback>> callbacks = std::make_shared<std::vector<GameEventCallback>>();
};
