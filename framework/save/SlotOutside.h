#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hobos/DataItem.h"

// One hobo's scavenging trip: what he found, when he left, how long one way takes and the
// trip's log. A new record is empty with every number 0.
struct SlotOutside {
    // The state of the trip's cyclic events.
    struct CyclicData {
        int event = 0;
        std::vector<float> values;
        float time = 0;
        float nextTime = 0;
        bool operator==(const CyclicData&) const = default;
    };
    // One line of the trip's log: when, whether it was good news, the text.
    struct LogLine {
        float time = 0;
        bool positive = false;
        std::optional<std::string> text;
        bool operator==(const LogLine&) const = default;
    };

    std::vector<std::shared_ptr<DataItem>> foundItems;
    std::optional<CyclicData> currentCyclicData = CyclicData{};
    int currentCyclicEvent = 0;
    int adsVatched = 0;
    int adsToVatch = 0;
    std::int64_t startTimestamp = 0;  // clock seconds when the trip began
    std::int64_t oneWayTime = 0;      // seconds of one way
    int currentEvent = 0;
    int foundCans = 0;
    bool returns = false;
    std::vector<LogLine> allInfo;

    // Seconds until he is back at the shelter; negative once he is due.
    std::int64_t GetBackToShelterTime(std::int64_t now) const { return startTimestamp + 2 * oneWayTime - now; }
    bool CollectedAllItems() const { return foundItems.empty() && foundCans == 0; }
};
