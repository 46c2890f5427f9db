#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/tween/ValueTween.h"

namespace platform {

// A move to an end position with hops: each of `jumps` arcs rises `power` units
// above the straight line, and the eased progress runs through them all.
class JumpTween final : public LerpTween<Vector3> {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power, int jumps,
              float duration)
        : LerpTween<Vector3>(std::move(getter), std::move(setter), end, duration), power(power), jumps(jumps) {}

protected:
    Vector3 Evaluate(float eased) const override {
        const float hops = eased * static_cast<float>(jumps);
        const float f = hops - std::floor(hops);
        return LerpTween<Vector3>::Evaluate(eased) + Vector3{0, power * 4 * f * (1 - f), 0};
    }

private:
    float power;
    int jumps;
};

}  // namespace platform
