#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/save/SaveFields.h"
#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/List.h"

// Turns the save records into the object graph the file holds, by their field lists. Collections
// come out as the platform leaves them after filling them one by one; an item record shared by two
// places is one object, and equal texts are one string instance, as the platform's interned texts
// are. All instances of a record share one layout, built by the first.
class SaveGraphWriter {
public:
    static platform::nrbf::Graph Write(const DataAll& all);

    // The field lists' io (see SaveFields.h).
    void Int(std::string_view name, int value);
    void Long(std::string_view name, std::int64_t value);
    void Float(std::string_view name, float value);
    void Bool(std::string_view name, bool value);
    void Date(std::string_view name, const platform::nrbf::DateTime& value);
    void Text(std::string_view name, const std::optional<std::string>& text);
    template <class E>
    void Enum(std::string_view name, E value);
    void IntList(std::string_view name, const std::vector<int>& values);
    void IntArray(std::string_view name, const std::vector<int>& values);
    void FloatArray(std::string_view name, const std::vector<float>& values);
    void TextList(std::string_view name, const std::vector<std::optional<std::string>>& texts);
    void TextArray(std::string_view name, const std::vector<std::optional<std::string>>& texts);
    void DateList(std::string_view name, const std::vector<platform::nrbf::DateTime>& dates);
    void Stats(std::string_view name, const StatsMap& stats);
    void Stats(std::string_view name, const StatsProgress& stats);
    void Items(std::string_view name, const ItemList& items);
    void ItemArray(std::string_view name, const ItemList& items);
    void ItemLists(std::string_view name, const std::vector<ItemList>& lists);
    template <class R>
    void Record(std::string_view name, const R& record, Missing = Missing::Fails);
    template <class R>
    void Optional(std::string_view name, const std::optional<R>& record);
    template <class R>
    void Records(std::string_view name, const std::vector<R>& records, Missing = Missing::Skipped);
    template <class R>
    void RecordLists(std::string_view name, const std::vector<std::vector<R>>& lists);
    void Grid(std::string_view name, const DataMap& map);
    void FirePlaces(std::string_view name, const decltype(DataEventTabaco::roomsInFire)& rooms);
    void Cyclic(std::string_view name, const std::optional<SlotOutside::CyclicData>& cyclic);
    void LogLines(std::string_view name, const std::vector<SlotOutside::LogLine>& lines);

private:
    using Value = platform::nrbf::Value;
    using Type = platform::nrbf::Type;
    using ClassObject = platform::nrbf::ClassObject;
    using Layout = std::shared_ptr<platform::nrbf::ClassLayout>;

    SaveGraphWriter();

    // A member of the record being written; `type` is asked only while its first instance
    // builds the layout.
    template <class TypeOf>
    void Put(std::string_view name, TypeOf type, Value value);
    template <class R>
    ClassObject& Object(const R& record);
    template <class R>
    const platform::nrbf::ListShape& ListOf();
    struct EnumValues;
    template <class E>
    EnumValues& EnumsOf();
    template <class E>
    Value EnumValue(E value);
    Value EnumValue(EnumValues& values, int number);
    template <class Map>
    Value StatsValue(const Map& stats, const platform::nrbf::DictionaryShape& shape);
    Value TextValue(const std::string& text);
    Value TextValue(const std::optional<std::string>& text);  // null stays null
    Value ItemValue(const std::shared_ptr<DataItem>& item);
    Value ItemListValue(const ItemList& items);

    platform::nrbf::Graph graph;
    ClassObject* current = nullptr;
    std::size_t member = 0;
    bool building = false;
    // An enumeration value is a value type, written inline wherever it is used: one node per value
    // serves every use. Values from 0 to kSharedEnumValues - 1 are shared, others made each time.
    struct EnumValues {
        Layout layout;
        std::vector<Value> made;
    };
    static constexpr int kSharedEnumValues = 256;

    // Keyed by the address of each record's or enumeration's name.
    std::unordered_map<const void*, Layout> layouts;
    std::unordered_map<const void*, EnumValues> enums;
    std::unordered_map<const void*, platform::nrbf::ListShape> lists;
    std::unordered_map<std::string, Value> strings;
    std::unordered_map<const DataItem*, Value> items;
    std::unordered_map<const void*, platform::nrbf::ListShape> listsOfLists;
    Type itemType;
    platform::nrbf::ListShape ints;
    platform::nrbf::ListShape floats;
    platform::nrbf::ListShape texts;
    platform::nrbf::ListShape dates;
    platform::nrbf::ListShape itemLists;
    platform::nrbf::ListShape logLines;
    platform::nrbf::DictionaryShape statPoints;
    platform::nrbf::DictionaryShape statProgress;
    platform::nrbf::DictionaryShape fires;
    Layout cyclic;
    Layout logLine;
};
