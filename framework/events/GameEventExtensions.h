#pragma once

#include <string_view>

#include "framework/events/GameEvent.h"

struct GameEventExtensions {
    // The record's payload property of that exact name; fails when it has none.
    static GameEventValue GetPropertyValue(const GameEvent& e, std::string_view propertyName);
};
