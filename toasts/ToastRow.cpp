/*
 * Reads the rows of the toast table, matches their parameters against events and checks the table
 * for mistakes. Matching compares text with text: JsonText writes the table's side and ValueText
 * the event's, so the two must write equal values alike, and both leave fractions to Shortest.
 * TableProblems looks its cells up through Cell and can report on incomplete rows, while Read
 * takes every column as given and so belongs after the check.
 */
#include "toasts/ToastRow.h"

#include <charconv>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "combat/AttackGameEvent.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/FireGameEvent.h"
#include "framework/events/GameEventExtensions.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/events/MoodGameEvent.h"
#include "framework/events/PartyGameEvent.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/events/ResourceGameEvent.h"

namespace {

// std::to_chars without a precision gives the shortest text that reads back as the same value of
// that type. Calling it with the original type matters: 0.1f gives "0.1", but widened to double it
// would give "0.10000000149011612".
template <class Number>
std::string Shortest(Number value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the two ends.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string JsonText(const nlohmann::json& value) {
    // dump() would put quotes around the text, and it would then never equal an event's plain
    // text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Must come before is_number, which is true for integers as well. A 5 in the table gives "5"
    // here and a 5.0 gives "5" below, so both match an event's 5, whether int or float.
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return Shortest(value.get<double>());
    // Null becomes the empty text, which ValueText also gives for a property without a value and
    // for a null object.
    if (value.is_null()) return "";
    return value.dump();
}

ToastRow::Params ReadParams(const ContentRow& row, const char* column) {
    ToastRow::Params params;
    for (const auto& [key, value] : row[column].Json().items()) params.emplace_back(key, JsonText(value));
    return params;
}

// One record of each event type, to ask which property names it has.
std::unique_ptr<GameEvent> SampleOf(GameEventType type) {
    // The constructor arguments are fillers, since only the property names are asked for. A new
    // event type needs its case here, because TableProblems uses the result without checking for
    // null.
    switch (type) {
        case GameEventType::LOAD_DONE: return std::make_unique<LoadDoneGameEvent>();
        case GameEventType::NEW_HOBO: return std::make_unique<NewHoboGameEvent>();
        case GameEventType::FIRE: return std::make_unique<FireGameEvent>("start");
        case GameEventType::PARTY: return std::make_unique<PartyGameEvent>("start");
        case GameEventType::ATTACK: return std::make_unique<AttackGameEvent>(AttackGameEvent::AttackGameEventData{});
        case GameEventType::HOBO_RETURN: return std::make_unique<HoboReturnGameEvent>();
        case GameEventType::RESOURCE: return std::make_unique<ResourceGameEvent>("", 0.0f, 0.0f, true);
        case GameEventType::STORAGE: return std::make_unique<StorageGameEvent>();
        case GameEventType::HOBO_MOOD_CHANGE: return std::make_unique<MoodGameEvent>("");
        case GameEventType::HOBO_WANNA_QUIT: return std::make_unique<HoboWannaQuitGameEvent>();
        case GameEventType::SELECT: return std::make_unique<SelectGameEvent>();
        case GameEventType::HOBO_COUNT_CHANGE: return std::make_unique<HoboCountGameEvent>(0);
    }
    return nullptr;
}

// Gives null for a missing column, so the check can go on with the rest of the row. The pointer
// leads into the row and is good only as long as the row is.
const ContentValue* Cell(const ContentRow& row, std::string_view column) {
    for (const auto& [name, value] : row)
        if (name == column) return &value;
    return nullptr;
}

}  // namespace

ToastRow ToastRow::Read(const ContentRow& row) {
    ToastRow toast;
    toast.id = row["id"].ToText();
    toast.event = ParseGameEventType(row["event"].ToText()).value_or(GameEventType::LOAD_DONE);
    toast.params = ReadParams(row, "params");
    toast.cancelParams = ReadParams(row, "cancel_params");
    toast.startDelay = row["start_delay"].ToLong();
    toast.ignoreCd = row["ignore_cd"].ToBool();
    toast.img = row["img"].ToText();
    toast.text = row["text"].ToText();
    return toast;
}

// An empty list matches every event. In the manager this means that a row with parameters but no
// cancel parameters has its toast closed by the next event of its type that does not match.
bool ToastRow::Matches(const Params& params, const GameEvent& e) {
    for (const auto& [name, expected] : params)
        if (ValueText(GameEventExtensions::GetPropertyValue(e, name)) != expected) return false;
    return true;
}

std::string ToastRow::ValueText(const GameEventValue& value) {
    // std::visit takes the overload that fits the held type exactly, so a bool becomes "true" or
    // "false" and not the "1" or "0" of an int.
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(float number) const { return Shortest(number); }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(bool truth) const { return truth ? "true" : "false"; }
        // Objects are compared by name, so two objects of the same name count as equal here.
        std::string operator()(platform::GameObject* object) const { return object ? object->name : ""; }
    };
    return std::visit(Visitor{}, value);
}

std::vector<std::string> ToastRow::TableProblems(const ContentDataTable& table) {
    std::vector<std::string> problems;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const ContentRow& row = table.data[i];
        const ContentValue* id = Cell(row, "id");
        // A row without an id is named by its place counted from 1, so the one at index 2 is
        // reported as row 3.
        const std::string where = "content file \"" + table.name + ".json\", row " +
                                  (id ? "\"" + id->ToText() + "\"" : std::to_string(i + 1)) + ": ";
        // insert reports false for an id already there. Ids have to be unique because pending
        // toasts, cooldowns and the toasts on screen are all found by id.
        if (id && !ids.insert(id->ToText()).second) problems.push_back(where + "the id is used by an earlier row");
        const ContentValue* event = Cell(row, "event");
        // The same fallback as in Read, so the parameters are checked against the events the row
        // will really listen to.
        const GameEventType type =
            event ? ParseGameEventType(event->ToText()).value_or(GameEventType::LOAD_DONE) : GameEventType::LOAD_DONE;
        const std::unique_ptr<GameEvent> sample = SampleOf(type);
        for (const char* column : {"params", "cancel_params"}) {
            const ContentValue* cell = Cell(row, column);
            if (!cell || !cell->IsJson() || !cell->Json().is_object()) continue;  // named by the column rules
            for (const auto& [key, value] : cell->Json().items()) {
                // Only whether the property exists counts; the sample's value for it means
                // nothing.
                GameEventValue unused;
                if (!sample->TryGetProperty(key, unused))
                    problems.push_back(where + "\"" + key + "\" in \"" + column + "\" is no property of " +
                                       GameEventTypeName(type) + " events");
            }
        }
    }
    return problems;
}
