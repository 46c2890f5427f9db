#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform {

class VirtualCamera;

// On the main camera: every late frame it puts the camera where the live virtual
// camera is. When the live one changes the camera blends over from where it was
// for blendTime seconds of real time (a frozen game still moves its camera).
class CameraBrain : public Component {
public:
    float blendTime = 0.3f;

    VirtualCamera* LiveCamera() const { return live.Get(); }
    bool IsBlending() const { return blending; }

    void OnLateFrame() override;

private:
    Ref<VirtualCamera> live;
    bool blending = false;
    float blendElapsed = 0;
    Vector3 fromPosition;
    float fromSize = 0;
};

} // namespace platform
