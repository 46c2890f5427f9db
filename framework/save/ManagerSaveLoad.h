#pragma once

#include "platform/core/Component.h"

// Brings the world up on the main scene's first frame, after every other component's
// first frame (they set initial values that a loaded world overwrites), and then
// announces LOAD_DONE.
class ManagerSaveLoad : public platform::Component {
public:
    ManagerSaveLoad() { SetFirstFrameLast(true); }

    void OnFirstFrame() override;
};
