// What the writer must do the platform's way, byte for byte, and what it
// refuses to write.

#include "tests/nrbf/FixtureFiles.h"
#include "tests/nrbf/SaveGraphs.h"
#include "tests/nrbf/StreamBytes.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;

// Copies the bytes into a vector so that they compare directly with what Write returns; a
// StreamBytes argument turns into the span by itself.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

Value IntArray(Graph& graph, std::int32_t value) { return &graph.NewArray(Type::Int32(), {Primitive::Int32(value)}); }

// The ids in the stream depend on the order and repetition of lookups, so swapping two members
// here changes the expected numbers. The root has id 1, the first array 2 and the second 3.
TEST(WriterTest, EveryLookupOfAKnownObjectTakesAnIdUnlessItWasTheLastOne) {
    Graph graph;
    Value first = IntArray(graph, 7);
    Value second = IntArray(graph, 8);
    Type ints = Type::ArrayOf(Type::Int32());
    ClassObject& root = graph.NewClass("R", "")
                            .Add("a", ints, first)
                            .Add("b", ints, first)
                            .Add("c", ints, second)
                            .Add("d", ints, first)
                            .Add("e", Type::String(), graph.String("x"));
    graph.SetRoot(root);
    StreamBytes expected;
    expected.Header().U8(4).I32(1).String("R").I32(5);
    for (const char* name : {"a", "b", "c", "d", "e"}) expected.String(name);
    // First come five type bytes, one per member, then the extra information for those that need
    // it: the four integer arrays each add their element type, 8, and the string adds nothing.
    expected.U8(7).U8(7).U8(7).U8(7).U8(1).U8(8).U8(8).U8(8).U8(8);
    // b repeats the last lookup for free; d takes id 4 and refers to 2; the
    // string gets 5.
    expected.U8(9).I32(2).U8(9).I32(2).U8(9).I32(3).U8(9).I32(2).U8(6).I32(5).String("x");
    // The arrays follow after the whole root record, in the order of their first mention. The
    // first is written once although three members refer to it.
    expected.U8(15).I32(2).I32(1).U8(8).I32(7).U8(15).I32(3).I32(1).U8(8).I32(8).End();
    EXPECT_EQ(Writer::Write(graph), Bytes(expected));
}

TEST(WriterTest, WritesRunsOfNullsAsTheirShortestRecords) {
    Graph graph;
    // Makes a lone null, a run of 2, a run of 255 and a run of 256, split by numbers. Resizing
    // appends default Values, which are null, so the array ends with 5 + 255 + 1 + 256 = 517
    // elements.
    std::vector<Value> elements{Value(), Primitive::Int32(1), Value(), Value(), Primitive::Int32(2)};
    elements.resize(elements.size() + 255);
    elements.push_back(Primitive::Int32(3));
    elements.resize(elements.size() + 256);
    graph.SetRoot(graph.NewArray(Type::Object(), elements));
    StreamBytes expected;
    expected.Header().U8(16).I32(1).I32(static_cast<std::int32_t>(elements.size()));
    // A single null is the bare record 10, and a run of up to 255 is record 13 with its count in
    // one byte. At 256 the count no longer fits, so the last run needs record 14 with a four-byte
    // count.
    expected.U8(10).U8(8).U8(8).I32(1).U8(13).U8(2).U8(8).U8(8).I32(2).U8(13).U8(255).U8(8).U8(8).I32(3);
    expected.U8(14).I32(256).End();
    std::vector<std::uint8_t> bytes = Writer::Write(graph);
    EXPECT_EQ(bytes, Bytes(expected));
    // The reader has to expand the runs to single nulls and the writer to join them again, or the
    // bytes would differ.
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes);
}

TEST(WriterTest, ReusesClassMetadataOnlyForTheSameMemberList) {
    Graph graph;
    // Makes two shapes under one class name: with `b` the object has a second member, which means
    // the layout can't be recognised by name alone.
    auto point = [&graph](bool withB) -> Value {
        ClassObject& object = graph.NewClass("P", "").Add("a", Primitive::Int32(1));
        if (withB) object.Add("b", Primitive::Int32(2));
        return &object;
    };
    ClassObject& root = graph.NewClass("R", "");
    // The shapes come as one, one, two and one member, so the last object meets the short list
    // again after a different one was written in full.
    for (const char* name : {"w", "x", "y", "z"}) root.Add(name, Type::SystemClass("P"), point(name[0] == 'y'));
    graph.SetRoot(root);
    StreamBytes expected;
    expected.Header().U8(4).I32(1).String("R").I32(4).String("w").String("x").String("y").String("z");
    expected.U8(3).U8(3).U8(3).U8(3).String("P").String("P").String("P").String("P");
    expected.U8(9).I32(2).U8(9).I32(3).U8(9).I32(4).U8(9).I32(5);
    expected.U8(4).I32(2).String("P").I32(1).String("a").U8(0).U8(8).I32(1);
    // Record 1 gives the object's own id, 3, then the id of the object whose metadata it shares,
    // 2, and goes straight to the value; names and types are not repeated.
    expected.U8(1).I32(3).I32(2).I32(1);
    expected.U8(4).I32(4).String("P").I32(2).String("a").String("b").U8(0).U8(0).U8(8).U8(8).I32(1).I32(2);
    // The first full write stays the one that later ones refer to.
    expected.U8(1).I32(5).I32(2).I32(1).End();
    EXPECT_EQ(Writer::Write(graph), Bytes(expected));
}

TEST(WriterTest, WritesALibraryFirstNeededInsideAnArrayRightThere) {
    Graph graph;
    SaveGraphBuilder records(graph);
    // The result is compared with a stored file, so both the entries and their order count: key 0
    // with 7, then key 1 with 9.
    graph.SetRoot(Dictionary::Make(graph, SaveGraphBuilder::Stats(), Type::Int32(),
                                   {{records.Enum("People+Stats", 0), Primitive::Int32(7)},
                                    {records.Enum("People+Stats", 1), Primitive::Int32(9)}}));
    EXPECT_EQ(Writer::Write(graph), ReadBytes(FixturePath("dictionary.data")));
}

// Filled dictionaries have four members, never-filled ones three: the later
// ones of each shape refer to the first full write only when it has theirs.
TEST(WriterTest, WritesAClassWithTwoMemberListsAsThePlatformDoes) {
    Graph graph;
    SaveGraphBuilder records(graph);
    auto map = [&](std::vector<int> values) -> Value {
        std::vector<Dictionary::Entry> entries;
        // The position is the key: {7, 9} becomes 0 to 7 and 1 to 9. An empty list of values gives
        // a never-filled dictionary.
        for (std::size_t i = 0; i < values.size(); ++i)
            entries.push_back({records.Enum("People+Stats", static_cast<int>(i)), Primitive::Int32(values[i])});
        return &Dictionary::Make(graph, SaveGraphBuilder::Stats(), Type::Int32(), std::move(entries));
    };
    Type mapType = Dictionary::TypeOf(SaveGraphBuilder::Stats(), Type::Int32());
    // Filled and never-filled maps alternate, so the first is written in full, the second differs
    // from it, the third matches it and the fourth differs again. Four items fill a capacity of 4
    // exactly, so no nulls follow them.
    graph.SetRoot(List::Make(graph, mapType, {map({7, 9}), map({}), map({1}), map({})}));
    EXPECT_EQ(Writer::Write(graph), ReadBytes(FixturePath("memberlists.data")));
}

TEST(WriterTest, WritesAGeneratedWorldThatReadsBackToTheSameBytes) {
    Graph graph;
    SaveGraphBuilder(graph).DataAll(GeneratedWorld(30, 40));
    // No stored bytes are compared here: the test shows that reading and writing again loses
    // nothing the writer puts out, over a graph much larger than the other cases.
    std::vector<std::uint8_t> bytes = Writer::Write(graph);
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes);
}

// Building these graphs succeeds; the error comes from Write, which compares each value with its
// declared type. The messages give the place as class and member, such as C.a, so that a bad value
// can be found.
TEST(WriterTest, RefusesGraphsThatTheFormatCannotHold) {
    struct Case {
        const char* name;
        std::function<void(Graph&)> build;
        const char* message;
    };
    const Case cases[] = {
        {"no root", [](Graph&) {}, "nrbf: the graph has no root"},
        {"wrong primitive",
         [](Graph& graph) { graph.SetRoot(graph.NewClass("C", "").Add("a", Type::Int32(), Primitive::Single(1))); },
         "nrbf: C.a: Single where System.Int32 is declared"},
        {"null primitive",
         [](Graph& graph) { graph.SetRoot(graph.NewClass("C", "").Add("a", Type::Int32(), Value())); },
         "nrbf: C.a: null where System.Int32 is declared"},
        {"primitive where a string belongs",
         [](Graph& graph) { graph.SetRoot(graph.NewClass("C", "").Add("s", Type::String(), Primitive::Int32(1))); },
         "nrbf: C.s: Int32 where System.String is declared"},
        {"other class",
         [](Graph& graph) {
             graph.SetRoot(graph.NewClass("C", "").Add("d", Type::Class("D", "L"), &graph.NewClass("E", "L")));
         },
         "nrbf: C.d: class E where D is declared"},
        {"other array",
         [](Graph& graph) {
             graph.SetRoot(
                 graph.NewClass("C", "").Add("a", Type::ArrayOf(Type::Int32()), &graph.NewArray(Type::Single(), {})));
         },
         "nrbf: C.a: array System.Single[] where System.Int32[] is declared"},
        {"wrong element", [](Graph& graph) { graph.SetRoot(graph.NewArray(Type::Int32(), {Primitive::Int64(1)})); },
         "nrbf: element of System.Int32[]: Int64 where System.Int32 is declared"},
        {"invalid UTF-8",
         [](Graph& graph) {
             // These two bytes are an overlong form of the slash, which UTF-8 forbids although the
             // bit pattern looks like a two-byte character.
             graph.SetRoot(graph.NewClass("C", "").Add("s", Type::String(), graph.String("\xC0\xAF")));
         },
         "nrbf: C.s: string is not valid UTF-8"},
        {"lone surrogate",
         [](Graph& graph) { graph.SetRoot(graph.NewClass("C", "").Add("c", Primitive::Char(0xD800))); },
         "nrbf: C.c: a lone surrogate has no UTF-8 form"},
        {"struct inside itself",
         [](Graph& graph) {
             ClassObject& loop = graph.NewStruct("S", "");
             // A struct is written in place inside its owner instead of by reference, so one that
             // contains itself would never end; the writer has to stop at a depth limit.
             loop.Add("s", Type::SystemClass("S"), &loop);
             graph.SetRoot(graph.NewClass("C", "").Add("s", Type::SystemClass("S"), &loop));
         },
         "value types nested too deep in S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph;
        c.build(graph);
        try {
            Writer::Write(graph);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(WriterTest, RefusesAnArrayWhoseElementsDoNotFitItsLengths) {
    Graph graph;
    ArrayObject& array = graph.NewArray(Type::Int32(), {Primitive::Int32(1)});
    // NewArray has already accepted one element for length 1. Emptying the elements afterwards
    // gets past that check, so Write must compare the two again.
    array.Elements().clear();
    graph.SetRoot(array);
    EXPECT_THROW(Writer::Write(graph), std::invalid_argument);
    // Lengths 2 and 2 call for four elements and one is given. In the next call the product, 1,
    // does match, but a Single array takes one length and not two.
    EXPECT_THROW(graph.NewArray(Type::Int32(), BinaryArrayType::Rectangular, {2, 2}, {}, {Value()}),
                 std::invalid_argument);
    EXPECT_THROW(graph.NewArray(Type::Int32(), BinaryArrayType::Single, {1, 1}, {}, {Value()}), std::invalid_argument);
}

}  // namespace
