/*
 * Moves a playhead through a tween's delay and loops and turns each move into renders and
 * callbacks. Advance scales the frame time and calls MoveTo, which starts the tween, renders it
 * and reports loop ends, with Reached reporting the final end. A tween finishes through End, which
 * calls onKill, or through Silence, which does not. User code may kill or restart the tween from
 * inside these steps, so the killed, atEnd and position fields are checked again after callbacks.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform {

TweenCore::TweenCore(float duration) : duration(duration) {}

void TweenCore::SetTarget(const Object& object) {
    target = &object;
    targetLife = object.LifeToken();
}

// The life token must still be valid, so a new object at a dead target's address does not match.
bool TweenCore::Targets(const Object& object) const { return target == &object && !targetLife.expired(); }

bool TweenCore::TargetGone() const { return target && targetLife.expired(); }

// A child's own playing flag is ignored; the outermost sequence decides.
bool TweenCore::IsPlaying() const {
    if (killed) return false;
    return parent ? parent->IsPlaying() : playing;
}

double TweenCore::Span() const {
    // Tested before the endless case, so a tween without length has a finite span even when set to
    // loop forever.
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * loops;
}

std::int64_t TweenCore::LoopAt(double playTime) const {
    // The exact end belongs to the last loop: with duration 2 and 3 loops, time 6 gives loop 2 at
    // its full length, not loop 3 at 0.
    if (loops >= 0 && playTime >= static_cast<double>(duration) * loops) return loops - 1;
    return static_cast<std::int64_t>(std::floor(playTime / duration));
}

void TweenCore::Advance(double seconds) {
    if (TargetGone()) Silence();  // paused ones too, so that they do not linger
    if (killed || !playing) return;
    const double span = Span();
    double to = position + seconds * timeScale;
    if (span - to < endSnap) to = span;
    MoveTo(to);
    // Reads position afresh, since a callback that restarted the tween has set it back to 0 and
    // the tween must go on.
    if (!killed && position >= span) End();
}

void TweenCore::MoveTo(double to) {
    if (killed) return;
    if (TargetGone()) {
        Silence();
        return;
    }
    const double span = Span();
    to = std::clamp(to, 0.0, span);
    // An unstarted tween passes even when it does not move; otherwise one without delay could not
    // start at position 0.
    if (started && to == position) return;
    double from = position;
    position = to;
    if (!started) {
        if (to < delay) return;
        started = true;
        Guard([&] { Startup(); });
        Invoke(onStart);
        from = delay;
    }
    if (duration <= 0) {
        // No time to play: the end is shown at once.
        Guard([&] { Render(0, 0); });
        if (!atEnd) {
            Invoke(onUpdate);
            Reached();
        }
        return;
    }
    const double play = span - delay;
    const double a = std::max(0.0, from - delay), b = std::max(0.0, to - delay);
    const std::int64_t loopA = LoopAt(a), loopB = LoopAt(b);
    // Moving back before the end lets the next arrival call back again.
    if (b < play) atEnd = false;
    // With duration 1, a step from 0.8 to 3.2 shows loop 0 at its end, calls onStepComplete once,
    // then shows loop 3 at 0.2.
    if (b > a && loopB > loopA) {
        // The loop it was in ends first; loops that a long frame skipped entirely are not played.
        Guard([&] { Render(loopA, duration); });
        Invoke(onStepComplete);
    }
    Guard([&] { Render(loopB, b - static_cast<double>(loopB) * duration); });
    Invoke(onUpdate);
    if (b >= play) Reached();
}

void TweenCore::Reached() {
    if (atEnd || killed) return;
    // Set before the callbacks, so completing the tween from inside one does not report the end
    // twice.
    atEnd = true;
    Invoke(onStepComplete);
    Invoke(onComplete);
}

void TweenCore::Restart() {
    if (killed) return;
    RewindToStart();
    playing = true;
}

void TweenCore::RewindToStart() {
    position = 0;
    atEnd = false;
    // Before the start there are no start values to go back to.
    if (started) Guard([&] { Rewind(); });
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) {
        if (loops < 0) {
            // An endless tween ends with the loop it is in; a yoyo with its back-and-forth pair.
            const std::int64_t current = started ? LoopAt(std::max(0.0, position - delay)) : 0;
            // Making the loop count finite gives Span() an end to move to. In loop 2 the count
            // becomes 3, or 4 for Yoyo so that the backward half is included.
            std::int64_t last = current + 1;
            if (loopType == LoopType::Yoyo && last % 2 != 0) ++last;
            loops = static_cast<int>(std::min<std::int64_t>(last, std::numeric_limits<int>::max()));
        }
        MoveTo(Span());
        Reached();  // when it already stood at its end, inside its own callback
    }
    End();
}

void TweenCore::End() {
    if (killed) return;
    // Marked first, so a Kill from within onKill returns at once. Guard skips killed tweens, which
    // is why onKill has its own try block.
    killed = true;
    EndChildren(false);
    if (!onKill || TargetGone()) return;
    try {
        onKill();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's kill callback failed: ") + e.what());
    }
}

void TweenCore::Silence() {
    if (killed) return;
    killed = true;
    EndChildren(true);
}

void TweenCore::Failed(const std::exception& e) {
    Log::Error(std::string("A tween failed and was stopped: ") + e.what());
    Silence();
}

}  // namespace platform
