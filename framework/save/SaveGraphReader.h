#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/save/SaveFields.h"
#include "platform/nrbf/Graph.h"

// Reads the save records out of a graph, by their field lists. Collections that a file leaves null
// read as empty; a record the game cannot do without, a member of the wrong type or a collection
// of the wrong shape fails with platform::nrbf::FormatError naming it. Two places that share one
// item object share one DataItem.
class SaveGraphReader {
public:
    // Whether the graph's root is the game's root record at all.
    static bool IsDataAll(const platform::nrbf::Graph& graph);
    static DataAll Read(const platform::nrbf::Graph& graph);

    // The field lists' io (see SaveFields.h).
    void Int(std::string_view name, int& value);
    void Long(std::string_view name, std::int64_t& value);
    void Float(std::string_view name, float& value);
    void Bool(std::string_view name, bool& value);
    void Date(std::string_view name, platform::nrbf::DateTime& value);
    void Text(std::string_view name, std::optional<std::string>& text);
    template <class E>
    void Enum(std::string_view name, E& value);
    void IntList(std::string_view name, std::vector<int>& values);
    void IntArray(std::string_view name, std::vector<int>& values);
    void FloatArray(std::string_view name, std::vector<float>& values);
    void TextList(std::string_view name, std::vector<std::optional<std::string>>& texts);
    void TextArray(std::string_view name, std::vector<std::optional<std::string>>& texts);
    void DateList(std::string_view name, std::vector<platform::nrbf::DateTime>& dates);
    template <class V>
    void Stats(std::string_view name, platform::InsertionOrderedMap<People::Stats, V>& stats);
    void Items(std::string_view name, ItemList& items);
    void ItemArray(std::string_view name, ItemList& items);
    void ItemLists(std::string_view name, std::vector<ItemList>& lists);
    template <class R>
    void Record(std::string_view name, R& record, Missing missing = Missing::Fails);
    template <class R>
    void Optional(std::string_view name, std::optional<R>& record);
    template <class R>
    void Records(std::string_view name, std::vector<R>& records, Missing missing = Missing::Skipped);
    template <class R>
    void RecordLists(std::string_view name, std::vector<std::vector<R>>& lists);
    void Grid(std::string_view name, DataMap& map);
    void FirePlaces(std::string_view name, decltype(DataEventTabaco::roomsInFire)& rooms);
    void Cyclic(std::string_view name, std::optional<SlotOutside::CyclicData>& cyclic);
    void LogLines(std::string_view name, std::vector<SlotOutside::LogLine>& lines);

private:
    using Value = platform::nrbf::Value;
    using ClassObject = platform::nrbf::ClassObject;

    SaveGraphReader() = default;

    // The member of the record being read, by name; a failure of `read` names the record and
    // the member.
    template <class F>
    auto Member(std::string_view name, F read);
    template <class R>
    R ReadRecord(const ClassObject& object);
    template <class R>
    const ClassObject* RecordOrNull(const Value& value);
    std::shared_ptr<DataItem> Item(const Value& value);
    ItemList ItemsOf(const Value& value);

    const ClassObject* current = nullptr;
    std::size_t member = 0;
    std::unordered_map<const platform::nrbf::Object*, std::shared_ptr<DataItem>> items;
};
