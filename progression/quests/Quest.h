#pragma once

#include <string>
#include <vector>

#include "progression/quests/QuestType.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ContentRow;

// One quest of the quest table, made once at start.
class Quest {
public:
    const std::string& Id() const { return m_id; }
    int QuestId() const { return m_questId; }
    const std::string& QuestName() const { return m_questName; }
    const std::string& QuestDescription() const { return m_questDescription; }
    QuestType Type() const { return m_questType; }
    int Count() const { return m_count; }
    const std::vector<std::string>& Rewards() const { return m_rewards; }
    const std::vector<std::string>& RewardsLootboxes() const { return m_rewardsLootboxes; }
    Rooms::Room BuildingType() const { return m_buildingType; }
    const std::string& LootboxId() const { return m_lootboxId; }
    const std::string& EnemyId() const { return m_enemyId; }
    const std::string& Resource() const { return m_resource; }
    int Level() const { return m_level; }
    // The reward item row of each reward id, in order.
    const std::vector<const ContentRow*>& RewardsDictionary() const { return m_rewardsDictionary; }

    // Reads the row; fails naming the row and the column when a cell names nothing it can use: an
    // unknown kind or building, parameters that are no object, a count below 1, a reward id that the
    // reward items table lacks, a lootbox id that the lootboxes table lacks.
    void Init(const ContentRow& row, const ContentDataTable& rewardItems, const ContentDataTable* lootboxes);

private:
    std::string m_id;
    int m_questId = 0;
    std::string m_questName;
    std::string m_questDescription;
    QuestType m_questType = QuestType::Build;
    int m_count = 1;
    Rooms::Room m_buildingType = Rooms::Room::entrance;
    std::string m_lootboxId;
    std::string m_enemyId;
    std::string m_resource;
    int m_level = 0;
    std::vector<std::string> m_rewards;
    std::vector<std::string> m_rewardsLootboxes;
    std::vector<const ContentRow*> m_rewardsDictionary;
};
