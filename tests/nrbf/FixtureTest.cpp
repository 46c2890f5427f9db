// Files written by the platform's BinaryFormatter (tools/nrbf-fixtures): each
// must read to the values that the platform itself reads from it, and write
// back to the very same bytes.

#include "tests/nrbf/FixtureFiles.h"
#include "tests/nrbf/GraphJson.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;

class FixtureTest : public testing::TestWithParam<const char*> {
protected:
    std::vector<std::uint8_t> Bytes() const { return ReadBytes(FixturePath(std::string(GetParam()) + ".data")); }
    nlohmann::json Expected() const { return ReadJson(FixturePath(std::string(GetParam()) + ".json")); }
};

TEST_P(FixtureTest, ReadsTheValuesThePlatformReads) {
    Graph graph = Reader::Read(Bytes());
    EXPECT_EQ(GraphToJson(graph), Expected());
}

TEST_P(FixtureTest, WritesBackTheSameBytes) {
    std::vector<std::uint8_t> bytes = Bytes();
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes);
}

TEST_P(FixtureTest, IgnoresBytesAfterTheEndRecord) {
    // A save written over a longer one leaves the old tail behind.
    std::vector<std::uint8_t> bytes = Bytes();
    std::vector<std::uint8_t> withTail = bytes;
    withTail.insert(withTail.end(), {0x05, 0xFF, 0x00, 0x13, 0x0B});
    EXPECT_EQ(Writer::Write(Reader::Read(withTail)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTest, testing::Values("empty", "small", "full", "shapes", "dictionary",
                                                         "memberlists", "keyorder"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
