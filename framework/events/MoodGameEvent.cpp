/*
 * Hands out mood by name and returns false for other names.
 */
#include "framework/events/MoodGameEvent.h"

bool MoodGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name != "mood") return false;
    out = mood;
    return true;
}
