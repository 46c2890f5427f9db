/*
 * Gives the quest tests a running main scene and short ways to set up and read quests. QuestRow
 * and QuestTable build a table in memory, UseQuests loads it into the scene's quest manager with
 * an empty record, and the small readers report progress, waiting rewards and the current quest.
 * Analytics goes to a recording fake, so that finished quests can also be checked by the events
 * they send.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "progression/quests/QuestManager.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/AnalyticsFakes.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace questtest {

inline const nlohmann::json QUEST_TYPES = {{"id", "Text"},          {"questId", "Number"}, {"questName", "Text"},
                                           {"questDescription", "Text"}, {"questType", "Text"},  {"count", "Number"},
                                           {"reward", "Text"},      {"rewardLootbox", "Text"}, {"questParams", "JSON"}};

// A quest row; parameters (none for {}) and rewards as given.
inline nlohmann::json QuestRow(const std::string& id, int questId, const std::string& type, double count,
                               nlohmann::json params = nlohmann::json::object(), const std::string& reward = "none",
                               const std::string& lootbox = "none") {
    // A bare {} passed for the parameters arrives as JSON null and is turned into an empty object
    // here. An array is kept as it is, which lets a test hand in a malformed row.
    return {{"id", id},     {"questId", questId}, {"questName", "Name of " + id}, {"questDescription", "About " + id},
            {"questType", type}, {"count", count}, {"reward", reward}, {"rewardLootbox", lootbox},
            {"questParams", params.is_null() ? nlohmann::json::object() : params}};
}

inline ContentDataTable QuestTable(nlohmann::json rows) { return hobotest::Table("quests", QUEST_TYPES, std::move(rows)); }

// The game's main scene, headless, with the quests of each test's own table; analytics recorded.
class QuestSceneTest : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        // Installed before the scene is entered, so whatever the scene sends while starting
        // already reaches the fakes.
        Analytics::Integrations::AnalyticsServices::Install(std::make_shared<testsupport::QuietMain>(), analytics,
                                                             std::make_shared<testsupport::QuietSocial>());
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        quests = Static_Managers::QuestManager();
        ASSERT_TRUE(quests && building && income && humans);
    }
    // The services are installed globally, so the desktop ones are put back before another test
    // runs.
    void TearDown() override { Analytics::Integrations::AnalyticsServices::InstallDesktop(); }

    // The quests of the table in place of the shipped ones, from a new game's record.
    void UseQuests(nlohmann::json rows) {
        // Kept in a member, so the table lives as long as the test and not just for this call.
        table = QuestTable(std::move(rows));
        // The chains must be built before the record is set, because restoring checks the record
        // against them. The lootbox tables are still the shipped ones, so reward ids in test rows
        // must exist there.
        quests->Build(table, content.Table("lootboxesItems"), &content.Table("lootboxes"));
        quests->SetAllQuestsProgress({});
    }
    int Progress(QuestType type) { return quests->GetCurrentProgress(type); }
    int Waiting() { return quests->AllQuestProgress().QuestWaitingForReceiveReward; }
    // An empty string can mean a kind without quests or a chain already completed.
    std::string Current(QuestType type) {
        const Quest* q = quests->CurrentQuest(type);
        return q ? q->Id() : "";
    }
    // Gives the quest ids in the order their events were recorded, so tests can compare the
    // sequence too.
    std::vector<std::string> QuestEvents() const {
        std::vector<std::string> ids;
        for (const auto& [name, values] : analytics->events)
            if (name == "progress_quest") ids.push_back(values.at("questId"));
        return ids;
    }

    ContentDataTable table;
    QuestManager* quests = nullptr;
    // The same object is shared with the installed services, which is how the test sees what they
    // record.
    std::shared_ptr<testsupport::RecordedAttribution> analytics = std::make_shared<testsupport::RecordedAttribution>();
};

}  // namespace questtest
