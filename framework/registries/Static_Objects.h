#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisStreet;

// Publishes shared scene objects when created.
class Static_Objects : public platform::Component {
public:
    platform::Ref<platform::GameObject> trash;   // the trash object (its transform)
    platform::Ref<ThisStreet> street;

    void OnCreate() override {
        s_trash = trash;
        s_street = street;
    }

    static inline platform::Ref<platform::GameObject> s_trash;
    static inline platform::Ref<ThisStreet> s_street;
};
