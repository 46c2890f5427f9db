#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "platform/render/Sprite.h"
#include "progression/Rewards.h"

class ContentDataTable;
class ContentRow;

// What a lootbox looks like in previews.
struct LootboxVisualData {
    std::string name;
    std::shared_ptr<const platform::Sprite> icon;
    std::shared_ptr<const platform::Sprite> background;
};

// Draws lootbox and trash-can contents from the lootbox items table. Every row missed in a draw
// has a better chance the next time (by "chance_increase" per miss) until it is drawn; these miss
// counters are shared by all lootboxes and cans and saved with the game.
class ManagerLootboxes : public platform::Component {
public:
    using RewardList = std::vector<std::shared_ptr<Hobo::Rewards::Reward>>;

    const ContentDataTable* lootboxesData = nullptr;
    const ContentDataTable* lootboxesItemsData = nullptr;
    const ContentDataTable* trashCansData = nullptr;
    // The row's misses in a row since it was last drawn; no entry counts 0.
    std::map<std::string, int> numberOfDraws;

    // Raised with the lootbox id after every opening.
    platform::Hook<const std::string&> LootboxOpened;
    // The opening panel listens: a lootbox's row with its rewards and whether to lock the camera
    // again when the reveal ends; or rewards given without a lootbox.
    platform::Hook<const ContentRow&, const RewardList&, bool> showLootboxRewards;
    platform::Hook<const RewardList&> showRewards;

    void OnCreate() override;

    // Draws, shows, then credits at once: the reveal only plays what is already the player's.
    void OpenLootbox(const std::string& lootboxId, bool lockagain);
    // One reward per row, in order, without drawing; shown and credited. An empty list does nothing.
    void OpenRewards(const std::vector<const ContentRow*>& rows);
    // Every entry of the can's "rewards" drawn once; nothing shown or credited.
    RewardList DrawTrashCanRewards(const ContentRow& trashCan);
    RewardList DrawLootboxRewards(const ContentRow& lootbox);
    // One entry of a "rewards" array: {"type": "id" | "rarity" | "group", "id": ...}; null when
    // every candidate missed.
    const ContentRow* DrawItem(const std::string& type, const std::string& id);
    const LootboxVisualData& GetLootboxVisualData(const std::string& lootboxId) const;

    // The saved counters: pairs of a row id and its misses. A pair naming no row, a second pair of
    // one row or a negative count is left out or mended, with a log line.
    void RestoreDraws(const std::vector<std::optional<std::string>>& ids, const std::vector<int>& values);

private:
    std::map<std::string, LootboxVisualData> lootboxesVisualData;

    RewardList Draw(const ContentRow& row, std::size_t limit);
    bool Tried(const ContentRow& candidate);
};
