/*
 * Builds the record of a resource change and gives its three values out by property name.
 */
#include "framework/events/ResourceGameEvent.h"

platform::Hook<ResourceGameEvent&> ResourceGameEvent::ResourceGameEventCreation;

ResourceGameEvent::ResourceGameEvent(std::string resource_, float change_, float current_, bool fromEveryMinuteUsage)
    : resource(std::move(resource_)), change(change_), current(current_) {
    // Invoked from the body, when the members are already set, so the hook's listeners get a
    // complete record.
    if (!fromEveryMinuteUsage) ResourceGameEventCreation.Invoke(*this);
}

bool ResourceGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name == "resource") out = resource;
    else if (name == "change") out = change;
    else if (name == "current") out = current;
    else return false;
    return true;
}
