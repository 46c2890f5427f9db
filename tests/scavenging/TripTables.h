#pragma once

#include <string>
#include <vector>

#include "framework/content/ContentDataTable.h"

namespace scavengingtest {

// A table typed by column, one row per list of cells in column order.
inline ContentDataTable Table(const std::string& name, const std::vector<std::string>& columns,
                              const std::vector<std::string>& types, const std::vector<std::vector<std::string>>& rows) {
    ContentDataTable table;
    table.name = name;
    table.AddTypes(columns, types);
    for (const auto& row : rows) table.AddRow(columns, row);
    return table;
}

// Timed events: (minutes, chance, cansMin, cansMax) per row.
inline ContentDataTable TimedEvents(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<std::string>> withIds;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        withIds.push_back({"event_" + std::to_string(i)});
        withIds.back().insert(withIds.back().end(), rows[i].begin(), rows[i].end());
    }
    return Table("scavengingEvents", {"id", "timeInM", "chance", "cansMin", "cansMax"},
                 {"", "Number", "Number", "Number", "Number"}, withIds);
}

// Periods: (id, minutes, count, names) per row.
inline ContentDataTable Periods(const std::vector<std::vector<std::string>>& rows) {
    return Table("scavengingPeriods", {"id", "timeInM", "eventsCount", "eventsNames"}, {"", "Number", "Number", ""}, rows);
}

inline ContentDataTable Drops(const std::vector<std::vector<std::string>>& rows) {
    return Table("itemsDropRate", {"id", "dropChance", "dropIncrease"}, {"", "Number", "Number"}, rows);
}

}  // namespace scavengingtest
