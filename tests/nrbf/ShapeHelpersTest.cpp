// The .NET shapes as the platform leaves them: list capacities, dictionary
// buckets and comparers, tuple and array type names, dates.

#include "tests/nrbf/SaveGraphs.h"

#include "platform/nrbf/KeyValuePair.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::nrbf;
using namespace nrbftest;

// The pairs sit at the points where the capacity changes: no items need no array, 1 to 4 items
// take 4 slots, and from there it doubles. So 5 gives 8, 9 gives 16, 17 gives 32, and 65, one past
// 64, gives 128.
TEST(ShapeHelpersTest, ListCapacityGrowsAsAddLeavesIt) {
    const std::pair<std::size_t, std::int32_t> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {17, 32}, {65, 128}};
    for (auto [count, capacity] : cases) EXPECT_EQ(List::CapacityFor(count), capacity) << count;
}

TEST(ShapeHelpersTest, ListPadsItsCapacityWithDefaultsAndCountsAdds) {
    Graph graph;
    // With no capacity given, Make acts as if the one item had been added to a new list: one add
    // leaves version 1, and one item takes an array of 4, so slots 1 to 3 are padding.
    ClassObject& dates = List::Make(graph, Type::DateTime(), {Primitive::DateTime({5, DateTimeKind::Utc})});
    EXPECT_EQ(dates.Get<std::int32_t>("_version"), 1);
    const ArrayObject& items = dates.GetArray("_items");
    ASSERT_EQ(items.Size(), 4u);
    EXPECT_EQ(items.At(3).AsDateTime(), DateTime{});
    // The platform declares the items of a date list as a class, not as a
    // primitive array.
    EXPECT_EQ(dates.Layout().Members()[0].type, Type::SystemClass("System.DateTime[]"));

    // The fourth argument sets the capacity, so a list without items can still own a longer array.
    // What fills the spare slots depends on the element type: an enum slot holds an enum of value
    // 0, a class slot holds null.
    ClassObject& kinds = List::Make(graph, SaveGraphBuilder::Stats(), {}, 4, 9);
    EXPECT_EQ(Enum::Read(kinds.GetArray("_items").At(0), "People+Stats"), 0);
    ClassObject& hobos = List::Make(graph, SaveGraphBuilder::Record("DataHuman"), {}, 2, 0);
    EXPECT_TRUE(hobos.GetArray("_items").At(1).IsNull());
    // A capacity of 0 cannot hold the one item given. That is a mistake of the caller, hence
    // invalid_argument and not the FormatError used for bad data.
    EXPECT_THROW(List::Make(graph, Type::Int32(), {Primitive::Int32(1)}, 0, 1), std::invalid_argument);
}

// The comparison is by address: both empty integer lists point at one array object in the graph,
// while a list of another element type gets its own. Code that edits the items of an empty list in
// place would therefore change the other empty lists of that type too.
TEST(ShapeHelpersTest, EmptyListsOfOneElementTypeShareTheirArray) {
    Graph graph;
    const Object* first = List::Make(graph, Type::Int32(), {}).Member("_items").AsObjectOrNull();
    const Object* second = List::Make(graph, Type::Int32(), {}).Member("_items").AsObjectOrNull();
    const Object* other = List::Make(graph, Type::Single(), {}).Member("_items").AsObjectOrNull();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

// The list is put together member by member so that _size can disagree with _items. The array is
// empty, so -1 falls below the range and 5 lies beyond its length; Items must notice both before
// it hands out elements.
TEST(ShapeHelpersTest, ListItemsRefuseASizeBeyondTheArray) {
    Graph graph;
    for (std::int32_t size : {-1, 5}) {
        ClassObject& list = graph.NewClass(List::ClassName(Type::Int32()), "")
                                .Add("_items", Type::ArrayOf(Type::Int32()), &graph.NewArray(Type::Int32(), {}))
                                .Add("_size", Primitive::Int32(size))
                                .Add("_version", Primitive::Int32(0));
        EXPECT_THROW(List::Items(&list), FormatError) << size;
    }
}

// A bucket size lasts until the count exceeds it: 3 entries still fit 3 buckets, the fourth moves
// to 7, the eighth to 17 and the eighteenth to 37. Each later pair follows the same pattern, its
// count being one more than the bucket size before it.
TEST(ShapeHelpersTest, DictionaryBucketsGrowAsAddLeavesThem) {
    // Measured on the platform: the first count with each bucket size.
    const std::pair<std::size_t, std::int32_t> cases[] = {
        {0, 0},       {1, 3},        {3, 3},         {4, 7},         {8, 17},         {18, 37},
        {38, 89},     {90, 197},     {198, 431},     {432, 919},     {920, 1931},     {1932, 4049},
        {4050, 8419}, {8420, 17519}, {17520, 36353}, {36354, 75431}, {75432, 156437}, {156438, 324449}};
    for (auto [count, buckets] : cases) EXPECT_EQ(Dictionary::HashSizeFor(count), buckets) << count;
}

TEST(ShapeHelpersTest, DictionariesShareOneComparerPerKeyType) {
    Graph graph;
    // Returns the address, so the checks below tell a shared comparer from two comparers with
    // equal content.
    auto comparer = [](const ClassObject& dictionary) { return dictionary.Member("Comparer").AsObjectOrNull(); };
    ClassObject& first = Dictionary::Make(graph, Type::Int32(), Type::Single(), {});
    ClassObject& second = Dictionary::Make(graph, Type::Int32(), Type::String(), {});
    ClassObject& byStat = Dictionary::Make(graph, SaveGraphBuilder::Stats(), Type::Int32(), {});
    // The value types differ, Single and String, yet the comparer is the same object, because it
    // depends on the key type alone.
    EXPECT_EQ(comparer(first), comparer(second));
    EXPECT_NE(comparer(first), comparer(byStat));
    // A dictionary that was never filled has Version, Comparer and HashSize but no KeyValuePairs
    // member, which makes three.
    EXPECT_EQ(first.MemberCount(), 3u);

    // The comparer's class follows from the kind of key: enum keys, strings and plain records each
    // get a different one. The key type and its library stand inside the double brackets, so a
    // wrong library changes the class name as well.
    EXPECT_EQ(Dictionary::ComparerName(SaveGraphBuilder::Stats()),
              "System.Collections.Generic.EnumEqualityComparer`1[[People+Stats, " + kLibrary + "]]");
    EXPECT_EQ(
        Dictionary::ComparerName(Type::String()),
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + std::string(kSystemLibrary) + "]]");
    EXPECT_EQ(Dictionary::ComparerName(SaveGraphBuilder::Record("DataItem")),
              "System.Collections.Generic.ObjectEqualityComparer`1[[DataItem, " + kLibrary + "]]");
}

// Arrays of one element type share the graph's one copy of it, whichever Type object named it;
// a type that differs in any part gets its own, and all stay right when the graph moves.
TEST(ShapeHelpersTest, ArraysOfOneElementTypeShareTheGraphsCopyOfIt) {
    Graph graph;
    std::vector<ArrayObject*> items;
    // Each pass builds a new temporary Type, so equal addresses below show that the graph finds
    // its copy by content. They also show that an array does not refer to the caller's object,
    // which is gone by then.
    for (int i = 0; i < 3; ++i) items.push_back(&graph.NewArrayOfNulls(SaveGraphBuilder::Record("DataItem"), 1));
    const Type kept = SaveGraphBuilder::Record("DataItem");
    items.push_back(&graph.NewArray(kept, {Value()}));
    for (ArrayObject* array : items) EXPECT_EQ(&array->ElementType(), &items[0]->ElementType());

    // Each variant changes one field of the same type, first the library and then the enum flag.
    // Both must count in the lookup, or an array would report the element type of another.
    Type otherLibrary = kept;
    otherLibrary.library = "Other";
    Type asEnum = kept;
    asEnum.isEnum = true;
    ArrayObject& other = graph.NewArrayOfNulls(otherLibrary, 0);
    ArrayObject& enums = graph.NewArrayOfNulls(asEnum, 0);
    ArrayObject& stats = graph.NewArrayOfNulls(SaveGraphBuilder::Stats(), 0);
    for (const ArrayObject* array : {&other, &enums, &stats}) EXPECT_NE(&array->ElementType(), &items[0]->ElementType());
    EXPECT_NE(&other.ElementType(), &enums.ElementType());

    // From here on `moved` owns the objects, while items, other and stats still refer to them by
    // their old addresses. The move must therefore leave both the arrays and the shared types
    // where they are.
    const Graph moved = std::move(graph);
    EXPECT_EQ(items[2]->ElementType(), kept);
    EXPECT_EQ(other.ElementType(), otherLibrary);
    EXPECT_EQ(stats.ElementType(), SaveGraphBuilder::Stats());
}

TEST(ShapeHelpersTest, EmptiedDictionaryKeepsItsBucketsAndAnEmptyPairArray) {
    Graph graph;
    // Asking for 3 buckets without entries describes a dictionary that was filled and then
    // cleared. It has a fourth member, a pair array of length 0, where a never-filled one has no
    // such member at all.
    ClassObject& emptied = Dictionary::Make(graph, Type::Int32(), Type::Int32(), {}, 3, 2);
    ASSERT_EQ(emptied.MemberCount(), 4u);
    EXPECT_EQ(emptied.GetArray("KeyValuePairs").Size(), 0u);
    EXPECT_TRUE(Dictionary::Entries(&emptied).empty());
    // One entry with 0 buckets contradicts itself, so Make refuses to build it.
    EXPECT_THROW(
        Dictionary::Make(graph, Type::Int32(), Type::Int32(), {{Primitive::Int32(1), Primitive::Int32(1)}}, 0, 1),
        std::invalid_argument);
}

TEST(ShapeHelpersTest, DictionaryEntriesRefuseWhatThePlatformWouldLoseOrReject) {
    Type pair = Type::SystemClass(KeyValuePair::ClassName(Type::String(), Type::Int32()));
    // Builds the dictionary by hand so that its parts can contradict each other, which Make would
    // refuse. The comparer is null throughout, and Entries accepts that. Without withPairs the
    // KeyValuePairs member is left out altogether rather than set to null.
    auto build = [&pair](Graph& graph, std::int32_t buckets, std::vector<Value> keys, bool withPairs) -> Value {
        ClassObject& dictionary = graph.NewClass(Dictionary::ClassName(Type::String(), Type::Int32()), "")
                                      .Add("Version", Primitive::Int32(0))
                                      .Add("Comparer", Type::Object(), Value())
                                      .Add("HashSize", Primitive::Int32(buckets));
        std::vector<Value> pairs;
        for (Value& key : keys)
            pairs.push_back(&KeyValuePair::Make(graph, Type::String(), Type::Int32(), key, Primitive::Int32(0)));
        if (withPairs) dictionary.Add("KeyValuePairs", Type::ArrayOf(pair), &graph.NewArray(pair, std::move(pairs)));
        return &dictionary;
    };
    // One broken dictionary: the text keys, whether a null key follows them, whether there is a
    // pair array, and a part of the message the error must contain.
    struct Case {
        const char* name;
        std::int32_t buckets;
        std::vector<std::string> keys;
        bool nullKey;
        bool withPairs;
        const char* message;
    };
    const Case cases[] = {
        {"same key twice", 3, {"a", "b", "a"}, false, true, "has a key twice"},
        {"null key", 3, {"a"}, true, true, "has a null key"},
        {"entries without buckets", 0, {"a"}, false, true, "has entries but no buckets"},
        {"buckets without entries", 3, {}, false, false, "has 3 buckets but no entries"},
        {"negative buckets", -1, {}, false, true, "has -1 buckets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph;
        std::vector<Value> keys;
        for (const std::string& key : c.keys) keys.push_back(graph.String(key));
        // A default Value is null; it goes in after the text keys, so the null key case holds "a"
        // and then null.
        if (c.nullKey) keys.emplace_back();
        try {
            Dictionary::Entries(build(graph, c.buckets, keys, c.withPairs));
            // Reached only when Entries returns without throwing, so a missing check cannot pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    Graph graph;
    EXPECT_EQ(Dictionary::Entries(build(graph, 3, {graph.String("a"), graph.String("b")}, true)).size(), 2u);
    // Numbers are keys too, in a dictionary of a few keys and in a large one alike.
    for (const std::int32_t count : {3, 40}) {
        SCOPED_TRACE(count);
        std::vector<Value> keys;
        for (std::int32_t i = 0; i < count; ++i) keys.push_back(Primitive::Int32(i));
        EXPECT_EQ(Dictionary::Entries(build(graph, 47, keys, true)).size(), static_cast<std::size_t>(count));
        // Repeats a key that is already there, 1 for a count of 3 and 38 for 40. The 47 buckets
        // exceed the largest number of entries, 41, so the duplicate is what gets refused.
        keys.push_back(Primitive::Int32(count - 2));
        EXPECT_THROW(Dictionary::Entries(build(graph, 47, keys, true)), FormatError);
        // Takes the place of the duplicate. The number 1 is still among the keys, so text and
        // number must be told apart by type: the result has 4 or 41 entries.
        keys.back() = graph.String("1");  // a text is not the number
        EXPECT_EQ(Dictionary::Entries(build(graph, 47, keys, true)).size(), static_cast<std::size_t>(count) + 1);
    }
}

TEST(ShapeHelpersTest, TupleNamesItsItemTypesAndChecksItsShape) {
    Graph graph;
    ClassObject& tuple = Tuple::Make(graph, {Type::Single(), Type::Boolean(), Type::String()},
                                     {Primitive::Single(1), Primitive::Boolean(true), graph.String("x")});
    std::string system = std::string(kSystemLibrary);
    EXPECT_EQ(tuple.Name(), "System.Tuple`3[[System.Single, " + system + "],[System.Boolean, " + system +
                                "],[System.String, " + system + "]]");
    EXPECT_EQ(Tuple::Items(&tuple, 3)[2].AsString(), "x");
    // The caller states how many items it expects, and a tuple of three read as a pair is bad
    // data, hence FormatError. One type without an item, just below, is a mistake in the call.
    EXPECT_THROW(Tuple::Items(&tuple, 2), FormatError);
    EXPECT_THROW(Tuple::Make(graph, {Type::Single()}, {}), std::invalid_argument);
}

TEST(ShapeHelpersTest, ArrayTypesAreDeclaredAsThePlatformDeclaresThem) {
    Type item = SaveGraphBuilder::Record("DataItem");
    // Being a primitive is not enough for a primitive array type: Int32 gets one, while DateTime
    // and Decimal are declared as system classes. A second dimension adds a comma inside the
    // brackets and an array of arrays adds a second pair. The library of a record carries over to
    // its array.
    const std::pair<Type, Type> cases[] = {
        {Type::ArrayOf(Type::Int32()), Type::PrimitiveArray(PrimitiveType::Int32)},
        {Type::ArrayOf(Type::DateTime()), Type::SystemClass("System.DateTime[]")},
        {Type::ArrayOf(Type::Primitive(PrimitiveType::Decimal)), Type::SystemClass("System.Decimal[]")},
        {Type::ArrayOf(Type::String()), Type::StringArray()},
        {Type::ArrayOf(Type::Object()), Type::ObjectArray()},
        {Type::ArrayOf(item), Type::Class("DataItem[]", kLibrary)},
        {Type::ArrayOf(item, 2), Type::Class("DataItem[,]", kLibrary)},
        {Type::ArrayOf(Type::ArrayOf(Type::Int32())), Type::SystemClass("System.Int32[][]")},
        {Type::ArrayOf(Type::Int32(), 2), Type::SystemClass("System.Int32[,]")},
    };
    for (const auto& [declared, expected] : cases) EXPECT_EQ(declared, expected) << expected.FullName();
}

TEST(ShapeHelpersTest, DatesKeepTheirKindInTheTopBits) {
    // The two top bits hold the kind and the other 62 the ticks: 00 is Unspecified, 01 is Utc, and
    // both 10 and 11 read as Local. Writing Local gives 10, so a value that began with 11 does not
    // come back bit for bit.
    const std::pair<std::uint64_t, DateTime> cases[] = {
        {0, {0, DateTimeKind::Unspecified}},
        {0x4000000000000005ull, {5, DateTimeKind::Utc}},
        {0x8000000000000005ull, {5, DateTimeKind::Local}},
        {0xC000000000000005ull, {5, DateTimeKind::Local}},
        {static_cast<std::uint64_t>(DateTime::kMaxTicks), {DateTime::kMaxTicks, DateTimeKind::Unspecified}},
    };
    for (const auto& [bits, date] : cases) EXPECT_EQ(DateTime::FromBits(bits), date) << bits;
    EXPECT_EQ((DateTime{5, DateTimeKind::Local}).ToBits(), 0x8000000000000005ull);
    // The tick range is checked in both directions: one tick past the maximum is refused on
    // reading, a negative count on writing.
    EXPECT_THROW(DateTime::FromBits(DateTime::kMaxTicks + 1), FormatError);
    EXPECT_THROW((DateTime{-1, DateTimeKind::Utc}).ToBits(), FormatError);
}

TEST(ShapeHelpersTest, DecimalsAreTheirPlainText) {
    // Accepted are an optional minus, digits, and a point only with digits on both sides. The long
    // number is the largest .NET decimal, 2^96 - 1, more than a 64-bit integer holds.
    for (const char* text : {"0", "-12345.6789", "1.5", "79228162514264337593543950335"})
        EXPECT_TRUE(Primitive::IsDecimalText(text)) << text;
    for (const char* text : {"", "-", "1.", ".5", "1e5", "+1", "1,5", " 1"})
        EXPECT_FALSE(Primitive::IsDecimalText(text)) << text;
    EXPECT_THROW(Primitive::Decimal("1e5"), std::invalid_argument);
}

}  // namespace
