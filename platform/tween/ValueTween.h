#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// The kinds of value that tweens drive.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Arithmetic on tween values (colours channel by channel).
struct TweenMath {
    template <class T>
    static T Lerp(const T& a, const T& b, float t) {
        return Add(a, Scale(Sub(b, a), t));
    }
    template <class T>
    static T Add(const T& a, const T& b) {
        if constexpr (std::same_as<T, Color>)
            return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        else
            return a + b;
    }
    template <class T>
    static T Sub(const T& a, const T& b) {
        if constexpr (std::same_as<T, Color>)
            return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
        else
            return a - b;
    }
    template <class T>
    static T Scale(const T& a, float s) {
        if constexpr (std::same_as<T, Color>)
            return {a.r * s, a.g * s, a.b * s, a.a * s};
        else
            return a * s;
    }
};

// A tween that drives one value through a getter and a setter. The start value is
// read when the tween first plays; Evaluate gives the value at an eased progress.
template <TweenValue T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, float duration)
        : TweenCore(duration), getter(std::move(getter)), setter(std::move(setter)) {}

protected:
    virtual T Evaluate(float eased) const = 0;
    // What each loop adds in Incremental loops.
    virtual T LoopStep() const { return T{}; }
    // Called after the start value has been read.
    virtual void Prepare() {}

    void Startup() override {
        start = getter();
        Prepare();
    }
    void Render(std::int64_t loop, double local) override {
        float t = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 != 0) t = 1 - t;
        T value = Evaluate(Eased(t));
        if (loopType == LoopType::Incremental && loop > 0)
            value = TweenMath::Add(value, TweenMath::Scale(LoopStep(), static_cast<float>(loop)));
        setter(value);
    }
    void Rewind() override { Render(0, 0); }

    T start{};

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
};

// From the start value to an end value (or by an offset, when relative).
template <TweenValue T>
class LerpTween : public ValueTween<T> {
public:
    LerpTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : ValueTween<T>(std::move(getter), std::move(setter), duration), end(end) {}

    void SetRelative(bool value) override { relative = value; }

protected:
    T Evaluate(float eased) const override { return TweenMath::Lerp(this->start, target, eased); }
    T LoopStep() const override { return TweenMath::Sub(target, this->start); }
    void Prepare() override { target = relative ? TweenMath::Add(this->start, end) : end; }

    T target{};  // the end value once the start is known

private:
    T end;
    bool relative = false;
};

}  // namespace platform
