/*
 * Changes the callback list by copying it, editing the copy and swapping that in.
 */
#include "framework/events/GameEventHandler.h"

void GameEventHandler::Add(GameEventCallback callback) {
    auto next = std::make_shared<std::vector<GameEventCallback>>(*callbacks);
    next->push_back(std::move(callback));
    callbacks = std::move(next);
}

void GameEventHandler::Remove(const GameEventCallback& callback) {
    // Walks backwards; the test comes before the decrement, so an empty list ends at once without
    // wrapping.
    for (std::size_t i = callbacks->size(); i-- > 0;) {
        if (!((*callbacks)[i] == callback)) continue;
        auto next = std::make_shared<std::vector<GameEventCallback>>(*callbacks);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        callbacks = std::move(next);
        return;
    }
}

void GameEventHandler::OnEventDispatched(GameEvent& e) const {
    // A second owner keeps this list alive while callbacks add or remove others.
    const auto snapshot = callbacks;
    for (const auto& cb : *snapshot) cb(e);
}
