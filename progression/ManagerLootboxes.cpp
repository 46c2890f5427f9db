/*
 * Turns lootbox and trash-can rows into rewards by chance, then shows and credits them. Draw walks
 * a row's entries, DrawItem picks an item row for each, and Tried rolls the chance of one
 * candidate and keeps its miss counter. The counters live in numberOfDraws, which OnCreate
 * empties, so RestoreDraws has to come after it.
 */
#include "progression/ManagerLootboxes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteLibrary.h"

namespace {

// Throws for a missing table as well as a missing row, so the reference it returns is always to a
// real row.
const ContentRow& LootboxRow(const ContentDataTable* table, const std::string& id) {
    const ContentRow* row = table ? table->GetRow(id) : nullptr;
    if (!row) throw std::runtime_error("The lootboxes table has no lootbox \"" + id + "\".");
    return *row;
}

// The match is exact, and list elements that are not texts are passed over. A cell that is no list
// is logged and counts as no match, so one bad row does not stop the search.
bool InGroup(const ContentRow& row, const std::string& group) {
    const auto cell = std::find_if(row.begin(), row.end(), [](const auto& c) { return c.first == "groups"; });
    if (cell == row.end() || !cell->second.IsJson() || !cell->second.Json().is_array()) {
        platform::Log::Error("Lootbox item " + row["id"].ToText() + " has no \"groups\" list: it is in no group.");
        return false;
    }
    for (const auto& element : cell->second.Json())
        if (element.is_string() && element.get<std::string>() == group) return true;
    return false;
}

} // namespace

void ManagerLootboxes::OnCreate() {
    Static_Managers::Publish(*this);
    numberOfDraws.clear();
    lootboxesVisualData.clear();
    // The visual data is built only here: lootboxesData must be set before, or
    // GetLootboxVisualData throws for every id.
    if (!lootboxesData) return;
    const platform::SpriteLibrary& sprites = platform::SpriteLibrary::Get();
    for (const ContentRow& row : lootboxesData->data) {
        LootboxVisualData visual{row["name"].ToText(), sprites.Find("Graphics/" + row["img"].ToText()),
                                 sprites.Find("Graphics/" + row["bg_img"].ToText())};
        if (!lootboxesVisualData.emplace(row["id"].ToText(), std::move(visual)).second)
            throw std::runtime_error("The lootboxes table holds " + row["id"].ToText() + " twice.");
    }
}

bool ManagerLootboxes::Tried(const ContentRow& candidate) {
    const std::string id = candidate["id"].ToText();
    const auto found = numberOfDraws.find(id);
    const int misses = found == numberOfDraws.end() ? 0 : found->second;
    // Each miss adds chance_increase: with chance 0.1, increase 0.05 and 2 misses the row is tried
    // at 0.2. A hit removes the counter, so the next try is at 0.1 again.
    const float chance = candidate["chance"].ToFloat() + candidate["chance_increase"].ToFloat() * static_cast<float>(misses);
    if (platform::Random::Shared().Value() <= chance) {
        numberOfDraws.erase(id);
        return true;
    }
    // The count stops at the largest int, because adding 1 there would overflow.
    numberOfDraws[id] = misses == std::numeric_limits<int>::max() ? misses : misses + 1;
    return false;
}

const ContentRow* ManagerLootboxes::DrawItem(const std::string& type, const std::string& id) {
    if (!lootboxesItemsData) return nullptr;
    // A row named by its id is returned without a roll, so its miss counter stays as it was.
    if (type == "id") return lootboxesItemsData->GetRow(id);
    if (type != "rarity" && type != "group") throw std::runtime_error("Not supported lootbox entry type: " + type);
    std::vector<const ContentRow*> candidates;
    for (const ContentRow& row : lootboxesItemsData->data)
        if (type == "rarity" ? row["rarity"].ToText() == id : InGroup(row, id)) candidates.push_back(&row);
    // The last matching row of the table is tried first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (Tried(**it)) return *it;
    return nullptr;
}

ManagerLootboxes::RewardList ManagerLootboxes::Draw(const ContentRow& row, std::size_t limit) {
    const nlohmann::json& entries = row["rewards"].Json();
    if (!entries.is_array()) throw std::runtime_error("The \"rewards\" of " + row["id"].ToText() + " are not a list.");
    RewardList rewards;
    for (const nlohmann::json& entry : entries) {
        // The limit counts rewards, not entries: an entry whose candidates all missed uses none of
        // it. Checked before drawing, so entries beyond the limit change no miss counters.
        if (rewards.size() >= limit) break;
        // One bad entry or row costs only itself: the rest of the draw goes on.
        try {
            if (!entry.is_object() || !entry.contains("type") || !entry.contains("id") || !entry["type"].is_string() ||
                !entry["id"].is_string())
                throw std::runtime_error("an entry needs the texts \"type\" and \"id\"");
            const ContentRow* drawn = DrawItem(entry["type"].get<std::string>(), entry["id"].get<std::string>());
            if (drawn) rewards.push_back(Hobo::Rewards::RewardFactory::FromLootboxItem(*drawn));
        } catch (const std::exception& e) {
            platform::Log::Error("A reward of " + row["id"].ToText() + " is left out: " + e.what());
        }
    }
    return rewards;
}

ManagerLootboxes::RewardList ManagerLootboxes::DrawLootboxRewards(const ContentRow& lootbox) {
    // A negative amount has to become 0 before the cast, since -1 as a size_t would be a huge
    // limit.
    return Draw(lootbox, static_cast<std::size_t>(std::max(lootbox["rewards_amount"].ToInt(), 0)));
}

ManagerLootboxes::RewardList ManagerLootboxes::DrawTrashCanRewards(const ContentRow& trashCan) {
    return Draw(trashCan, std::numeric_limits<std::size_t>::max());
}

void ManagerLootboxes::OpenLootbox(const std::string& lootboxId, bool lockagain) {
    const ContentRow& row = LootboxRow(lootboxesData, lootboxId);
    const RewardList rewards = DrawLootboxRewards(row);
    // The reward list is complete before it is shown, and LootboxOpened comes after crediting, so
    // its listeners find the rewards applied.
    showLootboxRewards.Invoke(row, rewards, lockagain);
    for (const auto& reward : rewards) reward->Apply();
    LootboxOpened.Invoke(lootboxId);
}

void ManagerLootboxes::OpenRewards(const std::vector<const ContentRow*>& rows) {
    RewardList rewards;
    // Null rows are skipped. No exception is caught here, but all rewards are made first, so a row
    // that throws leaves nothing shown or credited.
    for (const ContentRow* row : rows)
        if (row) rewards.push_back(Hobo::Rewards::RewardFactory::FromLootboxItem(*row));
    if (rewards.empty()) return;
    showRewards.Invoke(rewards);
    for (const auto& reward : rewards) reward->Apply();
}

const LootboxVisualData& ManagerLootboxes::GetLootboxVisualData(const std::string& lootboxId) const {
    const auto found = lootboxesVisualData.find(lootboxId);
    if (found == lootboxesVisualData.end()) throw std::runtime_error("No lootbox \"" + lootboxId + "\" to show.");
    return found->second;
}

void ManagerLootboxes::RestoreDraws(const std::vector<std::optional<std::string>>& ids, const std::vector<int>& values) {
    // Entries beyond the shorter of the two lists are ignored.
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i) {
        const std::string id = ids[i].value_or("");
        if (!lootboxesItemsData || !lootboxesItemsData->GetRow(id)) {
            platform::Log::Error("The saved misses of the lootbox item " + id + " name no item: left out.");
            continue;
        }
        int misses = values[i];
        if (misses < 0) {
            platform::Log::Error("The lootbox item " + id + " was saved with " + std::to_string(misses) + " misses: 0 is used.");
            misses = 0;
        }
        // emplace keeps a counter that is already there, so the first pair of an id wins.
        if (!numberOfDraws.emplace(id, misses).second)
            platform::Log::Error("The misses of the lootbox item " + id + " are saved twice: the second is left out.");
    }
}
