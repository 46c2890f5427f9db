#pragma once

#include <optional>

#include "platform/math/Vector.h"
#include "platform/physics/Ray.h"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    // Edges count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The distance along the ray (direction normalised) at which it enters the box.
    // A ray that starts inside the box does not hit it, as it enters through no face.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

}  // namespace platform
