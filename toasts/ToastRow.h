#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/GameEvent.h"

class ContentDataTable;
class ContentRow;

// One row of the toast table: which event raises the toast, what it must match, what closes it.
struct ToastRow {
    // Property name to the expected value as text, in the row's order.
    using Params = std::vector<std::pair<std::string, std::string>>;

    std::string id;
    GameEventType event = GameEventType::LOAD_DONE;
    Params params;
    Params cancelParams;
    std::int64_t startDelay = 0;  // seconds after the toasts started
    bool ignoreCd = false;
    std::string img;  // under "Graphics/"
    std::string text;

    // A row that passed TableProblems. An "event" that names no type listens to LOAD_DONE.
    static ToastRow Read(const ContentRow& row);
    // Every parameter equals the event's property of that name, compared as text.
    static bool Matches(const Params& params, const GameEvent& e);
    // A property as the table writes it: text as it is, numbers in their shortest form, true/false.
    static std::string ValueText(const GameEventValue& value);

    // The start-up check of the table: ids once each, the JSON objects, and every parameter a
    // property of the records of the row's event type.
    static std::vector<std::string> TableProblems(const ContentDataTable& table);
};
