/*
 * Logs an exception from an event handler with the component's type, the name of its object and
 * the exception's message.
 */
#include "platform/ui/ExecuteEvents.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace platform::ui {

void ExecuteEvents::Report(const Component& component, const std::exception& e) {
    Log::Error("Event handler " + TypeName(typeid(component)) + " on '" + component.gameObject().name +
               "' failed: " + e.what());
}

}  // namespace platform::ui
