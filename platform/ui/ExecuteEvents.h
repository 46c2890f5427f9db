#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform::ui {

// Delivery of events to the handler components of an object. A handler that throws
// is logged and the others still run, as with every other component call.
class ExecuteEvents {
public:
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (!target) return false;
        std::vector<std::pair<Component*, Handler*>> handlers;
        for (const auto& c : target->Components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled())
                handlers.emplace_back(c.get(), h);
        for (auto& [component, handler] : handlers) {
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Report(*component, e);
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with an enabled handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? &start->transform() : nullptr; t; t = t->GetParent())
            if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* handler = GetEventHandler<Handler>(start);
        Execute<Handler>(handler, std::forward<Call>(call));
        return handler;
    }

private:
    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (const auto& c : object.Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }
    static void Report(const Component& component, const std::exception& e);
};

}  // namespace platform::ui
