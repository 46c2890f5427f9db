// Reading a save never creates one and never loses one: a file that is no save is moved aside
// under a name that says so, and a save that fails half-way leaves the old file whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "framework/save/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "tests/save/SaveFixtures.h"
#include "tests/support/HeadlessWorld.h"

namespace {

namespace fs = std::filesystem;
using namespace savetest;

// Each test works in a fresh directory of its own, so Files() shows exactly what the save code
// left there. The process id in the directory name keeps two test runs at the same time apart.
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("shelter-save-" + std::to_string(::getpid()));
        // Goes first because an aborted run with the same process id may have left files, and the
        // tests compare whole directory listings.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Names the save but does not create it, so a test that needs one has to write it first.
        path = (dir / "persistentMain_Data.data").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Lists bare names, directories included. They are sorted because a directory iterator gives
    // no fixed order and the tests compare whole lists.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Joins the lines of the fixture's own world. A test that makes a second HeadlessWorld asks
    // that one for its log instead.
    std::string LogText() {
        std::string text;
        for (const auto& line : headless.log().Lines()) text += line.text + "\n";
        return text;
    }

    testsupport::HeadlessWorld headless;  // the clock that names moved files
    fs::path dir;
    std::string path;
};

TEST_F(SaveFileTest, AMissingSaveIsANewGameAndNoFileIsMade) {
    const SaveFile::Result result = SaveFile::Load(path);
    EXPECT_EQ(result.status, SaveFile::Status::Missing);
    EXPECT_FALSE(result.data);
    // The listing is checked as well as the status: an empty file left here would count as
    // unreadable on the next load, as the empty case in the next test shows.
    EXPECT_TRUE(Files().empty());
}

TEST_F(SaveFileTest, AFileThatIsNoSaveIsMovedAsideUnderANameThatSaysWhy) {
    const std::string small = ReadFile(FixturePath("small"));
    struct Case {
        const char* name;
        std::string bytes;
        SaveFile::Status status;
        const char* suffix;
    };
    // The first three contents cannot be decoded at all. The last two decode as graphs but have
    // another root than the save's record, which is why they get the other status and the other
    // suffix.
    const Case cases[] = {
        {"empty file", "", SaveFile::Status::Unreadable, ".unreadable-"},
        {"noise", "not a save at all", SaveFile::Status::Unreadable, ".unreadable-"},
        {"cut off in the middle", small.substr(0, small.size() / 2), SaveFile::Status::Unreadable, ".unreadable-"},
        {"another graph", ReadFile(FixturePath("shapes")), SaveFile::Status::NotASave, ".not-a-save-"},
        {"a dictionary", ReadFile(FixturePath("dictionary")), SaveFile::Status::NotASave, ".not-a-save-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, c.bytes);
        const SaveFile::Result result = SaveFile::Load(path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.data);
        EXPECT_FALSE(fs::exists(path)) << "the next save must not overwrite it";
        ASSERT_TRUE(fs::exists(result.movedTo));
        // Pins the name only up to the suffix, because what follows it is chosen at the time of
        // the move.
        EXPECT_NE(result.movedTo.find(path + c.suffix), std::string::npos) << result.movedTo;
        EXPECT_EQ(ReadFile(result.movedTo), c.bytes) << "moved, not changed";
        EXPECT_NE(LogText().find(result.movedTo), std::string::npos) << "the log says where it went";
        // Clears the directory for the next case: several cases share a suffix and could ask for
        // the same name.
        fs::remove(result.movedTo);
    }
}

// Nothing moves the clock between the two loads, so a name made from the time alone would come out
// the same twice and the second move could replace the first file.
TEST_F(SaveFileTest, TwoBadFilesInOneSecondAreBothKept) {
    WriteFile(path, "first");
    const std::string first = SaveFile::Load(path).movedTo;
    WriteFile(path, "second");
    const std::string second = SaveFile::Load(path).movedTo;
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
}

TEST_F(SaveFileTest, ASaveWithoutARecordTheGameNeedsIsUnreadable) {
    // The small fixture with its income record taken out: a valid graph, a broken save.
    const std::string small = ReadFile(FixturePath("small"));
    platform::nrbf::Graph graph =
        platform::nrbf::Reader::Read({reinterpret_cast<const std::uint8_t*>(small.data()), small.size()});
    // RootClass hands out a const reference; the cast lets the test edit the graph in place before
    // it is written again.
    auto& root = const_cast<platform::nrbf::ClassObject&>(graph.RootClass("ManagerSaveLoad+DataAll"));
    // Blanks the value and leaves the member in the class layout. The root still has the save's
    // class, so the load must fail on the missing record and not on the kind of graph.
    root.ValueAt(*root.Layout().IndexOf("dataIncome")) = platform::nrbf::Value();
    const std::vector<std::uint8_t> bytes = platform::nrbf::Writer::Write(graph);
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
    const SaveFile::Result result = SaveFile::Load(path);
    EXPECT_EQ(result.status, SaveFile::Status::Unreadable);
    EXPECT_NE(LogText().find("the save has no dataIncome"), std::string::npos) << LogText();
}

TEST_F(SaveFileTest, ASaveReplacesTheWholeFile) {
    // The longer save goes first: writing the shorter one over it in place, without truncating,
    // would leave the old end behind.
    SaveFile::Write(path, SmallWorld());
    SaveFile::Write(path, EmptyWorld());
    EXPECT_EQ(ReadFile(path), SaveFile::Bytes(EmptyWorld())) << "no tail of the longer save is left";
    // Also shows that a write that succeeds leaves no temporary file beside the save.
    EXPECT_EQ(Files(), std::vector<std::string>{"persistentMain_Data.data"});
    EXPECT_EQ(SaveFile::Load(path).status, SaveFile::Status::Loaded);
}

// A child writes a save bigger than the file size limit: with the limit's signal it dies in the
// middle of the write, as in a crash; with the signal ignored the write fails. Either way the old
// save is left as it was.
TEST_F(SaveFileTest, ASaveThatDiesHalfWayLeavesTheOldSaveWhole) {
    SaveFile::Write(path, EmptyWorld());
    const std::string old = ReadFile(path);
    DataAll big = SmallWorld();
    // Ids 5000 to 5199 stay clear of the 1201 and 1202 that SmallWorld uses.
    for (int i = 0; i < 200; ++i) big.dataAllHumans.push_back(Hobo(5000 + i, People::Gender::male, "Hobo"));
    // The new save must be well over the child's 4096-byte limit. Otherwise the child could finish
    // its write, and neither way of dying would be tested.
    ASSERT_GT(SaveFile::Bytes(big).size(), old.size() + 4096);

    // Both rounds work on the same old save, so the second one relies on the first having left it
    // whole.
    for (bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "killed by the signal" : "the write fails");
        // The size limit and the signal setting belong to a process. Setting them in a child keeps
        // the test runner itself unlimited.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, crash ? SIG_DFL : SIG_IGN);
            // Sets the soft and the hard limit alike. A write that would pass 4096 bytes raises
            // SIGXFSZ, or fails with an error where that signal is ignored.
            rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The child has to end through _exit on both ways out. Returning or throwing would
            // carry it on into the test runner, where its TearDown would delete the directory the
            // parent still checks. Code 3 means Write threw, 0 that it finished.
            try {
                SaveFile::Write(path, big);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (crash) {
            // An assertion, because WTERMSIG means something only for a child that a signal ended.
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3) << "the failure reaches the caller";
        }
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(SaveFile::Load(path).status, SaveFile::Status::Loaded);
        // A crash may leave its temporary file; a failure cleans up after itself.
        for (const std::string& name : Files())
            if (name != "persistentMain_Data.data") {
                EXPECT_TRUE(crash) << name;
                // Removed so that the next round's listing holds just what that round left.
                // Files() returned a copy of the names, so the loop is not disturbed.
                fs::remove(dir / name);
            }
    }
}

TEST_F(SaveFileTest, TemporariesOfKilledWritesGoAndOnesOfARunningWriterStay) {
    // A child that exits at once leaves a pid nobody runs.
    const pid_t gone = ::fork();
    // The child must also be reaped by the waitpid that follows: until then it keeps its pid as a
    // zombie and could pass for a running process.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string name = fs::path(path).filename().string();
    // The pid in the middle of the name decides: this one belongs to the dead child, the next one
    // to this very process.
    const std::string stale = name + ".tmp-" + std::to_string(gone) + "-17";
    const std::string running = name + ".tmp-" + std::to_string(::getpid()) + "-18";
    // Four names, of which one may go. The running writer's stays, so does the one without a pid,
    // and so does the one that belongs to another file.
    for (const std::string& file : {stale, running, name + ".tmp-x", std::string("other.tmp-1-1")})
        WriteFile((dir / file).string(), "part of a save");
    testsupport::HeadlessWorld quiet;  // its log takes the line
    EXPECT_EQ(SaveFile::RemoveStaleTemporaries(path), 1);
    // In sorted order: "other" comes before "persistent", and a digit before the letter x.
    EXPECT_EQ(Files(), (std::vector<std::string>{"other.tmp-1-1", name + ".tmp-" + std::to_string(::getpid()) + "-18",
                                                 name + ".tmp-x"}));
}

TEST_F(SaveFileTest, ANewGameMovesADirectoryAtTheSavePathAsideAndDeletesAFile) {
    fs::create_directories(path);
    // With a file inside, the directory cannot go by a plain remove, and the test can see that its
    // contents moved along.
    WriteFile(path + "/inside", "x");
    // The answer is wording for the log: the error checked below carries the same phrase.
    EXPECT_EQ(platform::Files::NotAFile(path), "a directory with files in it");
    testsupport::HeadlessWorld quiet;
    SaveFile::ClearForNewGame(path);
    EXPECT_FALSE(fs::exists(path));
    const std::vector<std::string> names = Files();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("persistentMain_Data.data.not-a-file-")) << names[0];
    EXPECT_TRUE(fs::exists(dir / names[0] / "inside")) << "moved whole";
    EXPECT_TRUE(quiet.log().ContainsError("There is a directory with files in it where the save belongs"));

    // The second half: a plain file at the path is an old save that a new game replaces, so it is
    // deleted and not kept under another name.
    WriteFile(path, "a save");
    EXPECT_EQ(platform::Files::NotAFile(path), "");
    SaveFile::ClearForNewGame(path);
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
