#pragma once

#include "platform/math/Vector.h"

namespace platform {

// A half-line in world space. Cameras make them from screen points; physics casts them.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // need not be normalised; casts normalise it
};

}  // namespace platform
