/*
 * Wraps plain functions, guards calls against a vanished receiver and defines equality.
 */
#include "framework/events/GameEventCallback.h"

GameEventCallback GameEventCallback::From(std::function<void(GameEvent&)> fn) {
    GameEventCallback cb;
    // Only the pointer matters: each From call makes a new one, so the same function wrapped twice
    // is unequal.
    cb.identity = std::make_shared<int>(0);
    cb.call = std::move(fn);
    return cb;
}

void GameEventCallback::operator()(GameEvent& e) const {
    if (IsAlive()) call(e);
}

bool GameEventCallback::operator==(const GameEventCallback& other) const {
    // A plain function never equals a bound method, whose identity is null.
    if (identity || other.identity) return identity == other.identity;
    return receiver == other.receiver && receiverType == other.receiverType && methodBytes == other.methodBytes;
}
