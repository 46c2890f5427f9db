#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/ManagerLootboxes.h"
#include "progression/lootbox/AnimationChain.h"
#include "progression/lootbox/AnimationContext.h"

class ContentRow;
namespace platform {
class GameObject;
}

// The lootbox opening popup: a lootbox's rewards in seven steps (or rewards alone in the last four).
// One opening plays at a time; one asked for meanwhile waits its turn.
class ThisPanelOpenLootbox : public platform::Component {
public:
    using RewardList = ManagerLootboxes::RewardList;
    static constexpr const char* templatePrefix = "Prefabs/LootboxPanel/";

    // The popup shown during an opening; the component's own object stays active to start queued ones.
    platform::Ref<platform::GameObject> popup;
    std::string rewardSlotPrefab;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::ui::Image> whiteBlend;
    platform::Ref<platform::ui::Button> collectBtn;
    platform::Ref<platform::ui::Text> tapToOpenText;
    platform::Ref<platform::ui::Image> glow;
    platform::Ref<ThisPanelLootboxRemaining> remaining;
    // Whose openings it shows.
    platform::Ref<ManagerLootboxes> lootboxes;

    std::shared_ptr<AnimationChain> animChain;
    std::shared_ptr<AnimationContext> animCtx;

    void OnCreate() override;
    void OnFrame() override;

    // lockagain: the caller holds a camera lock of its own, which this popup leaves standing.
    void ShowLootboxRewards(const ContentRow& lootboxData, const RewardList& rewards, bool lockagain);
    void ShowRewards(const RewardList& rewards);
    void StartAnimation();
    void PanelClose();
    bool Opening() const { return animChain != nullptr; }
    std::size_t Waiting() const { return queued.size(); }

private:
    void Open(const ContentRow* lootboxData, const RewardList& rewards);
    void SetupContext(const RewardList& rewards, const ContentRow* lootboxData);
    void SetupAnimation();
    void QueueLootboxAnimations();
    void QueueRewardsAnimations();

    std::deque<std::function<void()>> queued;
    // The chain that ended stays until the next: its last step is still on the call stack.
    std::shared_ptr<AnimationChain> endedChain;
    std::int64_t openedFrame = -1;
    platform::Subscription onLootbox, onRewards, chainEnd;
};
