#pragma once

#include <string>

#include "combat/FighterStats.h"

// A fighter kind by the name the tables and the logs give it.
bool ParseFighterType(const std::string& text, FighterType& out);
std::string FighterTypeName(FighterType type);
// The kinds the animal scheduler sends.
bool IsAnimalKind(FighterType type);
