#pragma once

#include "platform/core/Component.h"

// The holder of the fire popup: set in front of the HUD's other panels at start, so that the
// popup's backlight covers the top bar and every button and takes the taps beside the box.
class ThisPanel_TopBackglihtFire : public platform::Component {
public:
    void Init();
};
