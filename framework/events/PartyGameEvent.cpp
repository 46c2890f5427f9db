/*
 * Gives the party's stage out by property name; another name leaves out untouched.
 */
#include "framework/events/PartyGameEvent.h"

bool PartyGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name != "stage") return false;
    out = stage;
    return true;
}
