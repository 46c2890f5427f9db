/*
 * Builds and recognises the platform's tuples as ordinary class objects, told apart by their class
 * name and member names. Layout derives both from the item types, Make fills an instance in item
 * order, and Items checks the same names before handing the values back. To make many tuples of
 * one type, call Layout once and pass the result to the second Make; the first builds a new layout
 * on each call.
 */
#include "platform/nrbf/Tuple.h"

#include <stdexcept>

namespace platform::nrbf {

namespace {

std::string ItemName(std::size_t index) { return "m_Item" + std::to_string(index + 1); }

}  // namespace

// Each item's qualified name gets its own brackets because it contains a comma itself. Int32 and
// String give System.Tuple`2[[System.Int32, L],[System.String, L]], where L is the system library.
std::string Tuple::ClassName(const std::vector<Type>& items) {
    std::string name = "System.Tuple`" + std::to_string(items.size()) + "[";
    for (std::size_t i = 0; i < items.size(); ++i) name += (i ? ",[" : "[") + items[i].QualifiedName() + "]";
    return name + "]";
}

Type Tuple::TypeOf(const std::vector<Type>& items) { return Type::SystemClass(ClassName(items)); }

ClassObject& Tuple::Make(Graph& graph, const std::vector<Type>& types, std::vector<Value> items) {
    return Make(graph, Layout(types), std::move(items));
}

std::shared_ptr<ClassLayout> Tuple::Layout(const std::vector<Type>& types) {
    if (types.empty()) throw std::invalid_argument("nrbf: a tuple needs one type per item");
    std::vector<MemberInfo> members;
    for (std::size_t i = 0; i < types.size(); ++i) members.push_back({ItemName(i), types[i]});
    return ClassLayout::Make(ClassName(types), "", std::move(members));
}

ClassObject& Tuple::Make(Graph& graph, const std::shared_ptr<ClassLayout>& layout, std::vector<Value> items) {
    // Checked before the instance is made, so a mismatch adds nothing to the graph.
    if (layout->Members().size() != items.size()) throw std::invalid_argument("nrbf: a tuple needs one type per item");
    ClassObject& tuple = graph.NewInstance(layout, false);
    for (std::size_t i = 0; i < items.size(); ++i) tuple.ValueAt(i) = std::move(items[i]);
    return tuple;
}

std::span<const Value> Tuple::Items(const Value& tuple, std::size_t count) {
    const ClassObject& object = tuple.AsClass();
    // The bracket after the count keeps a search for 1 item from matching a tuple of 12.
    bool fits =
        object.Name().starts_with("System.Tuple`" + std::to_string(count) + "[") && object.MemberCount() == count;
    // fits leads the condition, so members are indexed only once their count is known to match.
    for (std::size_t i = 0; fits && i < count; ++i) fits = object.Layout().Members()[i].name == ItemName(i);
    if (!fits)
        throw FormatError("expected a tuple of " + std::to_string(count) + " items, found class " + object.Name());
    // The span is a view and must not outlive the tuple.
    return object.Values();
}

}  // namespace platform::nrbf
