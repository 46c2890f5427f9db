#pragma once

#include "platform/core/Component.h"

// Gives the scrollbar on its object a handle of size 0 when created.
class ControllScrollBarHandleSize : public platform::Component {
public:
    void OnCreate() override;
};
