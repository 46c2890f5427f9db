/*
 * Turns the save records into graph nodes in one recursive walk. Write starts Object on the root
 * record; Object passes the writer to that record's field list, which calls back one method for
 * each member. That method first makes the value, which may mean running Object again for nested
 * records, and then hands it to Put, which stores it in the object under current. The maps of
 * layouts, enumeration values, texts and items refer to nodes of this writer's own graph, so a
 * writer serves a single Write.
 */
#include "framework/save/SaveGraphWriter.h"

#include "framework/save/SaveTypes.h"
#include "platform/nrbf/Enum.h"
#include "platform/nrbf/Tuple.h"

#include <type_traits>

using namespace SaveTypes;
using platform::nrbf::Primitive;

platform::nrbf::Graph SaveGraphWriter::Write(const DataAll& all) {
    SaveGraphWriter writer;
    writer.graph.SetRoot(writer.Object(all));
    return std::move(writer.graph);
}

// Shapes take the element type, not the collection's: itemLists gets the type of a DataItem list
// because each of its elements is such a list. Shapes for lists of records are made on demand by
// ListOf and RecordLists instead.
SaveGraphWriter::SaveGraphWriter()
    : itemType(SaveTypes::Record("DataItem")),
      ints(Type::Int32()),
      floats(Type::Single()),
      texts(Type::String()),
      dates(Type::DateTime()),
      itemLists(SaveTypes::ListOf("DataItem")),
      logLines(nrbf::Tuple::TypeOf(LogLineItems())),
      statPoints(SaveTypes::Stats(), Type::Int32()),
      statProgress(SaveTypes::Stats(), Type::Single()),
      fires(Type::Int32(), SaveTypes::Record("DataEventTabaco+DataFirePlaces")),
      cyclic(nrbf::Tuple::Layout(CyclicItems())),
      logLine(nrbf::Tuple::Layout(LogLineItems())) {}

// Stores the next member of current. The first instance of a record adds name, type and value;
// later ones fill slots by position and ignore the name, so a field list must visit the same
// members in the same order for every instance. Callers' arguments are evaluated before this runs,
// so a nested Object has already put current, member and building back.
template <class TypeOf>
void SaveGraphWriter::Put(std::string_view name, TypeOf type, Value value) {
    if (building)
        current->Add(std::string(name), type(), std::move(value));
    else
        current->ValueAt(member++) = std::move(value);
}

// Creates the node, then has the record's field list fill it by calling back into this writer. The
// first instance of R grows its layout member by member and leaves it in layouts for the ones
// after it.
template <class R>
SaveGraphWriter::ClassObject& SaveGraphWriter::Object(const R& record) {
    constexpr bool valueType = requires { SaveRecord<R>::valueType; };
    // The field list below can add layouts for nested records. References into an unordered_map
    // survive rehashing, so this one still holds when the layout is stored at the end.
    Layout& layout = layouts[&SaveRecord<R>::name];
    const std::string name(layout ? std::string_view() : SaveRecord<R>::name);
    ClassObject& object = layout      ? graph.NewInstance(layout, valueType)
                          : valueType ? graph.NewStruct(name, kLibrary)
                                      : graph.NewClass(name, kLibrary);
    // The outer record's position is kept in locals while this one is written. If the outer record
    // is about to fill slot 3, the nested one counts from 0, and the outer Put then still writes
    // slot 3.
    ClassObject* outer = current;
    const std::size_t outerMember = member;
    const bool outerBuilding = building;
    current = &object;
    member = 0;
    building = !layout;
    SaveRecord<R>::Fields(*this, record);
    // Taken only now, after the field list has added its last member; sharing it earlier would
    // give later instances an incomplete layout.
    if (building) layout = object.SharedLayout();
    current = outer;
    member = outerMember;
    building = outerBuilding;
    return object;
}

// The shape for a list of R, made on first use. The reference stays valid while nested records add
// more shapes, so callers can hold it through a whole list.
template <class R>
const platform::nrbf::ListShape& SaveGraphWriter::ListOf() {
    auto found = lists.find(&SaveRecord<R>::name);
    if (found == lists.end())
        found = lists.emplace(&SaveRecord<R>::name, nrbf::ListShape(SaveTypes::Record(std::string(SaveRecord<R>::name)))).first;
    return found->second;
}

template <class E>
SaveGraphWriter::EnumValues& SaveGraphWriter::EnumsOf() {
    EnumValues& values = enums[&SaveEnum<E>::name];
    if (!values.layout) values.layout = nrbf::Enum::Layout(SaveTypes::Enum(std::string(SaveEnum<E>::name)));
    return values;
}

template <class E>
SaveGraphWriter::Value SaveGraphWriter::EnumValue(E value) {
    return EnumValue(EnumsOf<E>(), static_cast<int>(value));
}

// With made holding 2 slots, the first use of 5 grows it to 6 and fills slot 5; slots 2 to 4 stay
// null until their numbers turn up. Negative numbers cannot index the vector, and those from 256
// up would stretch it, so both get a new node on each call.
SaveGraphWriter::Value SaveGraphWriter::EnumValue(EnumValues& values, int number) {
    if (number < 0 || number >= kSharedEnumValues) return &nrbf::Enum::Make(graph, values.layout, number);
    if (values.made.size() <= static_cast<std::size_t>(number)) values.made.resize(static_cast<std::size_t>(number) + 1);
    Value& made = values.made[static_cast<std::size_t>(number)];
    if (made.IsNull()) made = &nrbf::Enum::Make(graph, values.layout, number);
    return made;
}

// Looks up and inserts in one step: added is true only for a text not met before, and just then a
// string node is made to complete the entry.
SaveGraphWriter::Value SaveGraphWriter::TextValue(const std::string& text) {
    auto [at, added] = strings.try_emplace(text);
    if (added) at->second = graph.String(text);
    return at->second;
}

SaveGraphWriter::Value SaveGraphWriter::TextValue(const std::optional<std::string>& text) {
    return text ? TextValue(*text) : Value();
}

// Items are matched by address, not content: two pointers to one DataItem give one node, two equal
// DataItems give two. The addresses stay unique because the records passed to Write keep the items
// alive for the whole walk.
SaveGraphWriter::Value SaveGraphWriter::ItemValue(const std::shared_ptr<DataItem>& item) {
    if (!item) return {};
    if (auto known = items.find(item.get()); known != items.end()) return known->second;
    Value written = &Object(*item);
    items.emplace(item.get(), written);
    return written;
}

SaveGraphWriter::Value SaveGraphWriter::ItemListValue(const ItemList& list) {
    return &nrbf::List::Make(graph, ListOf<DataItem>(), list.size(), [&](std::size_t i) { return ItemValue(list[i]); });
}

void SaveGraphWriter::Int(std::string_view name, int value) {
    Put(name, [] { return Type::Int32(); }, Primitive::Int32(value));
}

void SaveGraphWriter::Long(std::string_view name, std::int64_t value) {
    Put(name, [] { return Type::Primitive(nrbf::PrimitiveType::Int64); }, Primitive::Int64(value));
}

void SaveGraphWriter::Float(std::string_view name, float value) {
    Put(name, [] { return Type::Single(); }, Primitive::Single(value));
}

void SaveGraphWriter::Bool(std::string_view name, bool value) {
    Put(name, [] { return Type::Boolean(); }, Primitive::Boolean(value));
}

void SaveGraphWriter::Date(std::string_view name, const platform::nrbf::DateTime& value) {
    Put(name, [] { return Type::DateTime(); }, Primitive::DateTime(value));
}

void SaveGraphWriter::Text(std::string_view name, const std::optional<std::string>& text) {
    Put(name, [] { return Type::String(); }, TextValue(text));
}

template <class E>
void SaveGraphWriter::Enum(std::string_view name, E value) {
    Put(name, [] { return SaveTypes::Enum(std::string(SaveEnum<E>::name)); }, EnumValue(value));
}

void SaveGraphWriter::IntList(std::string_view name, const std::vector<int>& values) {
    Put(name, [] { return SaveTypes::IntList(); },
        &nrbf::List::Make(graph, ints, values.size(), [&](std::size_t i) { return Primitive::Int32(values[i]); }));
}

void SaveGraphWriter::IntArray(std::string_view name, const std::vector<int>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (int v : values) out.emplace_back(Primitive::Int32(v));
    Put(name, [] { return SaveTypes::IntArray(); }, &graph.NewArray(Type::Int32(), std::move(out)));
}

void SaveGraphWriter::FloatArray(std::string_view name, const std::vector<float>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (float v : values) out.emplace_back(Primitive::Single(v));
    Put(name, [] { return Type::ArrayOf(Type::Single()); }, &graph.NewArray(Type::Single(), std::move(out)));
}

void SaveGraphWriter::TextList(std::string_view name, const std::vector<std::optional<std::string>>& values) {
    Put(name, [] { return StringList(); },
        &nrbf::List::Make(graph, texts, values.size(), [&](std::size_t i) { return TextValue(values[i]); }));
}

void SaveGraphWriter::TextArray(std::string_view name, const std::vector<std::optional<std::string>>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (const auto& v : values) out.push_back(TextValue(v));
    Put(name, [] { return Type::StringArray(); }, &graph.NewArray(Type::String(), std::move(out)));
}

void SaveGraphWriter::DateList(std::string_view name, const std::vector<platform::nrbf::DateTime>& values) {
    Put(name, [] { return nrbf::List::TypeOf(Type::DateTime()); },
        &nrbf::List::Make(graph, dates, values.size(), [&](std::size_t i) { return Primitive::DateTime(values[i]); }));
}

// Serves both kinds of stats map. The callback ignores the index and moves entry along instead, so
// it relies on Make calling it exactly once per entry. The shape passed in has to declare the
// value type chosen below: Int32 for int, Single for anything else.
template <class Map>
SaveGraphWriter::Value SaveGraphWriter::StatsValue(const Map& stats, const platform::nrbf::DictionaryShape& shape) {
    EnumValues& keys = EnumsOf<People::Stats>();
    auto entry = stats.begin();
    return &nrbf::Dictionary::Make(graph, shape, stats.size(), [&](std::size_t, Value& key, Value& value) {
        key = EnumValue(keys, static_cast<int>(entry->first));
        if constexpr (std::is_same_v<std::decay_t<decltype(entry->second)>, int>)
            value = Primitive::Int32(entry->second);
        else
            value = Primitive::Single(entry->second);
        ++entry;
    });
}

void SaveGraphWriter::Stats(std::string_view name, const StatsMap& stats) {
    Put(name, [] { return StatsMapType(); }, StatsValue(stats, statPoints));
}

void SaveGraphWriter::Stats(std::string_view name, const StatsProgress& stats) {
    Put(name, [] { return LearnMapType(); }, StatsValue(stats, statProgress));
}

void SaveGraphWriter::Items(std::string_view name, const ItemList& list) {
    Put(name, [] { return SaveTypes::ListOf("DataItem"); }, ItemListValue(list));
}

void SaveGraphWriter::ItemArray(std::string_view name, const ItemList& list) {
    std::vector<Value> out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(ItemValue(item));
    Put(name, [this] { return Type::ArrayOf(itemType); }, &graph.NewArray(itemType, std::move(out)));
}

void SaveGraphWriter::ItemLists(std::string_view name, const std::vector<ItemList>& tabs) {
    Put(name, [] { return nrbf::List::TypeOf(SaveTypes::ListOf("DataItem")); },
        &nrbf::List::Make(graph, itemLists, tabs.size(), [&](std::size_t i) { return ItemListValue(tabs[i]); }));
}

// The Missing argument has no effect here; the reader takes the same one, so a field list can make
// the same call on either.
template <class R>
void SaveGraphWriter::Record(std::string_view name, const R& record, Missing) {
    Put(name, [] { return SaveTypes::Record(std::string(SaveRecord<R>::name)); }, &Object(record));
}

// An absent record still takes its slot, as null, which keeps the members after it at their
// positions.
template <class R>
void SaveGraphWriter::Optional(std::string_view name, const std::optional<R>& record) {
    Put(name, [] { return SaveTypes::Record(std::string(SaveRecord<R>::name)); },
        record ? Value(&Object(*record)) : Value());
}

template <class R>
void SaveGraphWriter::Records(std::string_view name, const std::vector<R>& records, Missing) {
    Put(name, [] { return SaveTypes::ListOf(std::string(SaveRecord<R>::name)); },
        &nrbf::List::Make(graph, ListOf<R>(), records.size(),
                          [&](std::size_t i) { return Value(&Object(records[i])); }));
}

// Two shapes are needed: one from listsOfLists for the outer list, whose elements are lists, and
// one from ListOf for each inner list. The parameter hides the member map called lists, which is
// reached only through ListOf here.
template <class R>
void SaveGraphWriter::RecordLists(std::string_view name, const std::vector<std::vector<R>>& lists) {
    auto shape = listsOfLists.find(&SaveRecord<R>::name);
    if (shape == listsOfLists.end())
        shape = listsOfLists.emplace(&SaveRecord<R>::name, nrbf::ListShape(ListOf<R>().ListType())).first;
    Put(name, [this] { return nrbf::List::TypeOf(ListOf<R>().ListType()); },
        &nrbf::List::Make(graph, shape->second, lists.size(), [&](std::size_t i) {
            const std::vector<R>& list = lists[i];
            return Value(&nrbf::List::Make(graph, ListOf<R>(), list.size(),
                                           [&](std::size_t j) { return Value(&Object(list[j])); }));
        }));
}

// Writes the cells as one two-dimensional array, in stored order. The last index runs fastest,
// which matches x * height + y: with width 3 and height 2, cell (1, 0) is value 2. The map must
// hold width * height cells, 6 here, to agree with the lengths given.
void SaveGraphWriter::Grid(std::string_view name, const DataMap& map) {
    std::vector<Value> cells;
    cells.reserve(map.map.size());
    for (const DataMap::mapspace& cell : map.map) cells.push_back(&Object(cell));
    const Type space = SaveTypes::Record("DataMap+mapspace");
    Put(name, [&space] { return Type::ArrayOf(space, 2); },
        &graph.NewArray(space, nrbf::BinaryArrayType::Rectangular, {map.width, map.height}, {}, std::move(cells)));
}

// A room whose place record is null keeps its entry, with a null value, so its id is not lost.
void SaveGraphWriter::FirePlaces(std::string_view name, const decltype(DataEventTabaco::roomsInFire)& rooms) {
    std::vector<nrbf::Dictionary::Entry> entries;
    entries.reserve(rooms.size());
    for (const auto& [room, places] : rooms)
        entries.push_back({Primitive::Int32(room), places ? Value(&Object(*places)) : Value()});
    Put(name, [] { return FiresMap(); }, &nrbf::Dictionary::Make(graph, fires, std::move(entries)));
}

// Without data the value stays null but is still put, so the member keeps its slot.
void SaveGraphWriter::Cyclic(std::string_view name, const std::optional<SlotOutside::CyclicData>& data) {
    Value value;
    if (data) {
        const std::vector<float>& times = data->times;
        Value list =
            &nrbf::List::Make(graph, floats, times.size(), [&](std::size_t i) { return Primitive::Single(times[i]); });
        value = &nrbf::Tuple::Make(graph, cyclic,
                                   {Primitive::Int32(data->index), list, Primitive::Single(data->start),
                                    Primitive::Single(data->end)});
    }
    Put(name, [] { return nrbf::Tuple::TypeOf(CyclicItems()); }, value);
}

// Each line becomes its own tuple, with its values in the order LogLineItems declares; equal texts
// still share one string through TextValue.
void SaveGraphWriter::LogLines(std::string_view name, const std::vector<SlotOutside::LogLine>& lines) {
    Put(name, [] { return nrbf::List::TypeOf(nrbf::Tuple::TypeOf(LogLineItems())); },
        &nrbf::List::Make(graph, logLines, lines.size(), [&](std::size_t i) {
            const SlotOutside::LogLine& line = lines[i];
            return Value(&nrbf::Tuple::Make(
                graph, logLine, {Primitive::Single(line.time), Primitive::Boolean(line.back), TextValue(line.text)}));
        }));
}
