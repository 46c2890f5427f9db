#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisStreet;
class ThisGoOut;

// Publishes shared scene objects: the trash, handed over by the scene, when created; the street
// and the exit door publish themselves when created.
class Static_Objects : public platform::Component {
public:
    platform::Ref<platform::GameObject> trash;   // the trash object (its transform)

    void OnCreate() override { s_trash = trash; }

    static inline platform::Ref<platform::GameObject> s_trash;
    static inline platform::Ref<ThisStreet> s_street;
    static inline platform::Ref<ThisGoOut> s_goOut;
};
