#pragma once

#include <functional>
#include <memory>

#include "platform/events/Subscription.h"
#include "platform/tween/Sequence.h"
#include "progression/lootbox/AnimationContext.h"
#include "progression/lootbox/UIAnimation.h"

// The seven steps of a lootbox opening: the box pops in, waits for a tap and bursts, the rewards
// show one by one, then all in a row until the collect button, and fly away.
namespace ThisPanelLootboxAnimations {

class Step : public UIAnimation {
public:
    explicit Step(std::shared_ptr<AnimationContext> context) : ctx(std::move(context)) {}
    ~Step() override { sequence.Kill(); }

protected:
    std::shared_ptr<AnimationContext> ctx;
    platform::Sequence sequence;
    platform::Subscription collect;

    // The sequence ends by finishing the step.
    void Play();
    // Listens to the collect button until it is pressed (or Unlisten).
    void ListenToCollect(std::function<void()> onPressed);
    void Unlisten() { collect.Reset(); }
    // The sequence stopped where it is: its trailing callbacks never run.
    void Stop() { sequence.Kill(); }
};

class LootboxDisplayAnimation final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override;
    bool Skipable() const override { return false; }
};

class LootboxWaitForClickAnimation final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override;
    bool Skipable() const override { return true; }
};

class LootboxExplodeAnimation final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override;
    bool Skipable() const override { return false; }
};

class RewardsOneByOneDisplayAnimation final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override;
    bool Skipable() const override { return true; }
};

class RewardsAllDisplayAnimation final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override {}
    bool Skipable() const override { return false; }

private:
    void Pressed();
};

class RewardsAllWaitForCollect final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override {}
    bool Skipable() const override { return true; }

private:
    void Pressed();
};

class RewardsCollect final : public Step {
public:
    using Step::Step;
    void Start() override;
    void Touch() override {}
    bool Skipable() const override { return false; }
};

}  // namespace ThisPanelLootboxAnimations
