/*
 * Plays reward openings one after another, with or without a box. A request from the lootbox
 * manager opens at once or waits in a queue. Open locks the camera, builds the hidden pieces and a
 * context shared by the steps, then queues the steps on a chain and starts it. OnFrame passes taps
 * and the back key to the running chain, and takes the next request from the queue when no chain
 * is left. The end of the chain calls PanelClose, which clears the pieces and gives the camera
 * back.
 */
#include "progression/lootbox/ThisPanelOpenLootbox.h"

#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/SettingsView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "progression/lootbox/ThisPanelLootboxAnimations.h"
#include "progression/lootbox/ThisPanelLootboxSlots.h"

namespace anim = ThisPanelLootboxAnimations;

void ThisPanelOpenLootbox::OnCreate() {
    LootboxGlow::Spin(glow.Get());
    if (ManagerLootboxes* manager = lootboxes.Get()) {
        onLootbox = manager->showLootboxRewards.Subscribe(
            [this](const ContentRow& row, const RewardList& rewards, bool lockagain) {
                ShowLootboxRewards(row, rewards, lockagain);
            });
        onRewards = manager->showRewards.Subscribe([this](const RewardList& rewards) { ShowRewards(rewards); });
    }
}

void ThisPanelOpenLootbox::ShowLootboxRewards(const ContentRow& lootboxData, const RewardList& rewards, bool) {
    // The queue is tested as well because no chain runs between a close and the next frame: a
    // request arriving then would overtake the older ones.
    if (Opening() || !queued.empty()) {
        // The rewards are copied into the closure, but the row is held by pointer, so it must
        // outlive the wait.
        queued.push_back([this, row = &lootboxData, rewards] { Open(row, rewards); });
        return;
    }
    Open(&lootboxData, rewards);
}

void ThisPanelOpenLootbox::ShowRewards(const RewardList& rewards) {
    if (Opening() || !queued.empty()) {
        queued.push_back([this, rewards] { Open(nullptr, rewards); });
        return;
    }
    Open(nullptr, rewards);
}

// The order matters: the steps take animCtx when they are made, so the context comes first, and
// the chain must exist before anything is queued on it.
void ThisPanelOpenLootbox::Open(const ContentRow* lootboxData, const RewardList& rewards) {
    if (ManagerCamera* camera = Static_Managers::ManagerCamera())
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    SetupContext(rewards, lootboxData);
    SetupAnimation();
    // No row, no template or a template without the slot component leaves this null; the opening
    // then begins with the rewards.
    if (animCtx->lootbox) QueueLootboxAnimations();
    QueueRewardsAnimations();
    if (popup) popup->SetActive(true);
    // The tap that asked for the opening is not a tap on it.
    openedFrame = platform::Time::FrameCount();
    StartAnimation();
}

void ThisPanelOpenLootbox::SetupContext(const RewardList& rewards, const ContentRow* lootboxData) {
    animCtx = std::make_shared<AnimationContext>();
    animCtx->blend = whiteBlend;
    animCtx->collectBtn = collectBtn;
    animCtx->tapToOpenText = tapToOpenText;
    animCtx->glow = glow;
    animCtx->remaining = remaining;
    platform::World& world = platform::World::Get();
    platform::Transform* parent = content ? &content->transform() : nullptr;
    if (lootboxData) {
        const std::string type = (*lootboxData)["type"].ToText();
        if (remaining && remaining->imagesParent)
            if (platform::Transform* icon = remaining->imagesParent->transform().Find(type))
                icon->gameObject().SetActive(true);
        if (world.HasTemplate(templatePrefix + type)) {
            platform::GameObject& box = world.Instantiate(templatePrefix + type, parent);
            animCtx->lootbox = box.GetComponent<ThisPanelLootboxSlot>();
            // Kept inactive here, like the reward slots below, so that the pieces do not show
            // together as soon as the popup does.
            box.SetActive(false);
        } else {
            // Shown as rewards alone rather than not at all.
            platform::Log::Error("No lootbox template " + std::string(templatePrefix) + type + ".");
        }
    }
    for (const auto& reward : rewards) {
        if (!reward) continue;
        platform::GameObject& object = world.Instantiate(rewardSlotPrefab, parent);
        auto* slot = object.GetComponent<ThisPanelLootboxRewardSlot>();
        if (!slot) {
            platform::Log::Error("The reward slot template " + rewardSlotPrefab + " has no reward slot.");
            // The object already sits under the content, so it is removed rather than left as a
            // stray piece; the other rewards go on.
            world.Destroy(&object);
            continue;
        }
        if (slot->valueText) {
            // A single item shows no amount: a value of 1 hides the text, a value of 2 shows it.
            slot->valueText->gameObject().SetActive(reward->value > 1);
            slot->valueText->SetText("x" + ThisPanelShopDropSlot::Whole(reward->value));
        }
        if (slot->nameText) slot->nameText->SetText(reward->name);
        if (slot->image) slot->image->sprite = reward->img;
        if (slot->background) slot->background->sprite = reward->background;
        object.SetActive(false);
        animCtx->rewards.push_back(slot);
    }
}

void ThisPanelOpenLootbox::SetupAnimation() {
    animChain = std::make_shared<AnimationChain>();
    chainEnd = animChain->OnFinish.Subscribe([this] { PanelClose(); });
}

void ThisPanelOpenLootbox::QueueLootboxAnimations() {
    animChain->Queue(std::make_shared<anim::LootboxDisplayAnimation>(animCtx))
        .Queue(std::make_shared<anim::LootboxWaitForClickAnimation>(animCtx))
        .Queue(std::make_shared<anim::LootboxExplodeAnimation>(animCtx));
}

void ThisPanelOpenLootbox::QueueRewardsAnimations() {
    animChain->Queue(std::make_shared<anim::RewardsOneByOneDisplayAnimation>(animCtx))
        .Queue(std::make_shared<anim::RewardsAllDisplayAnimation>(animCtx))
        .Queue(std::make_shared<anim::RewardsAllWaitForCollect>(animCtx))
        .Queue(std::make_shared<anim::RewardsCollect>(animCtx));
}

void ThisPanelOpenLootbox::StartAnimation() {
    if (animChain) animChain->Start();
}

void ThisPanelOpenLootbox::OnFrame() {
    if (!animChain) {
        // The next opening waits for a frame of its own.
        if (!queued.empty()) {
            // Moved out before the pop, since pop_front destroys the stored function and it has to
            // outlive its own call.
            auto next = std::move(queued.front());
            queued.pop_front();
            next();
        }
        return;
    }
    if (!popup || !popup->IsActiveInHierarchy()) return;
    // The back key is this popup's alone while it plays: it collects once the rewards stand, else taps.
    if (platform::Input::GetKeyDown(platform::Key::Escape)) {
        // Marked before the frame test, so the key press is claimed even in the frame that opened
        // the popup.
        SettingsView::SetEscapePressedThisFrame();
        if (platform::Time::FrameCount() == openedFrame) return;
        if (collectBtn && collectBtn->gameObject().IsActiveInHierarchy())
            collectBtn->onClick.Invoke();
        else
            animChain->Touch();
        return;
    }
    if (platform::Time::FrameCount() == openedFrame) return;
    // A tap counts when a lone finger lifts; with two fingers on the screen nothing is passed on.
    if (platform::Input::TouchCount() == 1 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended)
        animChain->Touch();
}

void ThisPanelOpenLootbox::PanelClose() {
    if (remaining && remaining->imagesParent) {
        platform::Transform& icons = remaining->imagesParent->transform();
        for (int i = 0; i < icons.ChildCount(); ++i) icons.GetChild(i)->gameObject().SetActive(false);
    }
    if (content) {
        platform::Transform& pieces = content->transform();
        // Counting down keeps the index right whether or not Destroy takes the child out of its
        // parent at once.
        for (int i = pieces.ChildCount() - 1; i >= 0; --i) platform::World::Get().Destroy(&pieces.GetChild(i)->gameObject());
    }
    if (collectBtn) collectBtn->gameObject().SetActive(false);
    if (popup) popup->SetActive(false);
    // This runs inside the chain's own finish hook, so the chain is kept alive here while
    // Opening() turns false. A queued request can then start from OnFrame.
    endedChain = std::move(animChain);
    animChain.reset();
    animCtx.reset();
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        // Same kind and owner as in Open, so the two calls pair up.
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();
    }
}
