/*
 * Gives six happenings a class each, told apart by the fixed GameEventType that GetEventType
 * returns. None of them overrides TryGetProperty, so a lookup by property name gets whatever
 * GameEvent itself answers.
 */
#pragma once

#include "framework/events/GameEvent.h"

// The records that carry no payload: only their type and an optional focus target.

class LoadDoneGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::LOAD_DONE; }
};

class NewHoboGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::NEW_HOBO; }
};

class HoboReturnGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::HOBO_RETURN; }
};

class StorageGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::STORAGE; }
};

class HoboWannaQuitGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::HOBO_WANNA_QUIT; }
};

class SelectGameEvent final : public GameEvent {
public:
    GameEventType GetEventType() const override { return GameEventType::SELECT; }
};
