#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace platform {

namespace {
// ASCII only: field names are tokens, and the process locale must not matter.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}
} // namespace

void HttpHeaders::Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [n, v] : fields)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

} // namespace platform
