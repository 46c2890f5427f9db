#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// On a tool in a hobo's hands: its effect shows while the tool does and goes with it.
class ToolSet : public platform::Component {
public:
    platform::Ref<platform::GameObject> particle;

    void OnEnable() override {
        if (particle) particle->SetActive(true);
    }
    void OnDisable() override {
        if (particle) particle->SetActive(false);
    }
};
