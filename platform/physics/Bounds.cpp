/*
 * Answers point, box and ray queries on axis-aligned boxes by comparing the corners that Min and
 * Max derive from center and extents.
 */
#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
}

// Clips the ray against the three pairs of faces and keeps the span that lies inside all of them.
// For a box from -1 to 1 on each axis, a ray from x = -3 along +x enters at 2 and leaves at 4, so
// the result is 2.
std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    const Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3{}) return std::nullopt;
    const Vector3 lo = Min(), hi = Max();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float mins[3] = {lo.x, lo.y, lo.z};
    const float maxs[3] = {hi.x, hi.y, hi.z};
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            // Parallel to this pair of faces: inside the slab or never.
            if (origin[axis] < mins[axis] || origin[axis] > maxs[axis]) return std::nullopt;
            continue;
        }
        float t1 = (mins[axis] - origin[axis]) / d[axis];
        float t2 = (maxs[axis] - origin[axis]) / d[axis];
        // A negative direction meets the max face first.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    // A negative entry means the ray starts inside the box or past it; starting exactly on the
    // entry face gives 0.
    if (enter < 0) return std::nullopt;
    return enter;
}

}  // namespace platform
