// Fuzz target: the save-file reader on arbitrary bytes. Whatever it accepts,
// the writer must write and the reader read again; the shape helpers must
// fail cleanly on whatever shapes it finds.

#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Tuple.h"
#include "platform/nrbf/Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

using namespace platform::nrbf;

// The graph may hold cycles and shared objects. Remembering each object by address ends the
// recursion and visits each one once.
void Visit(const Value& value, std::unordered_set<const Object*>& seen) {
    if (!value.IsObject() || !seen.insert(value.AsObjectOrNull()).second) return;
    const Object& object = *value.AsObjectOrNull();
    if (object.Kind() == ObjectKind::Array) {
        for (const Value& element : value.AsArray().Elements()) Visit(element, seen);
        return;
    }
    if (object.Kind() != ObjectKind::Class) return;
    const ClassObject& instance = value.AsClass();
    // A FormatError is a proper answer to an odd shape; any other exception leaves this function
    // and ends the run.
    try {
        // The name only claims a shape, and the members may not fit it. The results are dropped,
        // as only the way the helper ends matters.
        if (instance.Name().starts_with("System.Collections.Generic.List`1[[")) List::Items(value);
        if (instance.Name().starts_with("System.Collections.Generic.Dictionary`2[[")) Dictionary::Entries(value);
        if (instance.Name().starts_with("System.Tuple`")) Tuple::Items(value, instance.MemberCount());
    } catch (const FormatError&) {
    }
    for (const Value& member : instance.Values()) Visit(member, seen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Graph graph;
    try {
        graph = Reader::Read({data, size});
    } catch (const FormatError&) {
        // Refusing malformed bytes is a normal outcome.
        return 0;
    }
    std::unordered_set<const Object*> seen;
    Visit(Value(graph.Root()), seen);
    std::vector<std::uint8_t> written = Writer::Write(graph);
    // Stands outside the try block, so a refusal of the writer's own output ends the run as a
    // failure.
    Graph again = Reader::Read(written);
    // Two written forms are compared, not the input, which may encode the same graph differently.
    if (Writer::Write(again) != written) std::abort();
    return 0;
}
