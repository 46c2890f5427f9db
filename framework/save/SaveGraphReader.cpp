/*
 * Rebuilds the game's records from a decoded object graph. Read makes a reader and starts
 * ReadRecord at the root; ReadRecord runs the record's field list, which calls back into the typed
 * methods here, and these fetch their value through Member and go back to ReadRecord for nested
 * records. The shared state is the object being read, the position of its next member, and the
 * items already built. The records are filled with their own values, while the views and object
 * pointers used on the way refer to the graph, which must outlive the call.
 */
#include "framework/save/SaveGraphReader.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/Enum.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Tuple.h"

namespace nrbf = platform::nrbf;
using nrbf::ClassObject;
using nrbf::FormatError;
using nrbf::Value;

namespace {

// A null list reads as empty, so the two cannot be told apart after loading.
std::span<const Value> ListItems(const Value& list) {
    if (list.IsNull()) return {};
    return nrbf::List::Items(list);
}

std::span<const Value> ArrayItems(const Value& array) {
    const nrbf::ArrayObject* elements = array.AsArrayOrNull();
    if (!elements) return {};
    return elements->Elements();
}

// Null and the empty text stay distinct: null gives an empty optional, "" an optional holding "".
std::optional<std::string> OptionalText(const Value& value) {
    const std::string* text = value.AsStringOrNull();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

template <class E>
E EnumOf(const Value& value) {
    // The stored number is cast as it stands and not compared with the enumerators of E.
    return static_cast<E>(nrbf::Enum::Read(value, SaveEnum<E>::name));
}

}  // namespace

bool SaveGraphReader::IsDataAll(const nrbf::Graph& graph) {
    const nrbf::Object* root = graph.Root();
    // The kind is tested before the cast, which is valid for class objects alone. A graph without
    // a root, or with an array or text as root, gives false instead of an exception.
    return root && root->Kind() == nrbf::ObjectKind::Class &&
           static_cast<const ClassObject*>(root)->Name() == SaveRecord<DataAll>::name;
}

DataAll SaveGraphReader::Read(const nrbf::Graph& graph) {
    // A new reader for each graph: items is keyed by the addresses of graph objects, which mean
    // nothing for another graph.
    SaveGraphReader reader;
    return reader.ReadRecord<DataAll>(graph.RootClass(SaveRecord<DataAll>::name));
}

// The return type is deduced from read, so this definition must stand above its uses. A read that
// returns nothing works too, and the list methods use that to fill their vector in place.
template <class F>
auto SaveGraphReader::Member(std::string_view name, F read) {
    // Our own files hold the members in the field list's order: the next one is tried first.
    const std::vector<nrbf::MemberInfo>& members = current->Layout().Members();
    std::size_t index = member;
    // With file members A, B, C and requests A, C, B: A matches at 0; C is not at 1, so the search
    // finds it at 2; the position is then 3, past the end, and B is searched and found at 1. A
    // file in another order thus loads, just with more searching.
    if (index >= members.size() || members[index].name != name) {
        auto found = current->Layout().IndexOf(name);
        if (!found) throw FormatError(current->Name() + " has no member " + std::string(name));
        index = *found;
    }
    member = index + 1;
    try {
        return read(current->ValueAt(index));
    } catch (const FormatError& error) {
        // A leading "nrbf: " is cut off before the text is wrapped again, so it does not end up in
        // the middle of the new message.
        std::string_view text = error.what();
        constexpr std::string_view prefix = "nrbf: ";
        if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
        throw FormatError(current->Name() + "." + std::string(name) + ": " + std::string(text));
    }
}

template <class R>
R SaveGraphReader::ReadRecord(const ClassObject& object) {
    R record;
    // Fields may come back here for a nested record, so the outer object and its position are kept
    // in locals and put back afterwards. The outer record then goes on with its own next member.
    const ClassObject* outer = current;
    const std::size_t outerMember = member;
    current = &object;
    member = 0;
    SaveRecord<R>::Fields(*this, record);
    current = outer;
    member = outerMember;
    return record;
}

template <class R>
const ClassObject* SaveGraphReader::RecordOrNull(const Value& value) {
    return value.AsClassOrNull(SaveRecord<R>::name);
}

std::shared_ptr<DataItem> SaveGraphReader::Item(const Value& value) {
    const ClassObject* record = RecordOrNull<DataItem>(value);
    if (!record) return nullptr;
    // The graph object's address is the item's identity. If a human's itemsWear and the panel's
    // items refer to one stored object, both get the same pointer, and a change through one shows
    // in the other. Entering the item after it has been read is enough, as DataItem's field list
    // holds no further items that could lead back to it.
    if (auto known = items.find(record); known != items.end()) return known->second;
    auto item = std::make_shared<DataItem>(ReadRecord<DataItem>(*record));
    items.emplace(record, item);
    return item;
}

ItemList SaveGraphReader::ItemsOf(const Value& value) {
    ItemList out;
    for (const Value& v : ListItems(value)) out.push_back(Item(v));
    return out;
}

void SaveGraphReader::Int(std::string_view name, int& value) {
    value = Member(name, [](const Value& v) { return v.AsInt32(); });
}

void SaveGraphReader::Long(std::string_view name, std::int64_t& value) {
    value = Member(name, [](const Value& v) { return v.AsInt64(); });
}

void SaveGraphReader::Float(std::string_view name, float& value) {
    value = Member(name, [](const Value& v) { return v.AsSingle(); });
}

void SaveGraphReader::Bool(std::string_view name, bool& value) {
    value = Member(name, [](const Value& v) { return v.AsBoolean(); });
}

void SaveGraphReader::Date(std::string_view name, nrbf::DateTime& value) {
    value = Member(name, [](const Value& v) { return v.AsDateTime(); });
}

void SaveGraphReader::Text(std::string_view name, std::optional<std::string>& text) {
    text = Member(name, [](const Value& v) { return OptionalText(v); });
}

template <class E>
void SaveGraphReader::Enum(std::string_view name, E& value) {
    value = Member(name, [](const Value& v) { return EnumOf<E>(v); });
}

// Values are appended without clearing first. That relies on ReadRecord handing in the members of
// a newly made record.
void SaveGraphReader::IntList(std::string_view name, std::vector<int>& values) {
    Member(name, [&values](const Value& v) {
        for (const Value& item : ListItems(v)) values.push_back(item.AsInt32());
    });
}

void SaveGraphReader::IntArray(std::string_view name, std::vector<int>& values) {
    Member(name, [&values](const Value& v) {
        for (const Value& item : ArrayItems(v)) values.push_back(item.AsInt32());
    });
}

void SaveGraphReader::FloatArray(std::string_view name, std::vector<float>& values) {
    Member(name, [&values](const Value& v) {
        for (const Value& item : ArrayItems(v)) values.push_back(item.AsSingle());
    });
}

void SaveGraphReader::TextList(std::string_view name, std::vector<std::optional<std::string>>& texts) {
    Member(name, [&texts](const Value& v) {
        for (const Value& item : ListItems(v)) texts.push_back(OptionalText(item));
    });
}

void SaveGraphReader::TextArray(std::string_view name, std::vector<std::optional<std::string>>& texts) {
    Member(name, [&texts](const Value& v) {
        for (const Value& item : ArrayItems(v)) texts.push_back(OptionalText(item));
    });
}

void SaveGraphReader::DateList(std::string_view name, std::vector<nrbf::DateTime>& dates) {
    Member(name, [&dates](const Value& v) {
        for (const Value& item : ListItems(v)) dates.push_back(item.AsDateTime());
    });
}

template <class V>
void SaveGraphReader::Stats(std::string_view name, platform::InsertionOrderedMap<People::Stats, V>& stats) {
    Member(name, [&stats](const Value& v) {
        if (v.IsNull()) return;
        for (const nrbf::Dictionary::Entry& e : nrbf::Dictionary::Entries(v))
            stats[EnumOf<People::Stats>(e.key)] = e.value.template As<V>();
    });
}

void SaveGraphReader::Items(std::string_view name, ItemList& list) {
    list = Member(name, [this](const Value& v) { return ItemsOf(v); });
}

void SaveGraphReader::ItemArray(std::string_view name, ItemList& list) {
    Member(name, [&](const Value& v) {
        for (const Value& item : ArrayItems(v)) list.push_back(Item(item));
    });
}

void SaveGraphReader::ItemLists(std::string_view name, std::vector<ItemList>& lists) {
    Member(name, [&](const Value& v) {
        for (const Value& tab : ListItems(v)) lists.push_back(ItemsOf(tab));
    });
}

template <class R>
void SaveGraphReader::Record(std::string_view name, R& record, Missing missing) {
    // Member returns just the pointer, and the record is read after it. A null therefore reaches
    // the choice below, where Missing decides between an exception and a default record.
    const ClassObject* object = Member(name, [this](const Value& v) { return RecordOrNull<R>(v); });
    if (object)
        record = ReadRecord<R>(*object);
    else if (missing == Missing::Fails)
        throw FormatError("the save has no " + std::string(name));
    else
        record = R{};
}

template <class R>
void SaveGraphReader::Optional(std::string_view name, std::optional<R>& record) {
    const ClassObject* object = Member(name, [this](const Value& v) { return RecordOrNull<R>(v); });
    record = object ? std::optional<R>(ReadRecord<R>(*object)) : std::nullopt;
}

template <class R>
void SaveGraphReader::Records(std::string_view name, std::vector<R>& records, Missing missing) {
    Member(name, [&](const Value& v) {
        for (const Value& item : ListItems(v)) {
            // Of three entries [a, null, b], Fresh gives three records with a default one in the
            // middle; with another setting the null is dropped and b moves to index 1.
            if (const ClassObject* object = RecordOrNull<R>(item))
                records.push_back(ReadRecord<R>(*object));
            else if (missing == Missing::Fresh)
                records.emplace_back();
        }
    });
}

template <class R>
void SaveGraphReader::RecordLists(std::string_view name, std::vector<std::vector<R>>& lists) {
    Member(name, [&](const Value& v) {
        for (const Value& tab : ListItems(v)) {
            // The tab is added before its content is looked at, so a null or empty tab still takes
            // up its index.
            std::vector<R>& records = lists.emplace_back();
            for (const Value& item : ListItems(tab))
                if (const ClassObject* object = RecordOrNull<R>(item)) records.push_back(ReadRecord<R>(*object));
        }
    });
}

void SaveGraphReader::Grid(std::string_view name, DataMap& map) {
    Member(name, [&](const Value& v) {
        const nrbf::ArrayObject* cells = v.AsArrayOrNull();
        if (!cells) return;
        // Thrown inside the callback, so Member adds the place: "DataMap.map: expected two
        // dimensions".
        if (cells->Rank() != 2) throw FormatError("expected two dimensions");
        map.Resize(cells->Lengths()[0], cells->Lengths()[1]);
        // One flat index serves both sides, so the map must store its cells in the same order as
        // the file's array. For 3 by 4 cells, i runs from 0 to 11. A null cell keeps what Resize
        // left there.
        for (std::size_t i = 0; i < cells->Size(); ++i)
            if (const ClassObject* cell = RecordOrNull<DataMap::mapspace>(cells->At(i)))
                map.map[i] = ReadRecord<DataMap::mapspace>(*cell);
    });
}

void SaveGraphReader::FirePlaces(std::string_view name, decltype(DataEventTabaco::roomsInFire)& rooms) {
    using Places = DataEventTabaco::DataFirePlaces;
    Member(name, [&](const Value& v) {
        if (v.IsNull()) return;
        for (const nrbf::Dictionary::Entry& e : nrbf::Dictionary::Entries(v)) {
            std::shared_ptr<Places> places;
            if (const ClassObject* object = RecordOrNull<Places>(e.value))
                places = std::make_shared<Places>(ReadRecord<Places>(*object));
            // The entry is added even when places is null, so the key is not lost. Entries keep
            // the file's order.
            rooms.emplace_back(e.key.AsInt32(), std::move(places));
        }
    });
}

void SaveGraphReader::Cyclic(std::string_view name, std::optional<SlotOutside::CyclicData>& cyclic) {
    // The return type is spelled out because the two returns differ, nullopt and CyclicData. The
    // tuple's parts go by position: (2, [1.5, 3], 0, 10) gives index 2, two times, start 0 and end
    // 10.
    cyclic = Member(name, [](const Value& v) -> std::optional<SlotOutside::CyclicData> {
        if (v.IsNull()) return std::nullopt;
        std::span<const Value> parts = nrbf::Tuple::Items(v, 4);
        SlotOutside::CyclicData data;
        data.index = parts[0].AsInt32();
        for (const Value& item : ListItems(parts[1])) data.times.push_back(item.AsSingle());
        data.start = parts[2].AsSingle();
        data.end = parts[3].AsSingle();
        return data;
    });
}

void SaveGraphReader::LogLines(std::string_view name, std::vector<SlotOutside::LogLine>& lines) {
    Member(name, [&lines](const Value& v) {
        for (const Value& line : ListItems(v)) {
            // A null line is dropped, so the lines after it move up. A null text inside a line is
            // kept as an empty optional.
            if (line.IsNull()) continue;
            std::span<const Value> parts = nrbf::Tuple::Items(line, 3);
            lines.push_back({parts[0].AsSingle(), parts[1].AsBoolean(), OptionalText(parts[2])});
        }
    });
}
