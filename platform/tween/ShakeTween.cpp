/*
 * Shakes a value by sliding between random offsets about its start. Prepare draws all the offsets
 * up front, so Evaluate is a plain lookup that gives the same result for the same progress.
 * Evaluate therefore needs Prepare to have run.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace platform {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut, Random& random)
    : ValueTween<Vector3>(std::move(getter), std::move(setter), duration),
      strength(strength),
      vibrato(vibrato),
      randomness(randomness),
      fadeOut(fadeOut),
      random(random) {}

void ShakeTween::Prepare() {
    // A vibrato of 10 for 0.5 s gives 5 steps; there are at least 2, since the fade divides by
    // steps - 1.
    const int steps = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    offsets.assign(static_cast<std::size_t>(steps), Vector3{});
    float angle = random.Range(0.0f, 360.0f);
    // Stops one short, leaving the last offset zero so that the shake ends at start.
    for (int i = 0; i + 1 < steps; ++i) {
        if (i > 0) angle += 180 + random.Range(-randomness, randomness);
        const float radians = angle * Mathf::PI / 180;
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(steps - 1) : 1;
        const float c = std::cos(radians) * fade, s = std::sin(radians) * fade;
        offsets[static_cast<std::size_t>(i)] = {strength.x * c, strength.y * s, strength.z * c};
    }
}

Vector3 ShakeTween::Evaluate(float eased) const {
    const float steps = static_cast<float>(offsets.size());
    const float at = std::clamp(eased, 0.0f, 1.0f) * steps;
    // With 5 steps, progress 0.5 gives at = 2.5, halfway from offsets[1] to offsets[2]. Progress 1
    // would give step 5, hence the min.
    const std::size_t step = std::min(offsets.size() - 1, static_cast<std::size_t>(at));
    const Vector3 from = step == 0 ? Vector3{} : offsets[step - 1];
    return start + Vector3::Lerp(from, offsets[step], at - static_cast<float>(step));
}

}  // namespace platform
