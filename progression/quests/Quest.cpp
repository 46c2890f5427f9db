/*
 * Turns a content row into a checked quest, throwing at the first cell it cannot use. Plain
 * columns are read first, then the optional parameters, and last the reward ids, which are looked
 * up in the tables passed in.
 */
#include "progression/quests/Quest.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"

namespace {

// "none" anywhere gives no ids; otherwise the text split at every comma, as it stands.
std::vector<std::string> Ids(const std::string& text) {
    std::vector<std::string> ids;
    if (text.find("none") != std::string::npos) return ids;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        // "a,b" gives "a" and "b". Spaces are kept, so "a, b" gives " b" as its second id, and an
        // empty text gives one empty id rather than none.
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    ids.push_back(text.substr(start));
    return ids;
}

}  // namespace

// Fields are filled as the cells are read, so a throw leaves the quest half set; the object should
// then be dropped, as both callers in QuestManager do.
void Quest::Init(const ContentRow& row, const ContentDataTable& rewardItems, const ContentDataTable* lootboxes) {
    const std::string where = row.Where().empty() ? "quest " + row["id"].ToText() : row.Where();
    auto fail = [&](const std::string& column, const std::string& what) {
        throw std::runtime_error(where + ", column \"" + column + "\": " + what);
    };
    m_id = row["id"].ToText();
    m_questId = row["questId"].ToInt();
    m_questName = row["questName"].ToText();
    m_questDescription = row["questDescription"].ToText();
    const std::string type = row["questType"].ToText();
    const auto parsed = QuestTypes::FromName(type);
    if (!parsed) fail("questType", "\"" + type + "\" is no quest kind");
    m_questType = *parsed;
    // A count of 0 would be finished before anything happened and never announced.
    const double count = row["count"].ToDouble();
    // Written as a negated range so that NaN fails too; the upper bound keeps the value within an
    // int.
    if (!(count >= 1 && count <= 1e9)) fail("count", "the count must be from 1 to 1000000000");
    m_count = row["count"].ToInt();

    const ContentValue& paramsCell = row["questParams"];
    if (!paramsCell.IsJson() || !paramsCell.Json().is_object()) fail("questParams", "not a JSON object");
    const nlohmann::json& params = paramsCell.Json();
    auto text = [&](const char* key) {
        // The key is tested first because indexing a const JSON object with an absent key is not
        // allowed. An absent key reads as an empty text.
        if (!params.contains(key)) return std::string();
        if (!params[key].is_string()) fail("questParams", std::string("\"") + key + "\" is not a text");
        return params[key].get<std::string>();
    };
    const std::string building = text("buildingType");
    // Stands when no building is given, so it cannot be told apart from a quest that names the
    // entrance.
    m_buildingType = Rooms::Room::entrance;
    if (!building.empty()) {
        const auto room = Rooms::RoomFromName(building);
        if (!room) fail("questParams", "\"" + building + "\" is no room kind");
        m_buildingType = *room;
    }
    m_lootboxId = text("lootboxId");
    m_enemyId = text("enemyId");
    m_resource = text("resource");
    m_level = 0;
    if (params.contains("level")) {
        if (!params["level"].is_number_integer()) fail("questParams", "\"level\" is not a whole number");
        m_level = params["level"].get<int>();
    }

    m_rewards = Ids(row["reward"].ToText());
    m_rewardsLootboxes = Ids(row["rewardLootbox"].ToText());
    m_rewardsDictionary.clear();
    for (const std::string& id : m_rewards) {
        const ContentRow* reward = rewardItems.GetRow(id);
        if (!reward) fail("reward", "\"" + id + "\" is not in " + rewardItems.name + " (\"none\" gives no rewards)");
        // Points into the reward table, which must therefore outlive the quest and keep its rows
        // in place.
        m_rewardsDictionary.push_back(reward);
    }
    // A null table is accepted as long as the quest names no lootbox.
    for (const std::string& id : m_rewardsLootboxes)
        if (!lootboxes || !lootboxes->GetRow(id)) fail("rewardLootbox", "\"" + id + "\" is no lootbox");
}
