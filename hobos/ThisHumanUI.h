#pragma once

#include "platform/core/Component.h"

// The holder of the overhead widgets: it never turns with the hobo.
class ThisHumanUI : public platform::Component {
public:
    void OnLateFrame() override;
};
