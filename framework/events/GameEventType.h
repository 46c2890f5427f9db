#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class GameEventType : std::int32_t {
    LOAD_DONE = 0,
    NEW_HOBO = 1,
    FIRE = 2,
    PARTY = 3,
    ATTACK = 4,
    HOBO_RETURN = 5,
    RESOURCE = 6,
    STORAGE = 7,
    HOBO_MOOD_CHANGE = 8,
    HOBO_WANNA_QUIT = 9,
    SELECT = 10,
    HOBO_COUNT_CHANGE = 11,
};

constexpr int GameEventTypeCount = 12;

const char* GameEventTypeName(GameEventType type);
// The member whose name equals text in any letter case; nullopt when none does.
std::optional<GameEventType> ParseGameEventType(std::string_view text);
