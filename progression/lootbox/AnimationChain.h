#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "progression/lootbox/UIAnimation.h"

// Steps run one after another. A step that finishes hands over to the next; a step that is cut short
// hands over to the next step that may not be skipped, dropping the skippable ones between.
class AnimationChain {
public:
    using OnFinishedDelegate = platform::Hook<>;
    // Raised when the queue runs empty.
    OnFinishedDelegate OnFinish;

    AnimationChain& Queue(std::shared_ptr<UIAnimation> step);
    AnimationChain& Start();
    void Touch();
    UIAnimation* Current() const { return current.get(); }

private:
    void Continue();
    void Continue(std::shared_ptr<UIAnimation> step);
    void ContinueSkip();
    void Retire();

    std::deque<std::shared_ptr<UIAnimation>> animations;
    std::shared_ptr<UIAnimation> current;
    // Ended steps live as long as the chain: the one that just ended is still on the call stack.
    std::vector<std::shared_ptr<UIAnimation>> ended;
    std::vector<platform::Subscription> subscriptions;
};
