/*
 * Turns event types into names and back through one table indexed by the enum's number.
 */
#include "framework/events/GameEventType.h"

#include <cctype>

namespace {
// The order must follow the enum: FIRE is 2, so its name is names[2]. Too few names would leave
// null pointers at the end.
constexpr const char* names[GameEventTypeCount] = {
    "LOAD_DONE", "NEW_HOBO", "FIRE", "PARTY", "ATTACK", "HOBO_RETURN",
    "RESOURCE", "STORAGE", "HOBO_MOOD_CHANGE", "HOBO_WANNA_QUIT", "SELECT", "HOBO_COUNT_CHANGE",
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // toupper is undefined for negative char values, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
} // namespace

const char* GameEventTypeName(GameEventType type) {
    const auto i = static_cast<int>(type);
    // A number outside the enum gives "?" instead of reading past the table.
    return i >= 0 && i < GameEventTypeCount ? names[i] : "?";
}

std::optional<GameEventType> ParseGameEventType(std::string_view text) {
    for (int i = 0; i < GameEventTypeCount; ++i)
        if (EqualsIgnoreCase(text, names[i])) return static_cast<GameEventType>(i);
    return std::nullopt;
}
