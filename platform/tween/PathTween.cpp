/*
 * Moves a value along joined cubic curves at even speed. Prepare walks the curves and stores the
 * running length at each sample; Evaluate turns eased progress into a distance, finds it in that
 * table and asks PointAt for the point. So start must be read before Prepare, and Prepare must run
 * before Evaluate.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
                     float duration, int resolution)
    : ValueTween<Vector3>(std::move(getter), std::move(setter), duration),
      points(std::move(points)),
      resolution(resolution) {
    // The parameter of the same name has been moved from, so the check must read the member.
    if (this->points.empty() || this->points.size() % 3 != 0)
        throw std::invalid_argument("A path needs its points in threes: a waypoint and its two control points.");
    if (resolution < 1) throw std::invalid_argument("A path's resolution must be at least 1.");
}

// Segment 1 runs from points[0] to points[3], bent by points[4] and points[5]; segment 0 begins at
// start.
Vector3 PathTween::PointAt(std::size_t segment, float u) const {
    const Vector3 p0 = segment == 0 ? start : points[segment * 3 - 3];
    const Vector3& c0 = points[segment * 3 + 1];
    const Vector3& c1 = points[segment * 3 + 2];
    const Vector3& p1 = points[segment * 3];
    const float v = 1 - u;
    return p0 * (v * v * v) + c0 * (3 * v * v * u) + c1 * (3 * v * u * u) + p1 * (u * u * u);
}

void PathTween::Prepare() {
    const std::size_t segments = points.size() / 3;
    lengths.assign(1, 0.0f);
    Vector3 last = start;
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution; ++i) {
            const Vector3 p = PointAt(s, static_cast<float>(i) / static_cast<float>(resolution));
            lengths.push_back(lengths.back() + Vector3::Distance(last, p));
            last = p;
        }
    }
}

Vector3 PathTween::Evaluate(float eased) const {
    const std::size_t samples = lengths.size() - 1;
    const float total = lengths.back();
    float at;  // in samples from the start
    if (total <= 0) {
        at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(samples);
    } else {
        const float distance = std::clamp(eased, 0.0f, 1.0f) * total;
        // With lengths 0, 4, 10 and half progress, distance 5 lies past entry 1, so at = 1 + 1/6.
        const auto next = std::upper_bound(lengths.begin(), lengths.end(), distance);
        // Only the full length has no greater entry, so the path ends exactly on its last
        // waypoint.
        if (next == lengths.end()) return points[points.size() - 3];
        const std::size_t i = static_cast<std::size_t>(next - lengths.begin()) - 1;
        const float piece = lengths[i + 1] - lengths[i];
        at = static_cast<float>(i) + (piece > 0 ? (distance - lengths[i]) / piece : 0);
    }
    const std::size_t perSegment = static_cast<std::size_t>(resolution);
    // Progress 1 on a path of no length gives at = samples, which is one segment too far without
    // the min.
    const std::size_t segment = std::min(samples / perSegment - 1, static_cast<std::size_t>(at) / perSegment);
    const float u = (at - static_cast<float>(segment * perSegment)) / static_cast<float>(perSegment);
    return PointAt(segment, std::min(u, 1.0f));
}

}  // namespace platform
