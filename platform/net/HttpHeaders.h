#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The header fields of one HTTP response, in the order they came. Field names
// compare without regard to case, as HTTP has them.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    void Clear() { fields.clear(); }

    // The value of the first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<Field>& All() const { return fields; }

private:
    std::vector<Field> fields;
};

} // namespace platform
