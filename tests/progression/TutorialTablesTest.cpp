/*
 * Runs the tutorial table check against two sets of content: the tables in the source tree, which
 * must yield no problem, and a temporary folder in which the steps and tips are replaced by faulty
 * rows. The check returns its findings as a list of messages, so both tests compare whole lists,
 * and a missing, extra or reordered message fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/content/ContentLibrary.h"
#include "progression/ManagerTutorial.h"

namespace {

const std::filesystem::path kTables = SHELTER_SOURCE_DIR "/content/tables";

// Comparing with an empty list instead of testing empty() makes a failure print the messages
// themselves.
TEST(TutorialTables, TheGamesTablesAreSound) {
    EXPECT_EQ(ManagerTutorial::TableProblems(ContentLibrary(kTables)), std::vector<std::string>{});
}

// Each broken row is named with what is wrong with it.
TEST(TutorialTables, BrokenRowsAreNamed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "shelter-tutorial-tables";
    // The folder name is fixed, so whatever an interrupted run left there has to go before the
    // copies are made.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // These tables are copied unchanged because the rows below lean on them: "intro" must exist as
    // a tutorial and "Scrapyard" as a build card, or further messages would appear.
    for (const char* name : {"tutorials", "tutorialDialogs", "tutorialInfos", "roomNames", "buildCardNames"})
        std::filesystem::copy_file(kTables / (std::string(name) + ".json"), folder / (std::string(name) + ".json"));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read. Row "g" is the sound one among the eight and must yield no message; the
    // others have one fault each.
    std::ofstream(folder / "tutorialSteps.json") << R"({"types": {"config": "JSON", "save": "Boolean"}, "data": [
        {"id": "a", "type": "nobody", "ui_type": "none", "ui_target": "", "action": "any_click", "target": "", "config": {}, "save": true},
        {"id": "b", "type": "intro", "ui_type": "poster", "ui_target": "", "action": "any_click", "target": "", "config": {}, "save": true},
        {"id": "c", "type": "intro", "ui_type": "dialog", "ui_target": "nope", "action": "any_click", "target": "", "config": {}, "save": true},
        {"id": "d", "type": "intro", "ui_type": "none", "ui_target": "", "action": "dance", "target": "", "config": {}, "save": true},
        {"id": "e", "type": "intro", "ui_type": "none", "ui_target": "", "action": "build", "target": "attic", "config": {}, "save": true},
        {"id": "f", "type": "intro", "ui_type": "none", "ui_target": "", "action": "select_build_panel", "target": "Castle", "config": {}, "save": true},
        {"id": "g", "type": "intro", "ui_type": "none", "ui_target": "", "action": "select_locked_build_panel", "target": "Scrapyard", "config": {}, "save": true},
        {"id": "h", "type": "intro", "ui_type": "none", "ui_target": "", "action": "ui_button", "target": "", "config": {}, "save": true}]})";
    std::ofstream(folder / "tutorialTips.json") << R"({"types": {"position": "JSON", "width": "Number"}, "data": [
        {"id": "t", "tutor": "boss", "width": 500, "type": "left", "position": [1], "text": "x"}]})";
    const std::vector<std::string> problems = ManagerTutorial::TableProblems(ContentLibrary(folder));
    // Removed before the comparison, so a failed expectation leaves no folder behind.
    std::filesystem::remove_all(folder);
    const std::vector<std::string> expected = {
        "content file \"tutorialSteps.json\", row \"a\": no tutorial is called \"nobody\"",
        "content file \"tutorialSteps.json\", row \"b\": \"poster\" is no popup kind",
        "content file \"tutorialSteps.json\", row \"c\": the dialog \"nope\" is not in tutorialDialogs.json",
        "content file \"tutorialSteps.json\", row \"d\": \"dance\" is no tutorial action",
        "content file \"tutorialSteps.json\", row \"e\": a build target is \"room\" or \"staircase\", not \"attic\"",
        "content file \"tutorialSteps.json\", row \"f\": no build card is called \"Castle\"",
        "content file \"tutorialSteps.json\", row \"h\": the action \"ui_button\" needs a target",
        "content file \"tutorialTips.json\", row \"t\", column \"position\": not two numbers",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
