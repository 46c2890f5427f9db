#pragma once

#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::nrbf {

// What every dictionary of one key and value type shares: the layouts of the
// dictionary with and without buckets and of its pairs, made once.
class DictionaryShape {
public:
    DictionaryShape(Type key, Type value);
    // System.Collections.Generic.Dictionary`2 of the two types, declared.
    Type DictionaryType() const { return Type::SystemClass(withBuckets->Name()); }

private:
    friend class Dictionary;
    Type key;
    Type value;
    std::string comparerName;
    std::string comparerKey;
    Type pairType;
    std::shared_ptr<ClassLayout> withoutBuckets;
    std::shared_ptr<ClassLayout> withBuckets;
    std::shared_ptr<ClassLayout> pair;
};

// System.Collections.Generic.Dictionary`2: members Version, Comparer,
// HashSize and, once it has had buckets, KeyValuePairs (an array of pairs).
class Dictionary {
public:
    struct Entry {
        Value key;
        Value value;
    };

    static std::string ClassName(const Type& key, const Type& value);
    static Type TypeOf(const Type& key, const Type& value);
    // The platform's default comparer for keys of that type: one per key
    // type, shared by all dictionaries of a graph.
    static std::string ComparerName(const Type& key);

    // A dictionary as `entries.size()` calls of Add leave it: buckets 0, 3, 7,
    // 17, 37, ... and version = count. Without entries it has no buckets and
    // only three members.
    static ClassObject& Make(Graph& graph, const Type& keyType, const Type& valueType, std::vector<Entry> entries);
    static ClassObject& Make(Graph& graph, const DictionaryShape& shape, std::vector<Entry> entries);
    // With explicit buckets and version, e.g. one that was filled and emptied
    // (buckets > 0, no entries). Entries need buckets.
    static ClassObject& Make(Graph& graph, const Type& keyType, const Type& valueType, std::vector<Entry> entries,
                             std::int32_t hashSize, std::int32_t version);
    static ClassObject& Make(Graph& graph, const DictionaryShape& shape, std::vector<Entry> entries,
                             std::int32_t hashSize, std::int32_t version);

    // The same as `count` calls of Add leave it, each entry set in place by fill(index, key,
    // value) in order: no list of entries is made first.
    template <class Fill>
    static ClassObject& Make(Graph& graph, const DictionaryShape& shape, std::size_t count, Fill&& fill) {
        std::span<Value> pairs;
        ClassObject& dictionary = WithPairs(graph, shape, count, HashSizeFor(count), Version(count), pairs);
        for (std::size_t i = 0; i < count; ++i) {
            auto& pair = static_cast<ClassObject&>(*pairs[i].ObjectOrNull());
            fill(i, pair.ValueAt(0), pair.ValueAt(1));
        }
        return dictionary;
    }

    // The buckets that `count` calls of Add leave.
    static std::int32_t HashSizeFor(std::size_t count);

    // The entries in stored order; fails with FormatError when the value is no
    // dictionary, has entries without buckets, a null key or a key twice.
    static std::vector<Entry> Entries(const Value& dictionary);

private:
    static std::int32_t Version(std::size_t count);
    // The dictionary with `count` pairs whose keys and values are null; `pairs` is set to them.
    static ClassObject& WithPairs(Graph& graph, const DictionaryShape& shape, std::size_t count, std::int32_t hashSize,
                                  std::int32_t version, std::span<Value>& pairs);
};

}  // namespace platform::nrbf
