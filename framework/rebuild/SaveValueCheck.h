#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/save/SaveRecords.h"

// Checks a loaded save's values before anything is rebuilt, beside the id check: every value that
// indexes, divides, counts or names something is clamped into what the game can hold, or its entry
// is left out, so that no rebuild step meets a value it cannot use. Levels below 1, NaN or infinite
// amounts and health, negative counts, timestamps far from the clock, a build-count list of
// another length than the build cards, fighters of unknown kinds. Returns one line per mend.
class SaveValueCheck {
public:
    struct Limits {
        std::int64_t now = 0;          // clock seconds; timestamps further than kFarSeconds away are mended
        int buildCards = -1;           // the build cards' count; -1 checks no length
        float initHPMax = 100;         // health for a hobo whose saved maximum is no number
        float startMood = 50;          // the mood for a saved one that is no number
        std::map<Rooms::Room, int> maxRoomLevel;  // by kind; a kind not listed has no upper bound
    };
    // A timestamp more than a century from now is none the game wrote.
    static constexpr std::int64_t kFarSeconds = 100LL * 365 * 24 * 3600;

    static std::vector<std::string> Repair(DataAll& all, const Limits& limits);
};
