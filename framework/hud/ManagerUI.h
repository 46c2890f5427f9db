#pragma once

#include "platform/core/Component.h"

// The HUD hub of the main scene.
class ManagerUI : public platform::Component {
public:
    // A panel closed on this touch: the camera ignores the touch's next frame.
    bool lastClickCloseUI = false;
};
