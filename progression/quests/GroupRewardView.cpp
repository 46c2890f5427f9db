/*
 * Rebuilds a row of reward tiles for a quest: the old tiles are detached and destroyed, then new
 * ones are made for the item rows and after them for the lootboxes. A reward that fails is logged
 * and passed over, so the rest still appear.
 */
#include "progression/quests/GroupRewardView.h"

#include <exception>

#include "framework/content/ContentRow.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "progression/ManagerLootboxes.h"
#include "progression/Rewards.h"
#include "progression/quests/Quest.h"
#include "progression/quests/SingleRewardView.h"

void GroupRewardView::SetView(const Quest& quest) {
    if (!m_parent) return;
    platform::World& world = platform::World::Get();
    // Out of the row at once, so that the new tiles take their places this frame.
    platform::Transform& parent = m_parent->transform();
    // Detaching shortens the child list, so the walk goes from the last child to the first and
    // skips none.
    for (int i = parent.ChildCount(); i-- > 0;) {
        platform::GameObject& old = parent.GetChild(i)->gameObject();
        old.transform().SetParent(nullptr, false);
        world.Destroy(&old);
    }
    // Gives null when the template lacks the view component; the callers then leave the new object
    // unfilled.
    auto tile = [&]() -> SingleRewardView* {
        platform::GameObject& made = world.Instantiate(m_singleRewardViewPrefab, &parent);
        return made.GetComponent<SingleRewardView>();
    };
    for (const ContentRow* row : quest.RewardsDictionary()) {
        try {
            // Made before the tile, so a row that throws here leaves no empty tile behind.
            const auto reward = Hobo::Rewards::RewardFactory::FromLootboxItem(*row);
            if (SingleRewardView* view = tile()) view->SetView(*reward);
        } catch (const std::exception& e) {
            platform::Log::Error("A reward of the quest " + quest.Id() + " cannot be shown: " + e.what());
        }
    }
    ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
    for (const std::string& id : quest.RewardsLootboxes()) {
        try {
            // Thrown into the catch below, so a missing service is logged per lootbox while the
            // item tiles stay.
            if (!lootboxes) throw std::runtime_error("no lootbox service");
            const LootboxVisualData& visual = lootboxes->GetLootboxVisualData(id);
            if (SingleRewardView* view = tile()) view->SetView(visual);
        } catch (const std::exception& e) {
            platform::Log::Error("The lootbox " + id + " of the quest " + quest.Id() + " cannot be shown: " + e.what());
        }
    }
}
