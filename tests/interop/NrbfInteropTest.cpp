// Files written by our writer, read back by the platform's own formatter
// (mono): the graph it prints must be the graph we wrote.

#include "tests/interop/ChildProcess.h"
#include "tests/nrbf/FixtureFiles.h"
#include "tests/nrbf/GraphJson.h"
#include "tests/nrbf/SaveGraphs.h"

#include "framework/save/SaveGraphReader.h"
#include "framework/save/SaveGraphWriter.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;
using namespace interoptest;
namespace fs = std::filesystem;

// Compiles the C# fixture program once for the suite, then hands it files and compares the JSON it
// prints. The static members hold what the tests share: the path of mono, the temporary folder
// and, where the tools are absent, the reason to skip.
class NrbfInteropTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        mono = FindProgram("mono");
        std::string mcs = FindProgram("mcs");
        // A missing tool is no failure: the reason is kept, and SetUp skips each test with it.
        if (mono.empty() || mcs.empty()) {
            skipReason = "mcs or mono is not installed (Debian packages mono-mcs and mono-runtime)";
            return;
        }
        std::string pattern = (fs::path(testing::TempDir()) / "nrbf-interop-XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern must be a writable string, and it holds
        // the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        std::string source = std::string(SHELTER_SOURCE_DIR) + "/tools/nrbf-fixtures/";
        // The library comes first because the program is compiled against it; both land in one
        // folder, where mono finds the library beside the program.
        Compile({mcs, "-nologo", "-target:library", "-out:" + (folder / "Shelter.dll").string(),
                 source + "SaveRecords.cs", source + "FormatSamples.cs"});
        Compile({mcs, "-nologo", "-out:" + (folder / "NrbfFixtures.exe").string(),
                 "-r:" + (folder / "Shelter.dll").string(), source + "Program.cs", source + "Fixtures.cs",
                 source + "JsonDump.cs"});
    }

    static void TearDownTestSuite() {
        // The path is still empty when setup stopped at the missing tools, and then there is
        // nothing to remove.
        if (!folder.empty()) fs::remove_all(folder);
    }

    void SetUp() override {
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
    }

    static void Compile(const std::vector<std::string>& argv) {
        ProcessResult result = RunProgram(argv);
        if (result.exitCode != 0) throw std::runtime_error("mcs failed: " + result.output + result.errors);
    }

    // What the platform's formatter reads from the bytes, as JSON.
    static nlohmann::json PlatformReads(const std::vector<std::uint8_t>& bytes, const std::string& name) {
        fs::path file = folder / (name + ".data");
        // The stream is a temporary, closed and so flushed at the end of this statement, before
        // mono opens the file. A second call with the same name overwrites the first file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ProcessResult result = RunProgram({mono, (folder / "NrbfFixtures.exe").string(), "dump", file.string()});
        if (result.exitCode != 0) throw std::runtime_error("mono could not read " + name + ": " + result.errors);
        return nlohmann::json::parse(result.output);
    }

    static void ExpectPlatformReadsWhatWeWrote(const Graph& graph, const std::string& name) {
        // Both sides come from the same graph: one through our bytes and the platform's formatter,
        // the other straight from memory.
        EXPECT_EQ(PlatformReads(Writer::Write(graph), name), GraphToJson(graph));
    }

    static inline std::string mono;
    static inline fs::path folder;
    static inline std::string skipReason;
};

TEST_F(NrbfInteropTest, ReadsGeneratedWorlds) {
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {100, 200}};
    for (auto [rooms, hobos] : sizes) {
        SCOPED_TRACE(std::to_string(rooms) + " rooms, " + std::to_string(hobos) + " hobos");
        Graph graph;
        SaveGraphBuilder(graph).DataAll(GeneratedWorld(rooms, hobos));
        ExpectPlatformReadsWhatWeWrote(graph, "world");
    }
}

// Values that the fixtures do not have: long strings (three-byte length
// prefixes), extremes, more dictionary entries than a bucket size.
TEST_F(NrbfInteropTest, ReadsWorldsWithEdgeValues) {
    WorldData world = GeneratedWorld(3, 2);
    // 20000 letters and a two-byte ß make 20002 bytes; seven bits of length go in each prefix
    // byte, so two bytes reach 16383 and this needs a third.
    world.hobos[0].name = std::string(20000, 'n') + "ß";
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    world.hobos[1].stats = {-1, 2147483647, -2147483647 - 1, 0, 9};
    world.income = {-1, 0, 2147483647, 1};
    world.stocks = {-0.0f, 1e-45f, 3.4028235e38f};
    world.incomeTime = -9223372036854775807 - 1;
    // A three-byte and a four-byte UTF-8 sequence; the second becomes a surrogate pair in the
    // UTF-16 strings of the platform.
    world.tutorial = "\xE2\x9C\x93 \xF0\x9F\x90\x80";
    world.trashDate = {DateTime::kMaxTicks, DateTimeKind::Utc};
    world.questsStarted = {{0, DateTimeKind::Unspecified}, {Ticks(2024, 2, 29, 23, 59, 59), DateTimeKind::Local}};
    for (int i = 0; i < 40; ++i) world.lootboxes.push_back({"box " + std::to_string(i), i});
    Graph graph;
    SaveGraphBuilder(graph).DataAll(world);
    ExpectPlatformReadsWhatWeWrote(graph, "edges");
}

// Every primitive type and array shape, with values of our own: the shapes
// fixture read, each primitive member changed, and written again.
TEST_F(NrbfInteropTest, ReadsEveryPrimitiveTypeWithNewValues) {
    Graph graph = Reader::Read(ReadBytes(FixturePath("shapes.data")));
    // The cast is unchecked and rests on the root of this fixture being a class object.
    auto& root = static_cast<ClassObject&>(*graph.Root());
    for (std::size_t i = 0; i < root.MemberCount(); ++i) {
        if (!root.ValueAt(i).IsPrimitive()) continue;
        // old refers to the value about to be replaced; each case builds the new Primitive in full
        // before the assignment overwrites it.
        const Primitive& old = root.ValueAt(i).AsPrimitive();
        switch (old.Kind()) {
            case PrimitiveType::Char:
                root.ValueAt(i) = Primitive::Char(u'\uFFFD');
                break;
            case PrimitiveType::Decimal:
                root.ValueAt(i) = Primitive::Decimal("-0.0000000000000000000000000001");
                break;
            case PrimitiveType::DateTime:
                root.ValueAt(i) = Primitive::DateTime({Ticks(1999, 12, 31, 23, 59, 59), DateTimeKind::Local});
                break;
            case PrimitiveType::Boolean:
                root.ValueAt(i) = Primitive::Boolean(!old.AsBoolean());
                break;
            default:
                // The shift binds tighter than the xor, so the mask is 0x2D in each byte: a low
                // byte of 0x01 becomes 0x2C. Since the lowest byte of the mask is not zero, the
                // bits change for one-byte kinds too.
                root.ValueAt(i) = Primitive::FromBits(old.Kind(), old.Bits() ^ 0x5A5A5A5A5A5A5A5Aull >> 1);
                break;
        }
    }
    ExpectPlatformReadsWhatWeWrote(graph, "shapes");
}

TEST_F(NrbfInteropTest, ReadsEveryFixtureThatWeReadAndWroteAgain) {
    for (const char* name : {"empty", "small", "full", "shapes", "dictionary", "memberlists", "keyorder"}) {
        SCOPED_TRACE(name);
        Graph graph = Reader::Read(ReadBytes(FixturePath(std::string(name) + ".data")));
        // The expected JSON is the fixture's own file, not GraphToJson of the graph, so a mistake
        // in Reader cannot cancel itself out.
        EXPECT_EQ(PlatformReads(Writer::Write(graph), name), ReadJson(FixturePath(std::string(name) + ".json")));
    }
}

// The game's own save writer: a save read from a fixture, grown by a few hobos and rooms, and
// written as the game writes it, reads back to the same graph.
TEST_F(NrbfInteropTest, ReadsTheSaveTheGameWrites) {
    DataAll all = SaveGraphReader::Read(Reader::Read(ReadBytes(FixturePath("small.data"))));
    // front() below needs a hobo and a room to copy.
    ASSERT_FALSE(all.dataAllHumans.empty());
    ASSERT_FALSE(all.dataAllRooms.empty());
    for (int i = 0; i < 5; ++i) {
        DataHuman hobo = all.dataAllHumans.front();
        // Ids 9000 to 9004 keep the copies apart from each other, and their health runs 0, 12.5,
        // 25, 37.5, 50.
        hobo.humanInstanceID = 9000 + i;
        hobo.humanName = "Zoë " + std::to_string(i);
        hobo.hpCurrent = 12.5f * static_cast<float>(i);
        all.dataAllHumans.push_back(hobo);
        all.dataAllRooms.push_back(all.dataAllRooms.front());
    }
    all.dataIncome.currentCans = 123456;
    ExpectPlatformReadsWhatWeWrote(SaveGraphWriter::Write(all), "game");
}

}  // namespace
