#pragma once

#include <functional>
#include <vector>

#include "platform/tween/ValueTween.h"

namespace platform {

// A move along cubic Bézier segments from the start value. The points come in
// threes: a waypoint, then the control point near the segment's start and the one
// near the waypoint. The eased progress runs along the path at constant speed,
// measured on `resolution` samples per segment.
class PathTween final : public ValueTween<Vector3> {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
              float duration, int resolution);

protected:
    Vector3 Evaluate(float eased) const override;
    void Prepare() override;

private:
    Vector3 PointAt(std::size_t segment, float u) const;

    std::vector<Vector3> points;
    int resolution;
    std::vector<float> lengths;  // path length at each sample, from the start
};

}  // namespace platform
