/*
 * Holds a class's ordered member list and answers the lookups and comparisons made on it.
 */
#include "platform/nrbf/ClassLayout.h"

#include <utility>

namespace platform::nrbf {

ClassLayout::ClassLayout(std::string name, std::string library) : name(std::move(name)), library(std::move(library)) {}

// Scans in order, so with a repeated name the first one wins. The index is also the position of
// the member's value in a ClassObject.
std::optional<std::size_t> ClassLayout::IndexOf(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return i;
    return std::nullopt;
}

void ClassLayout::Add(std::string member, Type type) { members.push_back({std::move(member), std::move(type)}); }

std::shared_ptr<ClassLayout> ClassLayout::Make(std::string name, std::string library,
                                               std::vector<MemberInfo> members) {
    auto layout = std::make_shared<ClassLayout>(std::move(name), std::move(library));
    layout->members = std::move(members);
    return layout;
}

// Members must match in order as well as in name and type, since values are stored by position.
bool ClassLayout::operator==(const ClassLayout& other) const {
    if (this == &other) return true;
    if (name != other.name || library != other.library || members.size() != other.members.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name != other.members[i].name || !(members[i].type == other.members[i].type)) return false;
    return true;
}

}  // namespace platform::nrbf
