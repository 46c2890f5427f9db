/*
 * Passes calls on a handle to a core it holds only weakly, so a handle never keeps a tween alive.
 * One of three gates comes first: Live for most settings and callbacks, TopLevel for playback
 * control, Timing for what a sequence dictates. The first two turn a disallowed call into a no-op,
 * while Timing throws for a tween that has a parent.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/TweenCore.h"

namespace platform {

std::shared_ptr<TweenCore> Tween::Live() const {
    std::shared_ptr<TweenCore> c = core.lock();
    return c && !c->Ended() ? c : nullptr;
}

std::shared_ptr<TweenCore> Tween::TopLevel() const {
    std::shared_ptr<TweenCore> c = Live();
    return c && !c->Parent() ? c : nullptr;
}

std::shared_ptr<TweenCore> Tween::Timing() const {
    std::shared_ptr<TweenCore> c = Live();
    if (c && c->Parent()) throw std::logic_error("A tween in a sequence follows the sequence's timing.");
    return c;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto c = Live();
    return c && c->IsPlaying();
}

float Tween::Duration() const {
    auto c = Live();
    return c ? c->duration : 0;
}

// Drops the custom curve as well, because Eased prefers a set curve and would ignore the new ease.
Tween& Tween::SetEase(Ease ease) {
    if (auto c = Live()) {
        c->ease = ease;
        c->curve = nullptr;
    }
    return *this;
}

// An empty function clears the curve, so the tween falls back to its stored ease.
Tween& Tween::SetEase(EaseFunction curve) {
    if (auto c = Live()) c->curve = std::move(curve);
    return *this;
}

// The range check comes first, so a negative delay throws even on a handle whose tween has ended.
Tween& Tween::SetDelay(float seconds) {
    if (seconds < 0) throw std::invalid_argument("A delay must not be negative.");
    if (auto c = Timing(); c && !c->IsStarted()) c->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Timing()) {
        // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 3 stays 3.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
    if (auto c = Timing()) c->realtime = realtime;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(scale >= 0)) throw std::invalid_argument("A tween's time scale must not be negative.");
    if (auto c = Timing()) c->timeScale = scale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Live()) c->SetRelative(relative);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto c = Live()) c->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Live()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Live()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Live()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto c = TopLevel()) c->playing = false;
}

void Tween::Play() {
    if (auto c = TopLevel()) c->playing = true;
}

void Tween::Restart() {
    if (auto c = TopLevel()) c->Restart();
}

void Tween::Complete() {
    if (auto c = TopLevel()) c->Kill(true);
}

// Uses Live rather than TopLevel, so a tween inside a sequence can still be killed on its own.
void Tween::Kill(bool complete) {
    if (auto c = Live()) c->Kill(complete);
}

}  // namespace platform
