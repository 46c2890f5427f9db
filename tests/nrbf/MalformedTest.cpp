// The save file is untrusted: the reader must turn every malformed input into
// a FormatError that names what is wrong and where, and never crash.

#include "tests/nrbf/FixtureFiles.h"
#include "tests/nrbf/StreamBytes.h"

#include "platform/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;

// Gives the message of the FormatError, or "no error" when the bytes read well. That text contains
// none of the expected fragments, so a stream that reads by mistake fails the caller's check. Any
// other exception type is not caught and fails the test.
std::string ReadError(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    try {
        Reader::Read(bytes, limits);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "no error";
}

// The control for the table of bad streams: it shows that the builder's header, class and end
// records are accepted, so a rejection there comes from the defect put in.
TEST(MalformedTest, HandMadeStreamsStillReadWhenValid) {
    Graph graph = Reader::Read(StreamBytes().Header().IntClass(1).End());
    EXPECT_EQ(graph.RootClass("C").Get<std::int32_t>("a"), 5);
}

// One stream with a single defect, and the error it must cause.
struct BadStream {
    // Also becomes part of the gtest name, so it must be unique and hold only letters and digits.
    const char* name;
    StreamBytes bytes;
    // A fragment of the message, which may leave out the offset.
    const char* error;
};

// Builds a root and `levels` classes inside it, each being the only member of the one before, so
// DeepNesting(100) nests 101 class records. Nested ids run -2, -3 and so on: negative ids are
// accepted inside an object but not at the top level, as NegativeTopLevelId shows.
StreamBytes DeepNesting(int levels) {
    StreamBytes bytes;
    bytes.Header().ClassOfOne(1, "o", 2);
    for (int level = 0; level < levels; ++level) bytes.ClassOfOne(-2 - level, "o", 2);
    // The innermost member still needs a value; a null record supplies it and closes the whole
    // chain.
    bytes.U8(10);
    return bytes.End();
}

// A class of `count` members with empty names, all of type Object.
StreamBytes ManyMembers(int count) {
    StreamBytes bytes;
    bytes.Header().U8(4).I32(1).String("C").I32(count);
    // The first half of the loop writes zero string lengths, which are the empty names, and the
    // second half the type codes. With the nulls that follow, a count of 2 gives 0 0 2 2 10 10.
    for (int i = 0; i < 2 * count; ++i) bytes.U8(i < count ? 0 : 2);
    for (int i = 0; i < count; ++i) bytes.U8(10);
    return bytes.End();
}

class BadStreamTest : public testing::TestWithParam<BadStream> {};

// An offset is demanded even where the table names none. For DuplicateObjectId, the header ends at
// 17 and an IntClass record takes 19 bytes, so the second one starts at 36. For DanglingReference,
// the class record takes 14 bytes, so the reference record stands at 31; the error points there,
// although a missing target can only be known once the rest has been read.
TEST_P(BadStreamTest, FailsWithItsError) {
    std::string error = ReadError(GetParam().bytes);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
}

// Offsets in the stream: the header takes 17 bytes, so the first record
// starts at 17.
const BadStream kBadStreams[] = {
    {"NoHeader", StreamBytes().U8(1).I32(1).I32(-1).I32(1).I32(0).End(), "no serialization header at offset 0"},
    {"UnsupportedVersion", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "unsupported version 2.0"},
    {"MissingEnd", StreamBytes().Header().IntClass(1), "unexpected end of data in a byte at offset 36"},
    {"UnknownRecord", StreamBytes().Header().U8(19), "unexpected record type 19 at offset 17"},
    {"MethodCall", StreamBytes().Header().U8(21), "method call record in a graph at offset 17"},
    {"MethodReturn", StreamBytes().Header().U8(22), "method call record in a graph"},
    {"MethodCallInsideObject", StreamBytes().Header().ClassOfOne(1, "o", 2).U8(21), "method call record"},
    {"ReferenceOutsideObject", StreamBytes().Header().U8(9).I32(1), "unexpected record type 9 at offset 17"},
    {"SecondHeader", StreamBytes().Header().Header(), "unexpected record type 0"},
    {"DuplicateObjectId", StreamBytes().Header().IntClass(1).IntClass(1).End(), "duplicate object id 1 at offset 36"},
    {"DuplicateStringId", StreamBytes().Header().IntClass(1).U8(6).I32(1).String("x").End(), "duplicate object id 1"},
    {"DuplicateLibraryId", StreamBytes().Header().Library(2).Library(2), "duplicate library id 2"},
    {"LibraryWithoutName", StreamBytes().Header().U8(12).I32(2).U8(0).End(), "library without a name"},
    {"DuplicateIdFarOut", StreamBytes().Header().IntClass(1).IntClass(0x7FFFFFF0).IntClass(0x7FFFFFF0).End(),
     "duplicate object id 2147483632"},
    {"DanglingReferenceFarOut", StreamBytes().Header().ClassOfOne(1, "s", 1).U8(9).I32(0x7FFFFFF0).End(),
     "reference to missing object 2147483632"},
    {"DanglingReference", StreamBytes().Header().ClassOfOne(1, "s", 1).U8(9).I32(7).End(),
     "reference to missing object 7 at offset 31"},
    {"MissingRoot", StreamBytes().Header(9).IntClass(1).End(), "root object 9 missing"},
    {"ReferenceToValueType", StreamBytes().Header().ClassOfOne(1, "o", 2).U8(9).I32(-3).End(),
     "reference to invalid id -3"},
    {"NegativeTopLevelId", StreamBytes().Header().IntClass(-1).End(), "invalid object id -1"},
    {"ZeroId", StreamBytes().Header().U8(6).I32(0).String("x").End(), "invalid object id 0"},
    {"UnknownMetadata", StreamBytes().Header().U8(1).I32(1).I32(42).End(), "no class metadata with id 42"},
    {"UnknownLibrary", StreamBytes().Header().U8(5).I32(1).String("C").I32(0).I32(5).End(), "unknown library id 5"},
    {"UnknownMemberLibrary", StreamBytes().Header().ClassOfOne(1, "c", 4).String("D").I32(3).U8(10).End(),
     "unknown library id 3"},
    {"UnknownBinaryType", StreamBytes().Header().ClassOfOne(1, "a", 9).End(), "unknown binary type 9"},
    {"InvalidPrimitiveType", StreamBytes().Header().ClassOfOne(1, "a", 0).U8(17).End(), "invalid primitive type 17"},
    {"MemberCountBeyondData", StreamBytes().Header().U8(4).I32(1).String("C").I32(0x7FFFFFFF).End(),
     "member count 2147483647 beyond the data"},
    {"TooManyMembers", ManyMembers(2000), "more than 1024 members"},
    {"NegativeMemberCount", StreamBytes().Header().U8(4).I32(1).String("C").I32(-1).End(), "member count -1"},
    {"StringLengthBeyondData", StreamBytes().Header().U8(6).I32(1).U8(0xFF).U8(0x7F).End(),
     "string length 16383 beyond the data"},
    {"StringLengthOfSixBytes", StreamBytes().Header().U8(6).I32(1).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(1),
     "string length of more than five bytes"},
    {"NegativeStringLength", StreamBytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F),
     "negative string length"},
    {"InvalidUtf8", StreamBytes().Header().U8(6).I32(1).U8(2).U8(0xC0).U8(0xAF).End(), "invalid UTF-8 in a string"},
    {"Utf8Surrogate", StreamBytes().Header().U8(6).I32(1).U8(3).U8(0xED).U8(0xA0).U8(0x80).End(), "invalid UTF-8"},
    {"PrimitiveArrayBeyondData", StreamBytes().Header().U8(15).I32(1).I32(1000000000).U8(8).End(),
     "array of 1000000000 elements beyond the data"},
    {"NegativeArrayLength", StreamBytes().Header().U8(16).I32(1).I32(-5).End(), "negative array length"},
    {"NullRunBeyondArray", StreamBytes().Header().U8(16).I32(1).I32(100).U8(14).I32(1000).End(),
     "run of 1000 nulls where 100 values are left"},
    {"EmptyNullRun", StreamBytes().Header().U8(16).I32(1).I32(10).U8(14).I32(0).End(), "run of 0 nulls"},
    {"NullRunBeyondMembers",
     StreamBytes().Header().U8(4).I32(1).String("C").I32(2).String("a").String("b").U8(2).U8(2).U8(13).U8(3).End(),
     "run of 3 nulls where 2 values are left"},
    {"TooManyValues", StreamBytes().Header().U8(16).I32(1).I32(1 << 30).U8(14).I32(1 << 30).End(),
     "more than 1048576 values"},
    {"HugeRectangularArray",
     StreamBytes().Header().U8(7).I32(1).U8(2).I32(3).I32(1 << 20).I32(1 << 20).I32(1 << 20).U8(2).End(),
     "more than 1048576 values"},
    {"ZeroRank", StreamBytes().Header().U8(7).I32(1).U8(0).I32(0).End(), "invalid array rank 0"},
    {"JaggedOfRankTwo", StreamBytes().Header().U8(7).I32(1).U8(1).I32(2).End(), "invalid array rank 2"},
    {"UnknownArrayType", StreamBytes().Header().U8(7).I32(1).U8(6).I32(1).End(), "unknown array type 6"},
    {"BoundsBeyondInt32", StreamBytes().Header().U8(7).I32(1).U8(3).I32(1).I32(10).I32(0x7FFFFFFF).End(),
     "array bounds out of range"},
    {"StringWhereArrayBelongs", StreamBytes().Header().ClassOfOne(1, "a", 7).U8(8).U8(6).I32(2).String("x").End(),
     "string where System.Int32[] belongs"},
    {"ClassWhereStringBelongs", StreamBytes().Header().ClassOfOne(1, "s", 1).IntClass(-2).End(),
     "class record where System.String belongs"},
    {"PrimitiveWhereClassBelongs", StreamBytes().Header().ClassOfOne(1, "c", 3).String("D").U8(8).U8(8).I32(1).End(),
     "primitive where D belongs"},
    {"OtherClassInline", StreamBytes().Header().ClassOfOne(1, "c", 3).String("D").IntClass(-2).End(),
     "class C where D belongs"},
    {"ReferenceToOtherType",
     StreamBytes().Header().ClassOfOne(1, "c", 3).String("D").U8(9).I32(2).U8(6).I32(2).String("x").End(),
     "reference to System.String where D belongs"},
    {"ArrayInsideObject", StreamBytes().Header().ClassOfOne(1, "o", 2).U8(15).I32(2).I32(0).U8(8).End(),
     "unexpected record type 15 inside an object"},
    {"EndInsideObject", StreamBytes().Header().ClassOfOne(1, "o", 2).End(),
     "unexpected record type 11 inside an object"},
    {"DateOutOfRange", StreamBytes().Header().ClassOfOne(1, "d", 0).U8(13).I64(0x3FFFFFFFFFFFFFFF).End(),
     "date out of range"},
    {"InvalidDecimal", StreamBytes().Header().ClassOfOne(1, "m", 0).U8(5).String("1e5").End(), "invalid decimal"},
    {"InvalidChar", StreamBytes().Header().ClassOfOne(1, "c", 0).U8(3).U8(0xF0).U8(0x9F).U8(0x90).U8(0x80).End(),
     "invalid UTF-8 in a char"},
    {"NestedTooDeep", DeepNesting(100), "records nested too deep"},
};

// String lengths in these streams carry seven bits a byte, lowest first: 0xFF 0x7F is 127 + 127 *
// 128 = 16383. Four bytes of 0xFF and then 0x0F set all 32 bits, which is -1 as a signed number,
// hence the negative length. In BoundsBeyondInt32, ten elements from lower bound 0x7FFFFFFF would
// need indexes that no Int32 can hold.
INSTANTIATE_TEST_SUITE_P(Streams, BadStreamTest, testing::ValuesIn(kBadStreams),
                         [](const testing::TestParamInfo<BadStream>& info) { return std::string(info.param.name); });

// The accepting side of TooManyMembers and NestedTooDeep: exactly 1024 members still read, and so
// do 60 nested levels under the default limits.
TEST(MalformedTest, ReadsUpToTheLimits) {
    EXPECT_NO_THROW(Reader::Read(DeepNesting(60)));
    EXPECT_NO_THROW(Reader::Read(ManyMembers(1024)));
    ReadLimits limits;
    limits.maxDepth = 8;
    // The same stream that has just been read now fails, so the depth limit comes from the
    // caller's ReadLimits and is not fixed.
    EXPECT_NE(ReadError(DeepNesting(60), limits).find("nested too deep"), std::string::npos);
}

// Two small fixtures: every primitive type and array form, and a library that
// is first needed inside a nested record.
class FixtureDamageTest : public testing::TestWithParam<const char*> {
protected:
    // Gtest builds a new fixture object for each test, so the file is loaded afresh every time and
    // no test sees another's changes.
    std::vector<std::uint8_t> bytes = ReadBytes(FixturePath(std::string(GetParam()) + ".data"));
};

// Runs from the empty input to one byte short of the file. This relies on the fixture ending with
// its end record: with extra bytes behind it, the longest prefixes would read without error.
TEST_P(FixtureDamageTest, EveryTruncationFails) {
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        // Copies exactly `size` bytes, so a read past the end leaves the buffer instead of quietly
        // finding the rest of the fixture.
        std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        std::string error = ReadError(head);
        // "no error" has no offset in it, so a prefix that reads successfully is caught here too.
        ASSERT_NE(error.find(" at offset "), std::string::npos) << "size " << size << ": " << error;
    }
}

// Every byte replaced by another value: each result is a graph or a
// FormatError, never anything else.
TEST_P(FixtureDamageTest, EveryCorruptedByteReadsOrFails) {
    // Taken in turn by offset: bytes 0, 4, 8 become 0x00, bytes 1, 5, 9 become 0x7F, and so on.
    const std::uint8_t replacements[] = {0x00, 0x7F, 0xFF, 0x01};
    // Counted so that a reader which accepts everything cannot pass.
    std::size_t failures = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        std::vector<std::uint8_t> corrupt = bytes;
        std::uint8_t replacement = replacements[offset % 4];
        // The new value must differ from the old one, or the file would be unchanged. A byte that
        // already equals its replacement gets the next value: 0x7F becomes 0x80, and 0xFF wraps to
        // 0x00 through the cast.
        corrupt[offset] = replacement == corrupt[offset] ? static_cast<std::uint8_t>(replacement + 1) : replacement;
        try {
            Reader::Read(corrupt);
        } catch (const FormatError&) {
            ++failures;
        }
    }
    // Most bytes are names and structure; values may change freely.
    EXPECT_GT(failures, bytes.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureDamageTest, testing::Values("shapes", "dictionary"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// One field of a real file overwritten in place, found by a text near it instead of a fixed
// offset.
struct FieldMutation {
    const char* name;
    // A std::string because some anchors contain zero bytes; those are built with an explicit
    // length of 9, as a plain literal would end at its first zero.
    std::string anchor;    // bytes in the fixture that the field stands next to
    std::ptrdiff_t shift;  // from the anchor's first byte to the field
    // Overwrites as many bytes as it has, so the file keeps its length. It may be shorter than the
    // field: {3} changes just the lowest byte of a little-endian count.
    std::vector<std::uint8_t> replacement;
    const char* error;
};

class FieldMutationTest : public testing::TestWithParam<FieldMutation> {};

TEST_P(FieldMutationTest, FailsWithItsError) {
    std::vector<std::uint8_t> bytes = ReadBytes(FixturePath("small.data"));
    std::vector<std::uint8_t> anchor(GetParam().anchor.begin(), GetParam().anchor.end());
    // Takes the first match, so an anchor must not occur earlier in the file than the place it is
    // meant for.
    auto found = std::search(bytes.begin(), bytes.end(), anchor.begin(), anchor.end());
    ASSERT_NE(found, bytes.end());
    // Nothing checks the range here: the shift and the replacement together must stay within the
    // file.
    std::copy(GetParam().replacement.begin(), GetParam().replacement.end(), found + GetParam().shift);
    std::string error = ReadError(bytes);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Fields next to texts of the small fixture: the root's record has its name
// and then its member count; the first hobo's name is a string record (id,
// length, "Bob"); the library record has its id and then its name; a room's
// people array has its length, the Int32 code and 1202.
const FieldMutation kFieldMutations[] = {
    {"RootMemberCountHuge", "ManagerSaveLoad+DataAll", 23, {0xFF, 0xFF, 0xFF, 0x7F}, "beyond the data"},
    {"RootMemberCountNegative", "ManagerSaveLoad+DataAll", 23, {0xFE, 0xFF, 0xFF, 0xFF}, "member count -2"},
    {"RootMemberCountSmaller", "ManagerSaveLoad+DataAll", 23, {22, 0, 0, 0}, "unknown binary type"},
    {"StringLengthLonger", "Bob", -1, {0x7F}, "invalid UTF-8"},
    {"StringIdDuplicate", "Bob", -5, {1, 0, 0, 0}, "duplicate object id 1"},
    {"LibraryIdChanged", "Shelter, Version", -5, {9, 0, 0, 0}, "unknown library id 2"},
    {"ArrayLengthHuge", std::string("\x01\0\0\0\x08\xB2\x04\0\0", 9), 0, {0, 0, 0, 0x10}, "beyond the data"},
    {"ArrayLengthLonger", std::string("\x01\0\0\0\x08\xB2\x04\0\0", 9), 0, {3}, "unexpected record type"},
};

// The shifts follow from the layout. The root's name has 23 characters, so 23 from its start is
// the member count. Before "Bob" stand a four-byte id and a one-byte length, hence -5 and -1. With
// 22 members the names end early, and the next name's length is taken for a type code. An array
// length of 3 instead of 1 swallows the eight bytes after the real element, so reading resumes at
// a byte that is not the start of a record.
INSTANTIATE_TEST_SUITE_P(SmallFixture, FieldMutationTest, testing::ValuesIn(kFieldMutations),
                         [](const testing::TestParamInfo<FieldMutation>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
