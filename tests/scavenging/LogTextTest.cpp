/*
 * Compares whole log lines, markup included, with what FactoryLogs builds for a hobo's return, his
 * cans and his items, and checks how its phrases are loaded. The fixture sets phrases and colours
 * by hand, so the wording is fixed; the phrase test then replaces them through Init.
 */
#include <gtest/gtest.h>

#include "hobos/FactoryItems.h"
#include "scavenging/FactoryLogs.h"
#include "tests/scavenging/TripTables.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class LogTextTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        logs = &headless.Create("Logs").AddComponent<FactoryLogs>();
        logs->timeTextColor = {1, 0.5f, 0, 1};
        logs->eventInfoPositive = {"found"};
        logs->eventInfoNegative = {"lost"};
        auto& items = headless.Create("Items").AddComponent<FactoryItems>();
        items.colorRarity.fill({1, 1, 1, 1});
        // Only index 2 is blue, so the item line shows that the rarity given picks the colour.
        items.colorRarity[2] = {0, 0, 1, 1};
        logs->factoryItems = &items;
    }
    FactoryLogs* logs = nullptr;
};

TEST_F(LogTextTest, EveryLineAsTheLogShowsIt) {
    const std::string base = "<color=#FF8000>";
    const std::string font = "<font=\"LondrinaSolid-Regular-Outline SDF\">";
    struct Case {
        std::string line, expected;
    };
    // Units above the largest one needed are left out and those below it are kept, so 60 is 1m0s
    // and 93784 = 86400 + 7200 + 180 + 4 is 1d2h3m4s. Cans are shown without a sign; the colour
    // follows the number, red below zero and green from zero up, while the flag picks the phrase.
    const Case cases[] = {
        {logs->CreateLogReturned(0, "Bert"), base + "0s</color>: Bert returned to shelter."},
        {logs->CreateLogReturning(3725, "Bert"), base + "1h2m5s</color>: Bert starts returning to shelter."},
        {logs->CreateLogCans(187, "Bert", true, 13),
         base + "3m7s</color>: Bert found " + font + "<color=green>13</color></font> <sprite=0>."},
        {logs->CreateLogCans(60, "Mabel", false, -5),
         base + "1m0s</color>: Mabel lost " + font + "<color=red>5</color></font> <sprite=0>."},
        {logs->CreateLogCans(60, "Mabel", false, 0),
         base + "1m0s</color>: Mabel lost " + font + "<color=green>0</color></font> <sprite=0>."},
        {logs->CreateLogItem(93784, "Bert", true, "Top hat", 2),
         base + "1d2h3m4s</color>: Bert found <color=#0000FF>Top hat</color>."},
        {logs->CreateLogCansCollect(0, 42),
         base + "0s</color>:  Collected " + font + "<color=black>42</color></font> <sprite=0>."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST_F(LogTextTest, PhrasesComeFromTheirTableAndBothKindsAreNeeded) {
    const ContentDataTable phrases = scavengingtest::Table(
        "scavengerPhrases", {"id", "info", "positive"}, {"", "", "Boolean"},
        {{"a", "found", "true"}, {"b", "lost", "false"}, {"c", "dug up", "true"}});
    logs->eventsInfoDoc = &phrases;
    // Init replaces the phrases from SetUp; if it added to them, "found" would be listed twice.
    logs->Init();
    EXPECT_EQ(logs->eventInfoPositive, (std::vector<std::string>{"found", "dug up"}));
    EXPECT_EQ(logs->eventInfoNegative, (std::vector<std::string>{"lost"}));

    const ContentDataTable onlyGood =
        scavengingtest::Table("scavengerPhrases", {"id", "info", "positive"}, {"", "", "Boolean"}, {{"a", "found", "true"}});
    logs->eventsInfoDoc = &onlyGood;
    // No row is marked false, which leaves no phrase for a loss.
    EXPECT_THROW(logs->Init(), std::runtime_error);
}

}  // namespace
