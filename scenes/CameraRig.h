#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

class ManagerCamera;

// The rendering camera, its three virtual cameras, the pan boundary and the
// ManagerCamera that drives them, as the main scene has them.
struct CameraRig {
    // The camera starts at start (z negative: in front of the world plane); panning stays
    // within bounds (world units, bottom left corner and size); an assignment from the hobo card
    // turns the view to rooms (x and y).
    static ManagerCamera& Build(const platform::Rect& bounds, platform::Vector3 start, platform::Vector2 rooms);
    // A view the tutorial can turn to by name: the object view frames that world rectangle.
    static void AddTarget(ManagerCamera& rig, const char* name, const platform::Rect& frame);
};
