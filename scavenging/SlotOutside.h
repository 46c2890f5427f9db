#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hobos/DataItem.h"

// One hobo's scavenging trip: when he left, how long one way takes, what he found and has not
// handed in yet, where he stands in the trip's timed and cyclic events, and the trip's log. Every
// time is whole seconds of the game clock, so a trip goes on while the game is closed. A new
// record is empty with every number 0.
struct SlotOutside {
    // The schedule of cyclic events: the index of the next time (-1 when none is left), the
    // times in seconds sorted ascending, and the period they were drawn in.
    struct CyclicData {
        int index = 0;
        std::vector<float> times;
        float start = 0;
        float end = 0;
        bool operator==(const CyclicData&) const = default;
    };
    // One line of the log: the hobo's distance from the shelter when it was written, whether he
    // was on his way back, the rich text.
    struct LogLine {
        float time = 0;
        bool back = false;
        std::optional<std::string> text;
        bool operator==(const LogLine&) const = default;
    };

    std::vector<std::shared_ptr<DataItem>> foundItems;
    std::optional<CyclicData> currentCyclicData = CyclicData{};
    int currentCyclicEvent = 0;
    int adsVatched = 0;
    int adsToVatch = 0;
    std::int64_t startTimestamp = 0;  // clock seconds when the trip began; a speed-up moves it back
    std::int64_t oneWayTime = 0;      // seconds of the way out; the way back takes as long
    int currentEvent = 0;             // the next row of the timed events; -1 when none is left
    int foundCans = 0;
    bool returns = false;
    std::vector<LogLine> allInfo;

    // How far out he has walked: the clock of the outward events.
    std::int64_t GetCityTime(std::int64_t now) const { return std::min(now - startTimestamp, oneWayTime); }
    // The way still to walk back; the whole one-way time before the turn.
    std::int64_t GetReturnTime(std::int64_t now) const {
        return std::min(startTimestamp + 2 * oneWayTime - now, oneWayTime);
    }
    // His distance from the shelter, never below 0.
    std::int64_t GetCurrentWayTime(std::int64_t now) const {
        return std::max<std::int64_t>(0, std::min(GetCityTime(now), GetReturnTime(now)));
    }
    // Seconds until he is back at the shelter; negative once he is due.
    std::int64_t GetBackToShelterTime(std::int64_t now) const { return startTimestamp + 2 * oneWayTime - now; }
    bool CollectedAllItems() const { return foundItems.empty() && foundCans == 0; }
};
