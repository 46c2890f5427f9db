#pragma once

#include <functional>
#include <vector>

#include "platform/tween/ValueTween.h"

namespace platform {

class Random;

// A shake about the start value: `vibrato` random offsets a second, each in a
// direction that turns about half a circle (give or take `randomness` degrees)
// from the one before, scaled by `strength` per axis and dying away when fading
// out; the last step returns to the start exactly. The offsets are drawn when the
// tween first plays.
class ShakeTween final : public ValueTween<Vector3> {
public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut, Random& random);

protected:
    Vector3 Evaluate(float eased) const override;
    void Prepare() override;

private:
    Vector3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    Random& random;
    std::vector<Vector3> offsets;  // one per step; the last is zero
};

}  // namespace platform
