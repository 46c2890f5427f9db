/*
 * Fills one reward tile from either of two sources, a quest reward with its formatted amount or a
 * lootbox with a fixed count of one, and skips whichever of the tile's four widgets is not set.
 */
#include "progression/quests/SingleRewardView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ManagerLootboxes.h"
#include "progression/Rewards.h"

void SingleRewardView::SetView(const Hobo::Rewards::Reward& reward) {
    if (m_icon) m_icon->sprite = reward.img;
    if (m_background) m_background->sprite = reward.background;
    if (m_rewardName) m_rewardName->SetText(reward.name);
    if (m_rewardCount) m_rewardCount->SetText(Hobo::Rewards::AmountText(reward.value));
}

void SingleRewardView::SetView(const LootboxVisualData& visual) {
    if (m_icon) m_icon->sprite = visual.icon;
    if (m_background) m_background->sprite = visual.background;
    if (m_rewardName) m_rewardName->SetText(visual.name);
    if (m_rewardCount) m_rewardCount->SetText("x1");
}
