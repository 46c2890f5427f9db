/*
 * Copies the two factory handles set on the component into static ones at creation, so that code
 * without a reference to the component can reach them.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FactoryItems;
class FactoryLogs;

// Publishes the factories when created.
class Static_Factories : public platform::Component {
public:
    platform::Ref<FactoryItems> factoryItems;
    platform::Ref<FactoryLogs> factoryLogs;

    void OnCreate() override {
        s_factoryItems = factoryItems;
        s_factoryLogs = factoryLogs;
    }

    static inline platform::Ref<FactoryItems> s_factoryItems;
    static inline platform::Ref<FactoryLogs> s_factoryLogs;
};
