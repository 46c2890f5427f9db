#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// Number helpers. Rounding to whole numbers is half to even everywhere in the game.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;

    static double RoundHalfEven(double v) { return std::nearbyint(v); } // default FE_TONEAREST: ties to even
    // Half to even; fails (std::out_of_range) when the value does not fit.
    static int RoundToInt(double v);
    static std::int64_t RoundToLong(double v);
    static int FloorToInt(double v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(double v) { return static_cast<int>(std::ceil(v)); }

    template <class T>
    static constexpr T Clamp(T v, T lo, T hi) { return std::min(std::max(v, lo), hi); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float from, float to, float maxStep) {
        return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
    }
    static bool Approximately(float a, float b) {
        return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
    }
};

} // namespace platform
