#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

class Object;
class TweenCore;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop goes on from where the last one ended (value tweens)
};

// A handle to a running tween or sequence. It may be kept after the tween has
// ended (or its target is gone): IsActive() is then false and every call does nothing. Settings return
// the handle, so they chain. A tween plays from the next tween update (once per
// frame, after the routines) and is killed when it completes.
//
// A tween added to a sequence belongs to it: its timing (delay, loops, update
// mode, speed) can no longer change, Pause/Play/Restart/Complete do nothing, and
// Kill takes it out of the sequence's play, which goes on without it.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Active and neither paused nor in a paused sequence.
    bool IsPlaying() const;
    // Seconds of one loop, without the delay.
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    // Takes effect only before the tween has started.
    Tween& SetDelay(float seconds);
    // loops -1: endless; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real time, which runs on while the game is frozen; false (the default): scaled time.
    Tween& SetUpdate(bool realtime);
    // The speed factor of this tween alone; 0 stands it still.
    Tween& SetTimeScale(float scale);
    // The end value is an offset from the start value (tweens that have an end value).
    Tween& SetRelative(bool relative = true);
    // Links the tween to an object: Tweens::Kill(object) finds it, and it stops
    // silently once the object is gone. Shortcuts set their target themselves.
    Tween& SetTarget(const Object& target);

    // Each kind of callback is one slot: setting it again replaces it.
    Tween& OnStart(std::function<void()> callback);         // once, when it first plays after its delay
    Tween& OnUpdate(std::function<void()> callback);        // after every update that moved it
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // when it reaches its end
    Tween& OnKill(std::function<void()> callback);          // when it ends for any reason, completion included

    void Pause();
    void Play();
    // Back to the start (its delay included) and playing.
    void Restart();
    // Jumps to the end, calls back as if played there, and ends. An endless tween
    // ends with its current loop (for Yoyo: its current back-and-forth pair).
    void Complete();
    void Kill(bool complete = false);

private:
    friend class Sequence;
    friend class TweenManager;

    explicit Tween(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}
    // The core while the tween is alive, else null; held for the call, as callbacks run inside it.
    std::shared_ptr<TweenCore> Live() const;
    std::shared_ptr<TweenCore> TopLevel() const;  // Live() unless the tween is in a sequence
    std::shared_ptr<TweenCore> Timing() const;    // Live(); fails for a tween in a sequence

    std::weak_ptr<TweenCore> core;
};

}  // namespace platform
