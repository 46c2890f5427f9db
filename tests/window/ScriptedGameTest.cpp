/*
 * Runs the game as a child process on a virtual X display and keeps what it printed. The display
 * is shared by the tests of a suite, but the folders belong to one test: UseFolders has to come
 * before RunScript, which writes the script into one folder and points the game at the other.
 */
#include "tests/window/ScriptedGameTest.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "tests/support/ChildProcess.h"

namespace testsupport {

namespace fs = std::filesystem;

void ScriptedGameTest::SetUpTestSuite() { display = XvfbDisplay::ForSdl(); }

void ScriptedGameTest::TearDownTestSuite() { display.reset(); }

void ScriptedGameTest::SetUp() {
    if (!display) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(fs::exists(game)) << game << " is missing: build the shelter target first";
}

// With an error code passed in, a failed removal does not throw here. The shots stay on disk.
void ScriptedGameTest::TearDown() {
    std::error_code ec;
    fs::remove_all(data, ec);
}

void ScriptedGameTest::UseFolders(const std::string& shotsUnder, const std::string& dataName) {
    shots = fs::path(SHELTER_BINARY_DIR) / "test-output" / shotsUnder;
    fs::remove_all(shots);
    fs::create_directories(shots);
    // The process id keeps two runs at the same time out of each other's data.
    data = fs::temp_directory_path() / ("shelter-window-" + dataName + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
}

void ScriptedGameTest::RunScript(const std::string& scriptName, const std::string& lines,
                                 const std::vector<std::string>& flags, const std::vector<std::string>& launcher) {
    const fs::path script = shots / scriptName;
    // The stream is a temporary, so the script is flushed and closed before the game starts.
    std::ofstream(script) << lines;
    std::vector<std::string> argv = launcher;
    for (const std::string& a : {game.string(), std::string("--data-dir"), data.string(), std::string("--script"),
                                 script.string()})
        argv.push_back(a);
    argv.insert(argv.end(), flags.begin(), flags.end());
    if (!tutorial) argv.push_back("--no-tutorial");
    ChildProcess shelter(argv);
    const auto status = shelter.Wait(60'000);
    printed.clear();
    try {
        for (;;) printed.push_back(shelter.ReadLine(1000));
    } catch (const std::runtime_error&) {
        // the end of its output
    }
    // Checked only after the output is read, so printed is filled even when the run failed.
    ASSERT_TRUE(status.has_value()) << "the game did not quit by its script";
    ASSERT_EQ(*status, 0);
}

} // namespace testsupport
