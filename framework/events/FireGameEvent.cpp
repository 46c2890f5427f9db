/*
 * Hands out the stage text by name; for other names out stays untouched.
 */
#include "framework/events/FireGameEvent.h"

bool FireGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name != "stage") return false;
    out = stage;
    return true;
}
