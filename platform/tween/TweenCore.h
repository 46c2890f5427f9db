#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

class Object;

// One tween's timing, loops, callbacks and target. Value tweens and sequences
// derive from it; a plain core is an interval or a delayed call.
//
// The playhead runs from 0 to Span(): the delay, then the loops. Any failure of
// user code (a callback, a getter or setter, a custom ease) is logged and ends the
// tween silently, as does the loss of its target.
class TweenCore {
public:
    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Frame times summed in floats fall a hair short of a whole duration: this close counts as the end.
    static constexpr double endSnap = 1e-5;

    // --- settings
    float duration;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool realtime = false;
    float timeScale = 1;
    Ease ease = Ease::OutQuad;
    EaseFunction curve;  // overrides ease when set
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    bool playing = true;

    virtual void SetRelative(bool) {}
    void SetTarget(const Object& object);
    // Whether Kill(object) reaches this tween (a sequence also looks at its tweens).
    virtual bool Targets(const Object& object) const;

    // --- state
    bool IsKilled() const { return killed; }
    // Killed, or its target is gone (it is then silenced at its next update).
    bool Ended() const { return killed || TargetGone(); }
    bool IsStarted() const { return started; }
    TweenCore* Parent() const { return parent; }
    bool IsPlaying() const;
    double Position() const { return position; }
    // Delay plus all loops; infinite when endless.
    double Span() const;

    // --- play
    // A frame's worth of time for a top-level tween; it ends once it has reached its end.
    void Advance(double seconds);
    // Moves the playhead, calling back on the start, every loop end and the end.
    void MoveTo(double to);
    void Restart();
    void Kill(bool complete);
    // Ends without any callback (the target is gone, or user code failed).
    void Silence();

protected:
    float Eased(float t) const { return curve ? curve(t) : EaseValue(ease, t); }

    // Reads the start values, once, when the tween first plays.
    virtual void Startup() {}
    // Shows loop `loop` at `local` seconds into it (0..duration).
    virtual void Render(std::int64_t, double) {}
    // Back to the start values, for a restart.
    virtual void Rewind() {}
    virtual void EndChildren(bool) {}

    // Runs user code; a failure is logged and silences the tween.
    template <class Fn>
    void Guard(Fn&& fn) {
        if (killed) return;
        try {
            fn();
        } catch (const std::exception& e) {
            Failed(e);
        }
    }
    void Invoke(const std::function<void()>& callback) {
        if (callback) Guard(callback);
    }

private:
    friend class SequenceCore;

    std::int64_t LoopAt(double playTime) const;
    void RewindToStart();
    // The end's callbacks, once per arrival.
    void Reached();
    void End();
    void Failed(const std::exception& e);
    bool TargetGone() const;

    TweenCore* parent = nullptr;  // the sequence that owns this tween
    double position = 0;
    bool started = false;
    bool atEnd = false;  // the end has been reached and called back
    bool killed = false;
    const Object* target = nullptr;
    std::weak_ptr<const Object*> targetLife;
};

}  // namespace platform
