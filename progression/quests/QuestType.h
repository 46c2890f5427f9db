#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of goals; the quests of one kind form one chain. The values are saved (as list indices).
enum class QuestType : std::int32_t {
    Build = 0,
    GetResource = 1,
    AssignHobos = 2,
    OpenLootbox = 3,
    DefeatEnemies = 4,
    GoScavengingTime = 5,
    OrganizeParty = 6,
    PutOutFire = 7,
    PayResource = 8,
    HaveHobos = 9,
    GetItems = 10,
    DressHobosUp = 11,
    HobosLevelUp = 12,
};

namespace QuestTypes {

inline constexpr int COUNT = 13;

inline constexpr std::array<std::string_view, COUNT> NAMES{
    "Build",         "GetResource", "AssignHobos", "OpenLootbox", "DefeatEnemies", "GoScavengingTime", "OrganizeParty",
    "PutOutFire",    "PayResource", "HaveHobos",   "GetItems",    "DressHobosUp",  "HobosLevelUp"};

inline constexpr std::size_t Index(QuestType type) { return static_cast<std::size_t>(type); }
inline constexpr std::string_view Name(QuestType type) { return NAMES[Index(type)]; }

// The member named exactly so; none for any other text.
inline std::optional<QuestType> FromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<QuestType>(i);
    return std::nullopt;
}

}  // namespace QuestTypes
