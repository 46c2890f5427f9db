#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/XvfbDisplay.h"

namespace testsupport {

// The game itself, in a window on a display of the test suite's own, played by a script of
// timed taps and screenshots. Skips when Xvfb is not installed.
class ScriptedGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Fresh folders for a run: the shots in the build folder's test-output/<shotsUnder>, the
    // game's data in a temporary folder that carries the name.
    void UseFolders(const std::string& shotsUnder, const std::string& dataName);
    // Writes the script into the shots folder and runs the game with it on the data folder, with
    // the flags, through the launcher when one is given (a program and its arguments, the game's
    // command line after them); it has to quit cleanly by its script. What it printed lands in printed.
    void RunScript(const std::string& scriptName, const std::string& lines, const std::vector<std::string>& flags,
                   const std::vector<std::string>& launcher = {});
    std::string Shot(const std::string& name) const { return (shots / (name + ".png")).string(); }

    const std::filesystem::path game = std::filesystem::path(SHELTER_BINARY_DIR) / "app" / "shelter";
    std::filesystem::path shots;
    std::filesystem::path data;
    std::vector<std::string> printed;
    // Runs play without the tutorial unless a test is about it.
    bool tutorial = false;

private:
    static inline std::unique_ptr<XvfbDisplay> display;
};

} // namespace testsupport
