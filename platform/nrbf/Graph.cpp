/*
 * Makes the nodes of an object graph in one arena and lists them in objects, whose order gives
 * each node its slot and which DestroyNodes walks to end them. KeepType and KeepLayout hold what
 * many nodes refer to once per graph, and Shared does the same for whole objects under a key. Each
 * of these lookups first tries a small cache indexed by an address. The cached pointers lead to
 * storage that stays put when the containers grow or are moved, so a move hands the caches over
 * unchanged.
 */
#include "platform/nrbf/Graph.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>

namespace platform::nrbf {

Graph::Graph(Graph&& other) noexcept
    : arena(std::move(other.arena)),
      objects(std::move(other.objects)),
      shared(std::move(other.shared)),
      recentShared(std::exchange(other.recentShared, {})),
      keptTypes(std::move(other.keptTypes)),
      keptLayouts(std::move(other.keptLayouts)),
      recentLayouts(std::exchange(other.recentLayouts, {})),
      keptFor(std::exchange(other.keptFor, {})),
      root(std::exchange(other.root, nullptr)) {
    // The source must end up with no nodes listed: its destructor also runs DestroyNodes, and the
    // nodes now belong to this graph.
    other.objects.clear();
    other.shared.clear();
    other.keptTypes.clear();
    other.keptLayouts.clear();
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this == &other) return *this;
    // The old nodes have to be destroyed before the arena is replaced, because that assignment
    // frees the blocks they live in.
    DestroyNodes();
    arena = std::move(other.arena);
    objects = std::move(other.objects);
    shared = std::move(other.shared);
    recentShared = std::exchange(other.recentShared, {});
    keptTypes = std::move(other.keptTypes);
    keptLayouts = std::move(other.keptLayouts);
    recentLayouts = std::exchange(other.recentLayouts, {});
    keptFor = std::exchange(other.keptFor, {});
    root = std::exchange(other.root, nullptr);
    other.objects.clear();
    other.shared.clear();
    other.keptTypes.clear();
    other.keptLayouts.clear();
    return *this;
}

Graph::~Graph() { DestroyNodes(); }

void Graph::DestroyNodes() {
    // The blocks go with the arena; each node's own members are freed here.
    for (Object* object : objects) object->~Object();
    // Emptying the list makes a second call harmless. Nodes go first, since they were made with
    // references to the kept types and layouts released below, and each cache is reset along with
    // the container it points into.
    objects.clear();
    shared.clear();
    recentShared = {};
    keptTypes.clear();
    keptFor = {};
    recentLayouts = {};
    keptLayouts.clear();
    root = nullptr;
}

namespace {
// Type's == compares what the wire carries; a kept type must keep the enum mark too.
bool SameType(const Type& a, const Type& b) { return a.isEnum == b.isEnum && a == b; }
}  // namespace

// The slot comes from the argument's address without its low four bits, which aligned objects
// hardly vary in: address 0x1230 gives 0x123, or 291, and 291 % 64 is slot 35. A hit still
// compares the types, because another type may since live at that address. A miss searches all
// kept types in order and remembers the match.
const Type* Graph::FindKept(const Type& type) {
    auto& [asked, kept] = keptFor[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % keptFor.size()];
    if (asked == &type && SameType(*kept, type)) return kept;
    for (const auto& candidate : keptTypes)
        if (SameType(*candidate, type)) {
            asked = &type;
            kept = candidate.get();
            return kept;
        }
    return nullptr;
}

const Type& Graph::KeepType(const Type& type) {
    if (const Type* kept = FindKept(type)) return *kept;
    return *keptTypes.emplace_back(std::make_unique<Type>(type));
}

const Type& Graph::KeepType(Type&& type) {
    // The argument is moved from only when no equal type is kept; on a hit it is left untouched.
    if (const Type* kept = FindKept(type)) return *kept;
    return *keptTypes.emplace_back(std::make_unique<Type>(std::move(type)));
}

ClassObject& Graph::NewClass(std::string name, std::string library) {
    return Emplace<ClassObject>(std::move(name), std::move(library), false);
}

ClassObject& Graph::NewStruct(std::string name, std::string library) {
    return Emplace<ClassObject>(std::move(name), std::move(library), true);
}

ClassObject& Graph::NewInstance(const std::shared_ptr<ClassLayout>& layout, bool valueType) {
    if (!layout) throw std::invalid_argument("nrbf: an instance needs a layout");
    return Emplace<ClassObject>(&KeepLayout(layout), valueType);
}

// Layouts are told apart by address, not by content, so two equal layouts made separately are both
// kept. Comparing addresses is enough here, unlike in FindKept, because the kept owner stops the
// address from being used again.
const std::shared_ptr<ClassLayout>& Graph::KeepLayout(const std::shared_ptr<ClassLayout>& layout) {
    const std::shared_ptr<ClassLayout>*& recent =
        recentLayouts[(reinterpret_cast<std::uintptr_t>(layout.get()) >> 4) % recentLayouts.size()];
    if (recent && recent->get() == layout.get()) return *recent;
    recent = &keptLayouts.try_emplace(layout.get(), layout).first->second;
    return *recent;
}

ArrayObject& Graph::NewArray(const Type& elementType, std::vector<Value> elements) {
    ArrayObject& array = NewArrayOfNulls(elementType, elements.size());
    std::move(elements.begin(), elements.end(), array.Elements().begin());
    return array;
}

ArrayObject& Graph::NewArrayOfNulls(const Type& elementType, std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::invalid_argument("nrbf: array too long");
    const std::array<std::int32_t, 1> lengths{static_cast<std::int32_t>(length)};
    ArrayObject& array = Emplace<ArrayObject>(KeepType(elementType), BinaryArrayType::Single, lengths,
                                              std::span<const std::int32_t>());
    array.Elements().resize(length);
    return array;
}

ArrayObject& Graph::NewArray(const Type& elementType, BinaryArrayType shape, std::vector<std::int32_t> lengths,
                             std::vector<std::int32_t> lowerBounds, std::vector<Value> elements) {
    bool rectangular = shape == BinaryArrayType::Rectangular || shape == BinaryArrayType::RectangularOffset;
    if (lengths.empty() || (!rectangular && lengths.size() != 1))
        throw std::invalid_argument("nrbf: array lengths do not fit its shape");
    std::size_t size = 1;
    for (std::int32_t length : lengths) {
        if (length < 0) throw std::invalid_argument("nrbf: negative array length");
        // Dividing instead of multiplying keeps the product from overflowing. For 6 elements,
        // lengths 2 and 3 pass as 1 <= 3 and 2 <= 2 and give 6; lengths 4 and 3 stop at 4 > 2 and
        // give 7, which can't match. A later length of 0 still brings the product to 0.
        if (length > 0 && size > elements.size() / static_cast<std::size_t>(length))
            size = elements.size() + 1;
        else
            size *= static_cast<std::size_t>(length);
    }
    if (size != elements.size()) throw std::invalid_argument("nrbf: array elements do not fit its lengths");
    // Lower bounds must be given exactly when the shape has them, and then one for each dimension.
    if (HasLowerBounds(shape) != !lowerBounds.empty() || (!lowerBounds.empty() && lowerBounds.size() != lengths.size()))
        throw std::invalid_argument("nrbf: array lower bounds do not fit its shape");
    ArrayObject& array =
        Emplace<ArrayObject>(KeepType(elementType), shape, std::move(lengths), std::move(lowerBounds));
    array.Elements().assign(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
    return array;
}

StringObject& Graph::NewString(std::string text) { return Emplace<StringObject>(std::move(text)); }

Object& Graph::Shared(const std::string& key, const std::function<Object&(Graph&)>& make) {
    RecentShared& recent = recentShared[(reinterpret_cast<std::uintptr_t>(&key) >> 4) % recentShared.size()];
    // The text is compared too, since a different key may now live at the same address.
    if (recent.asked == &key && recent.entry->first == key) return *recent.entry->second;
    auto found = shared.find(key);
    if (found == shared.end()) {
        // The object is recorded only after make returns, so if make throws, the key stays free
        // and the next call tries again.
        Object& object = make(*this);
        found = shared.emplace(key, &object).first;
    }
    recent = {&key, &*found};
    return *found->second;
}

const ClassObject& Graph::RootClass(std::string_view className) const {
    if (!root) throw FormatError("the graph has no root");
    return Value(root).AsClass(className);
}

}  // namespace platform::nrbf
