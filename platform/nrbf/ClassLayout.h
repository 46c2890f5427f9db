#pragma once

#include "platform/nrbf/Type.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

struct MemberInfo {
    std::string name;
    Type type;
};

// A class's metadata: its name, its library (empty for the platform's own
// classes) and its members with their declared types, in order.
class ClassLayout {
public:
    ClassLayout(std::string name, std::string library);

    const std::string& Name() const { return name; }
    const std::string& Library() const { return library; }
    const std::vector<MemberInfo>& Members() const { return members; }
    std::optional<std::size_t> IndexOf(std::string_view member) const;

    void Add(std::string member, Type type);
    // Building a layout: its name, library and members, in one go.
    static std::shared_ptr<ClassLayout> Make(std::string name, std::string library, std::vector<MemberInfo> members);

    // Same name, library and members: the writer may refer to the metadata
    // of the one from the other.
    bool operator==(const ClassLayout& other) const;

private:
    std::string name;
    std::string library;
    std::vector<MemberInfo> members;
};

}  // namespace platform::nrbf
