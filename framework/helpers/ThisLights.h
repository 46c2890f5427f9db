#pragma once

#include "platform/core/Component.h"

// Carries the light scale an editor set on the scene; no behaviour of its own.
class ThisLights : public platform::Component {
public:
    float mainScale = 10;
};
