/*
 * Builds the core for each kind of tween and hands it to the running world's TweenManager, which
 * returns the handle. Arguments checked here throw before a core exists. Nothing plays during
 * these calls: the first step comes from a later manager update, or from a call that completes the
 * tween. No target is set, so callers link one through the handle if they need it.
 */
#include "platform/tween/Tweens.h"

#include <memory>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// Looked up on every call rather than cached, so new tweens go to the world that is current then.
TweenManager& Tweens::Manager() { return World::Get().GetService<TweenManager>(); }

void Tweens::CheckDuration(float duration) {
    // The negated comparison also rejects NaN. Zero is allowed: such a tween shows its end as soon
    // as it plays.
    if (!(duration >= 0)) throw std::invalid_argument("A tween's duration must not be negative.");
}

// T is deduced from `end` alone, as type_identity_t keeps the functions out of deduction; lambdas
// can then convert to std::function. An end of 1.0f makes T float.
template <TweenValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 T end, float duration) {
    CheckDuration(duration);
    return Manager().Add(std::make_shared<LerpTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// The template's body is only in this source file, so each type in TweenValue needs an
// instantiation here or callers elsewhere fail to link.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// The getter returns the fixed `from`, so SetRelative makes `to` an offset: from 2 with to 3 ends
// at 5.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    return To<float>([from] { return from; }, std::move(onStep), to, duration);
}

Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                   int jumps, float duration) {
    CheckDuration(duration);
    if (jumps < 0) throw std::invalid_argument("A jump's count must not be negative.");
    return Manager().Add(
        std::make_shared<JumpTween>(std::move(getter), std::move(setter), end, power, jumps, duration));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    CheckDuration(duration);
    TweenManager& manager = Manager();
    // Randomness outside the range is clamped, not refused: 270 becomes 180.
    return manager.Add(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                                    Mathf::Clamp(randomness, 0.0f, 180.0f), fadeOut,
                                                    manager.ShakeRandom()));
}

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
                   float duration, int resolution) {
    CheckDuration(duration);
    return Manager().Add(
        std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points), duration, resolution));
}

Sequence Tweens::NewSequence() { return Sequence(Manager().Add(std::make_shared<SequenceCore>())); }

// The wait is the core's duration, not its delay field, and the callback sits in the onComplete
// slot. Calling OnComplete on the returned handle therefore replaces it, and Complete() runs it
// early. With a delay of 0 it still waits for the tween to play.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    CheckDuration(delay);
    auto core = std::make_shared<TweenCore>(delay);
    core->onComplete = std::move(callback);
    core->realtime = ignoreTimeScale;
    return Manager().Add(std::move(core));
}

int Tweens::Kill(const Object& target, bool complete) { return Manager().Kill(target, complete); }

}  // namespace platform
