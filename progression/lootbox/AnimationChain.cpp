/*
 * Drives queued animation steps through their finish and skip events, with at most one step
 * current. Each handover first retires the old step, then starts the next one or, with nothing
 * left to run, raises OnFinish. Starting an empty chain therefore finishes it at once.
 */
#include "progression/lootbox/AnimationChain.h"

AnimationChain& AnimationChain::Queue(std::shared_ptr<UIAnimation> step) {
    animations.push_back(std::move(step));
    return *this;
}

AnimationChain& AnimationChain::Start() {
    Continue();
    return *this;
}

void AnimationChain::Touch() {
    if (current) current->Touch();
}

void AnimationChain::Retire() {
    // Unsubscribing first keeps a step that has ended from advancing the chain a second time.
    subscriptions.clear();
    if (current) ended.push_back(std::move(current));
    current.reset();
}

void AnimationChain::Continue() {
    Retire();
    if (animations.empty()) {
        OnFinish.Invoke();
        return;
    }
    std::shared_ptr<UIAnimation> step = std::move(animations.front());
    animations.pop_front();
    Continue(std::move(step));
}

void AnimationChain::Continue(std::shared_ptr<UIAnimation> step) {
    current = step;
    // Both subscriptions come before Start, so a step that ends inside its own Start is still
    // heard.
    subscriptions.push_back(step->OnFinish.Subscribe([this] { Continue(); }));
    subscriptions.push_back(step->OnSkip.Subscribe([this] { ContinueSkip(); }));
    step->Start();
}

void AnimationChain::ContinueSkip() {
    Retire();
    while (!animations.empty()) {
        std::shared_ptr<UIAnimation> step = std::move(animations.front());
        animations.pop_front();
        if (!step->Skipable()) {
            Continue(std::move(step));
            return;
        }
        ended.push_back(std::move(step));
    }
    OnFinish.Invoke();
}
