/*
 * Plays quest chains through collection, payment and restored saves in the headless main scene.
 * Each test puts its own quest table in place with UseQuests, brings progress about by party
 * events, a built room or a saved record, and reads the result back through Current, Progress and
 * Waiting. A finished quest stays current until GetRewardForQuest pays it; only then does the next
 * quest id take its place. The tests therefore read the state on both sides of that call, since
 * the payment can itself finish other quests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "platform/core/Log.h"
#include "tests/progression/QuestScene.h"

namespace {

using questtest::QuestRow;
using questtest::QuestSceneTest;
using Room = Rooms::Room;

TEST_F(QuestSceneTest, AChainRunsByQuestIdAndOnlyItsFirstUncollectedQuestIsCurrent) {
    // The rows stand as 2, 1, 3, so neither table order nor the text ids can explain "first" being
    // current: the number does.
    UseQuests({QuestRow("second", 2, "OrganizeParty", 1), QuestRow("first", 1, "OrganizeParty", 1),
               QuestRow("third", 3, "OrganizeParty", 1)});
    EXPECT_EQ(Current(QuestType::OrganizeParty), "first");
    ManagerEventsAlcohol* alcohol = Static_Managers::ManagerEventsAlcohol();
    alcohol->PartyStarted.Invoke();
    alcohol->PartyStarted.Invoke();  // the finished quest waits: this one is not carried over
    EXPECT_EQ(Progress(QuestType::OrganizeParty), 1);
    ASSERT_TRUE(quests->GetRewardForQuest(*quests->CurrentQuest(QuestType::OrganizeParty)));
    EXPECT_EQ(Current(QuestType::OrganizeParty), "second");
    // Two parties were started, but the second found the first quest already full at 1 of 1, so
    // the new quest begins at 0 and not at 1.
    EXPECT_EQ(Progress(QuestType::OrganizeParty), 0);
    EXPECT_EQ(Current(QuestType::Build), "") << "a kind without quests has none";
}

// Collecting pays, moves the chain on, and a next quest the shelter already satisfies finishes at
// once; the rewards count toward the new current quests.
TEST_F(QuestSceneTest, CollectingPaysAndANextQuestAlreadyMetFinishesAtOnce) {
    // The reward of yard1 is worth 50 cans, exactly the count of the cans quest, so one collection
    // is enough to finish it.
    UseQuests({QuestRow("yard1", 1, "Build", 1, {{"buildingType", "production_0"}}, "cans_small"),
               QuestRow("yard2", 2, "Build", 1, {{"buildingType", "production_0"}}),
               QuestRow("cans", 1, "GetResource", 50, {{"resource", "can"}})});
    // The lambdas write to this list by reference. It is declared before the two subscription
    // handles, so it is destroyed after them.
    std::vector<std::string> order;
    auto finished = quests->QuestFinished.Subscribe([&] { order.push_back("finished"); });
    auto received = quests->QuestReceived.Subscribe([&] { order.push_back("received"); });
    BuildRoom(Room::production_0, 3, 1);
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(QuestEvents(), std::vector<std::string>{"yard1"});
    // Read after the room is built, so that a difference of 50 can come only from the reward.
    const int cans = income->currentCans;
    // Drops whatever was recorded while yard1 was finishing; the comparison below covers the
    // collection alone.
    order.clear();

    ASSERT_TRUE(quests->GetRewardForQuest(*quests->CurrentQuest(QuestType::Build)));
    EXPECT_EQ(income->currentCans, cans + 50);
    EXPECT_EQ(Current(QuestType::Build), "yard2");
    // No second room was built: the one that finished yard1 is still standing and meets yard2 as
    // well.
    EXPECT_EQ(Progress(QuestType::Build), 1);
    EXPECT_EQ(Progress(QuestType::GetResource), 50) << "the reward's cans";
    // The cans quest finished as the reward was credited, the next yard at the recount; both before the receipt.
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "finished", "received"}));
    // One was waiting, collecting took it away, and cans and yard2 were added: 1 - 1 + 2 = 2.
    EXPECT_EQ(Waiting(), 2);
    EXPECT_EQ(QuestEvents(), (std::vector<std::string>{"yard1", "cans", "yard2"}));
    // The list compared just above already requires a yard2 event, so this loop has one to look
    // at. The value is recorded as text and must be parsed before it is compared.
    for (const auto& [name, values] : analytics->events) {
        if (name == "progress_quest" && values.at("questId") == "yard2") {
            EXPECT_LT(std::stod(values.at("timeM")), 1.0);
        }
    }
}

TEST_F(QuestSceneTest, OnlyAFinishedCurrentQuestIsPaidAndOnlyOnce) {
    UseQuests({QuestRow("party1", 1, "OrganizeParty", 2, {}, "cans_small"), QuestRow("party2", 2, "OrganizeParty", 1)});
    // This reference is used again after the chain has moved on to party2, so the second tap hands
    // in a quest that is no longer current.
    const Quest& first = *quests->CurrentQuest(QuestType::OrganizeParty);
    const int cans = income->currentCans;
    EXPECT_FALSE(quests->GetRewardForQuest(first)) << "not finished";
    Static_Managers::ManagerEventsAlcohol()->PartyStarted.Invoke();
    Static_Managers::ManagerEventsAlcohol()->PartyStarted.Invoke();
    // Two parties against a count of 2 finish the quest, and two events still add only one waiting
    // reward.
    ASSERT_EQ(Waiting(), 1);
    EXPECT_TRUE(quests->GetRewardForQuest(first));
    EXPECT_FALSE(quests->GetRewardForQuest(first)) << "a second tap";
    EXPECT_EQ(income->currentCans, cans + 50);
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(Current(QuestType::OrganizeParty), "party2");
}

TEST_F(QuestSceneTest, AfterTheLastQuestOfAChainItsEventsChangeNothing) {
    UseQuests({QuestRow("party", 1, "OrganizeParty", 1)});
    ManagerEventsAlcohol* alcohol = Static_Managers::ManagerEventsAlcohol();
    alcohol->PartyStarted.Invoke();
    ASSERT_TRUE(quests->GetRewardForQuest(*quests->CurrentQuest(QuestType::OrganizeParty)));
    // A null pointer marks a chain with nothing left, so a caller has to test it before
    // dereferencing. Current turns the same state into an empty string.
    EXPECT_EQ(quests->CurrentQuest(QuestType::OrganizeParty), nullptr);
    alcohol->PartyStarted.Invoke();
    EXPECT_EQ(Progress(QuestType::OrganizeParty), 0);
    EXPECT_EQ(Waiting(), 0);
}

// A damaged record is mended where it would index, count or show wrongly; each mend is logged.
TEST_F(QuestSceneTest, DamagedSavedProgressIsMendedAsItIsRestored) {
    UseQuests({QuestRow("party1", 1, "OrganizeParty", 2), QuestRow("party2", 2, "OrganizeParty", 2),
               QuestRow("yard", 1, "Build", 3, {{"buildingType", "production_0"}})});
    // The saved vectors hold one entry per quest type at this index, whatever order the table's
    // rows have.
    const std::size_t party = QuestTypes::Index(QuestType::OrganizeParty);
    const std::size_t build = QuestTypes::Index(QuestType::Build);
    // The first numbers go into the saved record and the last ones are what must come out. In the
    // last case party has 2 of 2 and Build 3 of 3, so two quests are finished and the saved -2
    // becomes 2. Seven collected from a chain of two leaves no current quest, while one collected
    // with progress -5 gives party2 at 0.
    struct Case {
        const char* what;
        int waiting;
        int partyCollected, partyProgress, buildProgress;
        std::string current;  // of the party chain
        int expectedProgress, expectedWaiting;
    } cases[] = {
        {"a negative collected count", 0, -3, 0, 0, "party1", 0, 0},
        {"more collected than the chain holds", 0, 7, 0, 0, "", 0, 0},
        {"a negative progress", 0, 1, -5, 0, "party2", 0, 0},
        {"a waiting count with nothing finished", 4, 0, 1, 0, "party1", 1, 0},
        {"a negative waiting count", -2, 0, 2, 3, "party1", 2, 2},
    };
    for (const Case& c : cases) {
        AllQuestsProgress saved;
        saved.QuestWaitingForReceiveReward = c.waiting;
        // Both vectors get their full length first, so the values set from the case are the only
        // thing out of order in the record.
        saved.m_questHighestFinished.assign(QuestTypes::COUNT, 0);
        saved.m_questCurrentProgress.assign(QuestTypes::COUNT, 0);
        saved.m_questHighestFinished[party] = c.partyCollected;
        saved.m_questCurrentProgress[party] = c.partyProgress;
        saved.m_questCurrentProgress[build] = c.buildProgress;
        // Only the growth of the log is compared, so the wording of the messages can change
        // without breaking the test.
        const std::size_t before = headless.log().Lines().size();
        // The same manager restores every case in turn, so each record has to replace all that the
        // previous one left behind.
        quests->SetAllQuestsProgress(saved);
        EXPECT_GT(headless.log().Lines().size(), before) << c.what << ": logged";
        EXPECT_EQ(Current(QuestType::OrganizeParty), c.current) << c.what;
        EXPECT_EQ(Progress(QuestType::OrganizeParty), c.expectedProgress) << c.what;
        EXPECT_EQ(Waiting(), c.expectedWaiting) << c.what;
    }
    // A short record from an older file grows as it is read.
    quests->SetAllQuestsProgress({});
    // The last case left Build at 3, so a progress of 0 shows that the empty record replaced it.
    EXPECT_EQ(Current(QuestType::Build), "yard");
    EXPECT_EQ(Progress(QuestType::Build), 0);
}

}  // namespace
