#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

namespace platform {

class Object;
class TweenManager;

// Starting tweens in the running world. Value tweens read their start value
// through the getter when they first play and write every step through the
// setter; the default ease is OutQuad (Linear for sequences).
class Tweens {
public:
    // A tween of a float, 2D or 3D vector or colour to an end value.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
    // A float from `from` to `to`, handed to onStep at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onStep);
    // A move to `end` in `jumps` hops, each rising `power` above the straight line.
    static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                      int jumps, float duration);
    // A shake about the start value that ends on it (see ShakeTween). Randomness is in degrees, 0 to 180.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // A move along cubic Bézier segments: points in threes (waypoint, control near the start, control near the
    // waypoint).
    static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
                      float duration, int resolution = 10);
    static Sequence NewSequence();
    // Calls back once after `delay` seconds, of real time when ignoreTimeScale.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Kills the tweens of a target (see TweenManager::Kill); returns how many.
    static int Kill(const Object& target, bool complete = false);

private:
    static TweenManager& Manager();
    static void CheckDuration(float duration);
};

}  // namespace platform
