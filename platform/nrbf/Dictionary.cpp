/*
 * Builds the platform's generic dictionary as graph objects and reads its entries back. A
 * DictionaryShape prepares the names and layouts for one pair of key and value types, so that many
 * dictionaries can share them. The Make overloads lead to WithPairs, which creates the dictionary,
 * its comparer and an array of empty pairs; Make then moves the entries into those pairs. Members
 * are written by index, so the order in the layouts and the indexes in WithPairs and Make must
 * change together. Entries goes the other way, by member name, and refuses inconsistent bucket
 * counts, null keys and repeated keys.
 */
#include "platform/nrbf/Dictionary.h"

#include "platform/nrbf/KeyValuePair.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>

namespace platform::nrbf {

namespace {

// Both prefixes stop where the type arguments begin, so Entries accepts a dictionary of any key
// and value types.
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";
constexpr std::string_view kPairPrefix = "System.Collections.Generic.KeyValuePair`2[[";

// The bucket counts of the platform's hash tables.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
// The largest size HashSizeFor returns; a count above it is refused.
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;
// PrimeAtLeast passes over a computed prime that is one more than a multiple of this. The table's
// primes are not put to that test.
constexpr std::int64_t kHashPrime = 101;

// Trial division by odd numbers up to the square root. Expects a candidate of at least 2;
// PrimeAtLeast only asks about numbers beyond the table. The 64-bit type keeps divisor * divisor
// from overflowing.
bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

// Takes the first table entry that is large enough, so 14 gives 17, and searches odd numbers only
// past the table's end. If nothing is found below the 32-bit maximum, minimum itself comes back,
// prime or not, and HashSizeFor caps it.
std::int64_t PrimeAtLeast(std::int64_t minimum) {
    for (std::int32_t prime : kPrimes)
        if (prime >= minimum) return prime;
    for (std::int64_t candidate = minimum | 1; candidate < std::numeric_limits<std::int32_t>::max(); candidate += 2)
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
    return minimum;
}

// Equal keys give equal texts: primitives by bits, strings by text, value
// types by their members, anything else by identity.
std::string KeyOf(const Value& key, int depth = 0) {
    if (key.IsNull()) return "n";
    if (key.IsPrimitive()) {
        const Primitive& primitive = key.AsPrimitive();
        // The kind is part of the text, so an Int32 and an Int64 of the same number are different
        // keys.
        std::string kind = std::to_string(static_cast<int>(primitive.Kind()));
        if (primitive.Kind() == PrimitiveType::Decimal) return "p" + kind + ":" + primitive.AsDecimal();
        return "p" + kind + ":" + std::to_string(primitive.Bits());
    }
    // Null and primitive values have returned above, so there is an object to dereference.
    const Object& object = *key.AsObjectOrNull();
    if (object.Kind() == ObjectKind::String) {
        const std::string& text = key.AsString();
        // The length in front keeps texts apart inside a value type, where a string may itself
        // contain commas or braces: "ab" gives "s2:ab".
        return "s" + std::to_string(text.size()) + ":" + text;
    }
    // The depth limit bounds the recursion. A value type nested eight levels down is told apart by
    // identity, and SameKey has to use the same limit to agree.
    if (object.Kind() == ObjectKind::Class && key.AsClass().IsValueType() && depth < 8) {
        const ClassObject& instance = key.AsClass();
        std::string result = "c" + instance.Name() + "{";
        for (const Value& member : instance.Values()) result += KeyOf(member, depth + 1) + ",";
        return result + "}";
    }
    char address[32];
    std::snprintf(address, sizeof address, "o%p", static_cast<const void*>(&object));
    return address;
}

// The same equality as equal KeyOf texts, without building them: a dictionary of a few keys (a
// hobo's stats) is checked pair by pair.
bool SameKey(const Value& a, const Value& b, int depth = 0) {
    // Two nulls are equal, which matters for members of value types; Entries refuses a null key
    // itself before it compares.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsPrimitive() || b.IsPrimitive()) {
        if (!a.IsPrimitive() || !b.IsPrimitive()) return false;
        const Primitive& x = a.AsPrimitive();
        const Primitive& y = b.AsPrimitive();
        if (x.Kind() != y.Kind()) return false;
        return x.Kind() == PrimitiveType::Decimal ? x.AsDecimal() == y.AsDecimal() : x.Bits() == y.Bits();
    }
    const Object& x = *a.AsObjectOrNull();
    const Object& y = *b.AsObjectOrNull();
    if (x.Kind() == ObjectKind::String || y.Kind() == ObjectKind::String)
        return x.Kind() == y.Kind() && a.AsString() == b.AsString();
    const bool xValue = x.Kind() == ObjectKind::Class && a.AsClass().IsValueType() && depth < 8;
    const bool yValue = y.Kind() == ObjectKind::Class && b.AsClass().IsValueType() && depth < 8;
    // Two objects that are not compared by members are equal only if they are the same object; one
    // of each sort never matches.
    if (!xValue || !yValue) return !xValue && !yValue && &x == &y;
    const ClassObject& first = a.AsClass();
    const ClassObject& second = b.AsClass();
    // The sizes must agree before the loop, which indexes both lists with the same i.
    if (first.Name() != second.Name() || first.Values().size() != second.Values().size()) return false;
    for (std::size_t i = 0; i < first.Values().size(); ++i)
        if (!SameKey(first.Values()[i], second.Values()[i], depth + 1)) return false;
    return true;
}

// Up to this many entries the keys are compared pair by pair; a larger dictionary keeps a set.
constexpr std::size_t kPairwiseKeys = 16;

}  // namespace

// The parameters are moved from at once, so the later initialisers read this->key and this->value.
// Those two must therefore be declared ahead of the members built from them.
DictionaryShape::DictionaryShape(Type key, Type value)
    : key(std::move(key)),
      value(std::move(value)),
      comparerName(Dictionary::ComparerName(this->key)),
      comparerKey("comparer " + comparerName),
      pairType(Type::SystemClass(KeyValuePair::ClassName(this->key, this->value))) {
    std::string name = Dictionary::ClassName(this->key, this->value);
    // These become indexes 0, 1 and 2, the ones WithPairs writes to.
    std::vector<MemberInfo> members{
        {"Version", Type::Int32()}, {"Comparer", Type::SystemClass(comparerName)}, {"HashSize", Type::Int32()}};
    // Copies the list, because the layout with buckets still needs it with KeyValuePairs added as
    // index 3.
    withoutBuckets = ClassLayout::Make(name, "", members);
    members.push_back({"KeyValuePairs", Type::ArrayOf(pairType)});
    withBuckets = ClassLayout::Make(std::move(name), "", std::move(members));
    // Key at index 0 and value at index 1, as Make fills them; Entries finds them by these names.
    pair = ClassLayout::Make(pairType.className, "", {{"key", this->key}, {"value", this->value}});
}

// With K and V as the qualified names, the result ends in Dictionary`2[[K],[V]].
std::string Dictionary::ClassName(const Type& key, const Type& value) {
    return std::string(kDictionaryPrefix) + key.QualifiedName() + "],[" + value.QualifiedName() + "]]";
}

Type Dictionary::TypeOf(const Type& key, const Type& value) { return Type::SystemClass(ClassName(key, value)); }

std::string Dictionary::ComparerName(const Type& key) {
    // The enum test comes first, so an enum key gets its own comparer whatever its binary type is.
    std::string_view comparer = key.isEnum ? "EnumEqualityComparer"
                                : key.binary == BinaryType::Primitive || key.binary == BinaryType::String
                                    ? "GenericEqualityComparer"
                                    : "ObjectEqualityComparer";
    return "System.Collections.Generic." + std::string(comparer) + "`1[[" + key.QualifiedName() + "]]";
}

// Grows the way a table filled one entry at a time would, to a prime at least double the last
// size, instead of taking the nearest prime. For 20 entries the sizes run 3, 7, 17, 37, so the
// result is 37 and not 23. No entries means no buckets.
std::int32_t Dictionary::HashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t size = PrimeAtLeast(0);
    while (size < static_cast<std::int64_t>(count)) {
        // At the cap the size can't grow any more, so without this throw the loop would never end.
        if (size >= kMaxPrimeArrayLength) throw std::length_error("nrbf: dictionary too large");
        size = std::min(PrimeAtLeast(size * 2), kMaxPrimeArrayLength);
    }
    return static_cast<std::int32_t>(size);
}

ClassObject& Dictionary::Make(Graph& graph, const Type& keyType, const Type& valueType, std::vector<Entry> entries) {
    return Make(graph, DictionaryShape(keyType, valueType), std::move(entries));
}

ClassObject& Dictionary::Make(Graph& graph, const DictionaryShape& shape, std::vector<Entry> entries) {
    // Read before the call, because the order in which arguments are evaluated is unspecified and
    // entries may already be moved from.
    std::size_t count = entries.size();
    return Make(graph, shape, std::move(entries), HashSizeFor(count), Version(count));
}

// The default version equals the number of entries, as if each had been added once. It is stored
// as an Int32, hence the range check.
std::int32_t Dictionary::Version(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("nrbf: dictionary too large");
    return static_cast<std::int32_t>(count);
}

ClassObject& Dictionary::Make(Graph& graph, const Type& keyType, const Type& valueType, std::vector<Entry> entries,
                              std::int32_t hashSize, std::int32_t version) {
    return Make(graph, DictionaryShape(keyType, valueType), std::move(entries), hashSize, version);
}

ClassObject& Dictionary::Make(Graph& graph, const DictionaryShape& shape, std::vector<Entry> entries,
                              std::int32_t hashSize, std::int32_t version) {
    std::span<Value> pairs;
    ClassObject& dictionary = WithPairs(graph, shape, entries.size(), hashSize, version, pairs);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The cast holds because WithPairs puts a new pair instance in each element.
        auto& pair = static_cast<ClassObject&>(*pairs[i].ObjectOrNull());
        pair.ValueAt(0) = std::move(entries[i].key);
        pair.ValueAt(1) = std::move(entries[i].value);
    }
    return dictionary;
}

// Leaves keys and values null for the caller to fill through pairs, which views the elements of
// the new array. Without buckets pairs comes back empty; with buckets and a count of 0 the
// dictionary still gets an empty array.
ClassObject& Dictionary::WithPairs(Graph& graph, const DictionaryShape& shape, std::size_t count, std::int32_t hashSize,
                                   std::int32_t version, std::span<Value>& pairs) {
    // The platform drops the entries of a dictionary without buckets.
    if (hashSize < 0 || (hashSize == 0 && count > 0))
        throw std::invalid_argument("nrbf: dictionary entries need buckets");
    const std::string& comparerName = shape.comparerName;
    // The key depends only on the comparer's name, so dictionaries with the same key type ask the
    // graph for the same comparer.
    Object& comparer = graph.Shared(shape.comparerKey, [&comparerName](Graph& owner) -> Object& {
        return owner.NewClass(comparerName, "");
    });
    // Index 3 exists only in the layout with buckets, so this choice and the test before
    // ValueAt(3) must use the same condition.
    ClassObject& dictionary = graph.NewInstance(hashSize > 0 ? shape.withBuckets : shape.withoutBuckets, false);
    dictionary.ValueAt(0) = Primitive::Int32(version);
    dictionary.ValueAt(1) = &comparer;
    dictionary.ValueAt(2) = Primitive::Int32(hashSize);
    pairs = {};
    if (hashSize > 0) {
        ArrayObject& array = graph.NewArrayOfNulls(shape.pairType, count);
        // Pairs are value types, so each element needs an instance of its own.
        for (Value& pair : array.Elements()) pair = &graph.NewInstance(shape.pair, true);
        dictionary.ValueAt(3) = &array;
        pairs = array.Elements();
    }
    return dictionary;
}

std::vector<Dictionary::Entry> Dictionary::Entries(const Value& dictionary) {
    const ClassObject& object = dictionary.AsClass();
    if (!object.Name().starts_with(kDictionaryPrefix))
        throw FormatError("expected a dictionary, found class " + object.Name());
    std::int32_t hashSize = object.Get<std::int32_t>("HashSize");
    // KeyValuePairs may be absent from a dictionary without buckets. Find is asked first because
    // GetArrayOrNull throws when the member is missing.
    const Value* pairs = object.Find("KeyValuePairs");
    const ArrayObject* array = pairs ? object.GetArrayOrNull("KeyValuePairs") : nullptr;
    if (hashSize < 0 || (hashSize > 0 && !array))
        throw FormatError(object.Name() + " has " + std::to_string(hashSize) + " buckets but no entries");
    std::vector<Entry> entries;
    // Only a bucket count of 0 gets here without an array, so the dictionary is empty.
    if (!array) return entries;
    if (hashSize == 0 && array->Size() > 0) throw FormatError(object.Name() + " has entries but no buckets");
    const bool pairwise = array->Size() <= kPairwiseKeys;
    std::set<std::string> keys;
    entries.reserve(array->Size());
    for (const Value& element : array->Elements()) {
        const ClassObject& pair = element.AsClass();
        if (!pair.Name().starts_with(kPairPrefix))
            throw FormatError("expected a key-value pair, found class " + pair.Name());
        const Value& key = pair.Member("key");
        if (key.IsNull()) throw FormatError(object.Name() + " has a null key");
        // Up to 16 entries need at most 120 comparisons, and the set stays empty. Above that each
        // key's text goes into the set, and a failed insert means it was there before.
        const bool twice = pairwise ? std::any_of(entries.begin(), entries.end(),
                                                  [&](const Entry& seen) { return SameKey(seen.key, key); })
                                    : !keys.insert(KeyOf(key)).second;
        if (twice) throw FormatError(object.Name() + " has a key twice");
        entries.push_back({key, pair.Member("value")});
    }
    return entries;
}

}  // namespace platform::nrbf
