#pragma once

#include <string>
#include <vector>

#include "framework/save/SaveRecords.h"

// Checks a loaded save's ids before anything is rebuilt, and mends what disagrees by leaving the
// bad entries out, so that the rebuild applies a whole, consistent save or nothing of a part:
// a hobo or room id listed twice, a reference to a hobo or room the save does not hold, a hobo in
// two places or in none, a room whose map cells do not match its size or lie off the grid, more
// occupants than a room has places, parallel lists of unequal length. A hobo left with no place is
// kept and queued at the back door. Returns one line per mend.
class SaveIdCheck {
public:
    static std::vector<std::string> Repair(DataAll& all, int gridWidth, int gridHeight);
};
