/*
 * Reads a payload property by name, turning a false from TryGetProperty into an exception that
 * names the event type and the property.
 */
#include "framework/events/GameEventExtensions.h"

#include <stdexcept>
#include <string>

GameEventValue GameEventExtensions::GetPropertyValue(const GameEvent& e, std::string_view propertyName) {
    GameEventValue value;
    if (!e.TryGetProperty(propertyName, value))
        throw std::invalid_argument(std::string("Event ") + GameEventTypeName(e.GetEventType()) + " has no property '" +
                                    std::string(propertyName) + "'.");
    return value;
}
