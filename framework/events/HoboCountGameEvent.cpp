/*
 * Hands out count by name, as the int alternative of GameEventValue.
 */
#include "framework/events/HoboCountGameEvent.h"

bool HoboCountGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name != "count") return false;
    out = count;
    return true;
}
