#pragma once

#include "platform/math/Rect.h"

class ManagerCamera;

// The rendering camera, its three virtual cameras, the pan boundary and the
// ManagerCamera that drives them, as the main scene has them.
struct CameraRig {
    // The camera looks at the world plane from startZ (negative); panning stays within
    // bounds (world units, bottom left corner and size).
    static ManagerCamera& Build(const platform::Rect& bounds, float startZ);
};
