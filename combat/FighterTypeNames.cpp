/*
 * Converts fighter kinds to and from text through one shared table, so parsing and printing cannot
 * disagree.
 */
#include "combat/FighterTypeNames.h"

#include <utility>

namespace {
constexpr std::pair<const char*, FighterType> names[] = {
    {"None", FighterType::None},
    {"Rat1", FighterType::Rat1},
    {"Rat2", FighterType::Rat2},
    {"Crocodile1", FighterType::Crocodile1},
    {"Crocodile2", FighterType::Crocodile2},
    {"Policeman1", FighterType::Policeman1},
    {"Policeman2", FighterType::Policeman2},
    {"Policeman3", FighterType::Policeman3},
    {"Policeman4", FighterType::Policeman4},
    {"Hobo", FighterType::Hobo},
};
}  // namespace

// The match is exact, including case, and out stays untouched on failure. "None" parses
// successfully, so callers that need a real kind must check further.
bool ParseFighterType(const std::string& text, FighterType& out) {
    for (const auto& [name, type] : names)
        if (text == name) {
            out = type;
            return true;
        }
    return false;
}

// A value outside the table prints as its number, for example 42 as "42".
std::string FighterTypeName(FighterType type) {
    for (const auto& [name, t] : names)
        if (t == type) return name;
    return std::to_string(static_cast<int>(type));
}

bool IsAnimalKind(FighterType type) {
    return type == FighterType::Rat1 || type == FighterType::Rat2 || type == FighterType::Crocodile1 ||
           type == FighterType::Crocodile2;
}
