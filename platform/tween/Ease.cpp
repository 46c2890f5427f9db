/*
 * Turns progress into eased progress by a formula chosen from the enum. No state is kept; the
 * helpers hold the shapes that several eases share, namely the powers and the bounce. Progress is
 * not clamped in general, so keeping it within 0..1 is up to the caller.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

constexpr float pi = Mathf::PI;
constexpr float backOvershoot = 1.70158f;

// Four parabolas of equal steepness; the later three are shifted so that neighbours meet at 1 and
// dip to 0.75, 0.9375 and 0.984375 in between. At t = 1 the last gives 7.5625 * (0.125 / 2.75)^2 +
// 0.984375 = 1.
float OutBounce(float t) {
    constexpr float scale = 7.5625f, width = 2.75f;
    if (t < 1 / width) return scale * t * t;
    if (t < 2 / width) {
        t -= 1.5f / width;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return scale * t * t + 0.984375f;
}

// In, out and in-out forms of t^power.
float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
// The factor 2^(p-1) makes the halves meet: for power 2 at t = 0.5, both 2 * 0.25 and 1 - 1 / 2
// give 0.5.
float InOutPower(float t, int power) {
    const float p = static_cast<float>(power);
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        // Flash itself is linear; only its In, Out and InOut forms are quadratic.
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
        case Ease::InFlash:
            return InPower(t, 2);
        case Ease::OutQuad:
        case Ease::OutFlash:
            return OutPower(t, 2);
        case Ease::InOutQuad:
        case Ease::InOutFlash:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The bare formula gives 2^-10 at t = 0, so the start is pinned to an exact 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps a t slightly over 1 from putting a negative number under the root,
            // which would give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about -0.09.
            return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (backOvershoot + 1) * u * u * u + backOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float s = backOvershoot * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic:
            // The formula gives about -0.0005 at t = 0, so the ends are pinned.
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * pi / 3));
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            const float wave = std::sin((20 * t - 11.125f) * (2 * pi / 4.5f));
            return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * wave / 2 : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
        }
        case Ease::InBounce:
            // OutBounce mirrored in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a whole bounce at double speed and half height; they meet at 0.5.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace platform
