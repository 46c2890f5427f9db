/*
 * Compares a loaded ContentLibrary with a fixed list of rules and collects one readable line per
 * mismatch instead of stopping at the first. Rules() builds the list, Checker::Run walks it, Apply
 * picks the rows a rule means, and Check judges one cell at a time. Two further passes then
 * compare ids with the known room kinds and price types with the accepted names. All of these
 * append to one shared problems list, which Problems returns and Require turns into a single
 * exception.
 */
#include "framework/content/ContentCheck.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/content/ContentLibrary.h"

namespace {

// AnyText: a text that may be empty.
enum class Kind { Number, Text, AnyText, Bool, Json, List };

// The largest finite double stands for no bound. Check refuses NaN and infinity before it
// compares, so no number that gets as far as the comparison can lie beyond it.
constexpr double kNoLimit = std::numeric_limits<double>::max();

// What one column must hold. Both bounds are inclusive, and Check reads them for Kind::Number
// alone; for the other kinds they keep their defaults and mean nothing.
struct Cell {
    const char* column;
    Kind kind = Kind::Number;
    double min = -kNoLimit;
    double max = kNoLimit;
};

// row: the id of a table row; "*" for every row of the table; nullptr for a single-row asset.
struct Rule {
    // Plain pointers, not copies: they are filled from string literals, which live as long as the
    // program. A name built at run time would have to outlive the rule.
    const char* asset;
    const char* row;
    std::vector<Cell> cells;
};

// With no bounds given, any finite number passes. A lower bound alone leaves the top open.
Cell Number(const char* column, double min = -kNoLimit, double max = kNoLimit) { return {column, Kind::Number, min, max}; }
Cell Text(const char* column) { return {column, Kind::Text}; }

// A settings table: one numeric "value" per named row.
std::vector<Rule> Settings(const char* asset, std::vector<std::pair<const char*, std::pair<double, double>>> rows) {
    // Gives each row a rule of its own, so a missing row is reported without hiding the others.
    // For example {"queueLength", {1, 50}} under "queueSettings" becomes the rule that row
    // "queueLength" has a "value" from 1 to 50.
    std::vector<Rule> rules;
    for (const auto& [row, range] : rows) rules.push_back({asset, row, {Number("value", range.first, range.second)}});
    return rules;
}

// Amounts the game turns into ints and multiplies stay far below the int range.
constexpr double kAmount = 1e9;
// A percentage.
constexpr double kPercent = 100;

// Adding a column, row or asset to the check means adding it here; whatever no rule names is not
// looked at by Apply. The list is built anew on each call, and its order is the order in which
// problems are reported.
std::vector<Rule> Rules() {
    // Lower bounds differ on purpose between columns: 0 lets a zero through, while 1e-3, 1.0 / 60
    // or 1 keeps the value strictly positive. A bound of -1 or -kAmount lets negative numbers
    // pass, as for "orderOfShutDown" and "tickPower".
    std::vector<Rule> rules = {
        {"bedrooms", "bedroom_0", {Number("baseCap", 0, kAmount), Number("lvlMultipler", 0, kAmount), Number("sizeMultipler", 0, kAmount)}},
        {"buildCardNames", "*", {Number("price", 0, kAmount), Number("roomPriceAdd", 0, kAmount), Number("requiredHumans", 0, kAmount)}},
        {"consentSettings", "privacyPolicySearchUrl", {Text("value")}},
        {"consentSettings", "privacyPolicyAdsUrl", {Text("value")}},
        {"expRequired", "*", {Number("requiredExp", 1, kAmount)}},
        {"expSettings", nullptr, {Number("minutesToGetExpPoint", 1.0 / 60, kAmount), Number("startStatsCap", 1, kAmount),
                                  Number("statsCapPerLevel", 0, kAmount), Number("scrapsRewardPerLevel", 0, kAmount)}},
        {"featuresSettings", nullptr, {Number("notificationsRequired", 0, kAmount), Number("partyRequired", 0, kAmount),
                                       Number("fireInBuildingsRequired", 0, kAmount), Number("hoboQuitRequired", 0, kAmount),
                                       Number("ratAttackRequired", 0, kAmount), Number("policeAttackRequired", 0, kAmount),
                                       Number("crocodileAttackRequired", 0, kAmount), Number("deletingFromQueueRequired", 0, kAmount)}},
        {"hoboNamesFemale", "*", {Text("name")}},
        {"itemsDropRate", "*", {Number("dropChance", 0, kPercent), Number("dropIncrease", 0, kPercent)}},
        {"hoboNamesMale", "*", {Text("name")}},
        {"hoboSettings", nullptr, {Number("usageAlcohol", 0, kAmount), Number("usageTabaco", 0, kAmount),
                                   Number("initStatsPool", 5, 1000), Number("initHPMax", 1e-3, kAmount)}},
        {"items", "*", {Text("itemName"), Text("itemSpriteSmall")}},
        {"menuSettings", "waitForConnection", {Number("value", 0, 3600)}},
        {"menuSettings", "connectivityUrl", {Text("value")}},
        {"mobileNotifications", "*", {Text("Title"), Text("Text")}},
        {"moodSettings", nullptr, {Number("tickPower", -kAmount, kAmount), Number("tickIntervalSeconds", 1e-3, kAmount),
                                   Number("hoboQuitBaseChance", 0, kPercent), Number("hoboQuitChanceIncrease", 0, kPercent),
                                   Number("startMoodLevel", 0, 100)}},
        {"moods", "*", {Number("startMoodAt", 0, 100), Number("newHoboSpawnRate", 0, kAmount), {"hobosCanQuit", Kind::Bool}}},
        {"productionRooms", "*", {Number("baseProduction", 0, kAmount), Number("baseProductionTime", 1e-3, kAmount),
                                  Number("lvlMultipler", 0, kAmount), Number("sizeMultipler", 0, kAmount)}},
        {"lootboxes", "*", {Text("name"), Text("img"), Text("bg_img"), Text("type"), Number("rewards_amount", 0, 1000),
                            {"rewards", Kind::List}}},
        {"lootboxesItems", "*", {Text("type"), Text("target"), Text("rarity"), {"groups", Kind::List},
                                 Number("chance", 0, kAmount), Number("chance_increase", 0, kAmount)}},
        {"resources", "*", {Text("name"), Text("img"), Text("img_big"), Number("token_price", 0, kAmount)}},
        {"roomNames", "*", {Text("name"), Number("orderOfShutDown", -1, kAmount), Number("bestShutDown", 0, kAmount)}},
        {"roomUpgrades", "*", {Number("max_level", 1, 100), {"base_price", Kind::Json}}},
        {"scavengerPhrases", "*", {Text("info"), {"positive", Kind::Bool}}},
        {"scavengingEvents", "*", {Number("timeInM", 0, kAmount), Number("chance", 0, kPercent), Number("cansMin", 0, kAmount),
                                   Number("cansMax", 0, kAmount)}},
        {"scavengingPeriods", "*", {Number("timeInM", 0, kAmount), Number("eventsCount", 0, 1000), Text("eventsNames")}},
        {"scavengingSettings", nullptr, {Number("unlockedSlots", 0, 20), Number("timeFromStreetLevelInMinutes", 0, kAmount),
                                         Number("timeFromAlcoholInMinutes", 0, kAmount), Number("timeFromTabacoInMinutes", 0, kAmount)}},
        {"scavengingSlots", "*", {Number("unlockPrice", 0, kAmount), Text("unlockValute")}},
        {"schools", "*", {Number("value", 0, kAmount)}},
        {"scrapUsage", nullptr, {Number("scrapBaseUsage", 0, kAmount), Number("scrapUsageSize2", -kAmount, kAmount),
                                 Number("scrapUsageSize3", -kAmount, kAmount), Number("scrapUsageLvl", -kAmount, kAmount)}},
        {"stockBars", "*", {Number("marginValueRatio", 0, kPercent), Number("boost1", -kPercent, kPercent),
                            Number("boost2", -kPercent, kPercent), Number("boost3", -kPercent, kPercent)}},
        {"toasts", "*", {Text("id"), Text("event"), {"params", Kind::Json}, {"cancel_params", Kind::Json},
                         Number("start_delay", 0, kAmount), {"ignore_cd", Kind::Bool}, Text("img"), Text("text")}},
        {"trashCans", "*", {Text("type"), Number("trash_amount", 0, 200), Number("unlock_time", 0, kAmount),
                            Number("collect_time", 1, kAmount), Number("bag_limit", 1, 100), {"rewards", Kind::List}}},
        {"trashCans", "small_can", {Text("type")}},
        {"tutorials", "*", {Text("id"), Number("required_hobos", 0, kAmount), {"lock_usage", Kind::Bool}}},
        {"tutorialSteps", "*", {Text("id"), Text("type"), Text("ui_type"), {"ui_target", Kind::AnyText}, Text("action"),
                                {"target", Kind::AnyText}, {"config", Kind::Json}, {"save", Kind::Bool}}},
        {"tutorialDialogs", "*", {Text("header_text"), Text("left_text"), Text("right_text")}},
        {"tutorialInfos", "*", {Text("header"), Text("img"), Text("text")}},
        {"tutorialTips", "*", {Text("tutor"), Number("width", 1, 1080), Text("type"), Text("text")}},
        {"warehouses", "warehouse_0", {Number("baseCap", 0, kAmount), Number("sizeMultipler2", 0, kAmount),
                                       Number("sizeMultipler3", 0, kAmount), Number("lvlMultipler", 0, kAmount),
                                       Number("skillCapMultipler", 0, kAmount)}},
    };
    // Each Settings call yields a whole list of rules, so the lists are joined end to end. The
    // elements of a braced list are const, which is why they are copied in and not moved.
    for (auto&& more : {
             Settings("buildingSettings", {{"roomsGridCountX", {3, 100}}, {"roomsGridCountY", {1, 1000}},
                                           {"giveBackCansPrecentage", {0, kPercent}}}),
             Settings("economySettings", {{"initNpcCap", {0, kAmount}}, {"initScrapCap", {0, kAmount}},
                                          {"initAlcohol", {0, kAmount}}, {"initTabaco", {0, kAmount}},
                                          {"initScrap", {0, kAmount}}, {"initCans", {0, kAmount}},
                                          {"initTokens", {0, kAmount}}, {"initPills", {0, kAmount}},
                                          {"initWater", {0, kAmount}}, {"finalSpeedUpInterval", {0, kAmount}}}),
             Settings("electricitySettings", {{"turnOffRoomsStartRatio", {1e-6, 1}}}),
             Settings("productionSettings", {{"cansRatio", {0, kAmount}}}),
             Settings("toastSettings", {{"notificationCD", {0, kAmount}}}),
             Settings("queueSettings", {{"queueLength", {1, 50}}, {"queuePadding", {0, 100}}, {"spawnTimeM", {1.0 / 60, kAmount}},
                                        {"spawnChance", {0, kPercent}}, {"spawnChanceIncrease", {0, kPercent}}}),
         })
        rules.insert(rules.end(), more.begin(), more.end());
    // Kept apart from the other queueSettings rows because its value is a text, and Settings makes
    // numeric rules only.
    rules.push_back({"queueSettings", "queueStart", {Text("value")}});
    // Each locked cell of a new game's inventory; its price type is checked by name below.
    for (const char* lock : {"lock_0", "lock_1", "lock_2", "lock_3", "lock_4", "lock_5", "lock_6", "lock_7", "lock_8",
                             "lock_9", "lock_10"})
        rules.push_back({"lockedItemsData", lock, {Text("priceType"), Number("priceValue", 1, kAmount)}});
    return rules;
}

// Quotes the whole text without shortening it, so a long bad cell appears in full in the problem
// line.
std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Serves a single run: it borrows the content and the room kind test, gathers problems as it goes,
// and gives the list away at the end.
class Checker {
public:
    Checker(const ContentLibrary& content, const ContentCheck::IsRoomKind& isRoomKind)
        : content(content), isRoomKind(isRoomKind) {}

    // Rules come first, then the name checks. The name checks skip a missing table in silence,
    // which loses nothing because each of their tables also has a rule that reports its absence.
    std::vector<std::string> Run() {
        for (const Rule& rule : Rules()) {
            // The try block wraps one rule, not the loop. An exception ends that rule, leaving its
            // remaining rows and cells unchecked, but keeps the problems found so far and lets the
            // next rule run.
            try {
                Apply(rule);
            } catch (const std::exception& e) {  // a row without an id, a cell that reads as nothing
                // For a "*" or single-row rule the failing row is not known here, so the place is
                // left empty and the exception's own text has to tell it.
                Problem(rule.asset, rule.row && std::string_view(rule.row) != "*" ? "row " + Quote(rule.row) : "", e.what());
            }
        }
        RoomKinds("buildCardNames");
        RoomKinds("productionRooms");
        RoomKinds("roomNames");
        RoomKinds("roomUpgrades");
        PriceTypes("lockedItemsData");
        // A member is not moved on return by itself, so the move is spelled out to avoid a copy.
        // The list is left unspecified afterwards, so Run must not be called twice on one Checker.
        return std::move(problems);
    }

private:
    // Builds lines such as: content file "moods.json", row "sad", column "hobosCanQuit": the cell
    // is missing. An empty place drops out together with its comma.
    void Problem(const std::string& asset, const std::string& where, const std::string& what) {
        problems.push_back("content file " + Quote(asset + ".json") + (where.empty() ? "" : ", " + where) + ": " + what);
    }

    // Resolves the three forms of Rule::row. A missing asset or row is reported once and ends the
    // rule, so it does not produce a further line for each of its cells.
    void Apply(const Rule& rule) {
        // The null test must come before the comparison with "*" below, since a string_view must
        // not be made from a null pointer.
        if (!rule.row) {
            // A single-row asset is looked up with FindRow and a table with FindTable, so an asset
            // stored in the other form is reported as absent.
            const ContentDataRow* row = content.FindRow(rule.asset);
            if (!row) return Problem(rule.asset, "", "there is no such single-row file");
            for (const Cell& cell : rule.cells) Check(rule.asset, "", row->data, cell);
            return;
        }
        const ContentDataTable* table = content.FindTable(rule.asset);
        if (!table) return Problem(rule.asset, "", "there is no such table");
        if (std::string_view(rule.row) == "*") {
            // Without this an empty table would pass, because the loop below would have nothing to
            // check.
            if (table->data.empty()) Problem(rule.asset, "", "the table has no rows");
            for (std::size_t i = 0; i < table->data.size(); ++i) {
                const ContentRow& row = table->data[i];
                // The id is used only to name the row in messages. When it is absent the row is
                // named by its position counted from 1, so the row at index 0 becomes "row 1",
                // without quotes.
                const auto id = FindCell(row, "id");
                const std::string where = id != row.end() ? "row " + Quote(id->second.ToText()) : "row " + std::to_string(i + 1);
                for (const Cell& cell : rule.cells) Check(rule.asset, where, row, cell);
            }
            return;
        }
        // Unlike the "*" branch, this one demands that a particular row exists. Other rows of the
        // table are not checked by such a rule.
        const ContentRow* row = table->GetRow(rule.row);
        if (!row) return Problem(rule.asset, "row " + Quote(rule.row), "the row is missing");
        for (const Cell& cell : rule.cells) Check(rule.asset, "row " + Quote(rule.row), *row, cell);
    }

    // Reports and leaves at the first thing wrong with the cell, so later tests can rely on the
    // earlier ones. An empty row text means a single-row asset, and the place is then the column
    // alone.
    void Check(const std::string& asset, const std::string& row, const ContentRow& cells, const Cell& cell) {
        const std::string where = (row.empty() ? "" : row + ", ") + "column " + Quote(cell.column);
        const auto found = FindCell(cells, cell.column);
        // Applies to every kind, which makes it the whole test for AnyText: the text may be empty,
        // but the column has to be there.
        if (found == cells.end()) return Problem(asset, where, "the cell is missing");
        const ContentValue& value = found->second;
        switch (cell.kind) {
            case Kind::Text:
                if (value.ToText().empty()) Problem(asset, where, "the text is empty");
                return;
            case Kind::AnyText: return;
            case Kind::Bool:
                // Passes either a cell already typed as a truth value or one whose text ParseBool
                // accepts, so the column's declared type need not be "Boolean".
                if (!value.IsBool() && !ContentValue::ParseBool(value.ToText())) Problem(asset, where, Quote(value.ToText()) + " is no truth value");
                return;
            case Kind::Json:
                // The IsJson test comes first because Json() is meant for JSON cells. A JSON list
                // is refused here just as an object is refused under Kind::List.
                if (!value.IsJson() || !value.Json().is_object()) Problem(asset, where, Quote(value.ToText()) + " is no JSON object");
                return;
            case Kind::List:
                if (!value.IsJson() || !value.Json().is_array()) Problem(asset, where, Quote(value.ToText()) + " is no JSON list");
                return;
            // Leaves the switch instead of returning, as the number tests below need local
            // variables and several steps.
            case Kind::Number: break;
        }
        // A typed number is taken as it is and a text is parsed. Truth values and JSON cells give
        // nullopt and so end up as "is no number", even when the JSON holds a number.
        const std::optional<double> number = value.IsNumber() ? std::optional<double>(value.ToDouble())
                                              : value.IsText()  ? ContentValue::ParseNumber(value.ToText())
                                                                : std::nullopt;
        // A "NaN" or "inf" text is no number to the reader either.
        if (!number || !std::isfinite(*number)) return Problem(asset, where, Quote(value.ToText()) + " is no number");
        // Reached with a finite number only, which matters because NaN compares false with both
        // bounds and would slip through. The limits themselves are allowed: with 0 and kPercent, 0
        // and 100 pass while 100.5 is above the most.
        if (*number < cell.min) Problem(asset, where, ContentValue::FormatNumber(*number) + " is below the least, " + ContentValue::FormatNumber(cell.min));
        if (*number > cell.max) Problem(asset, where, ContentValue::FormatNumber(*number) + " is above the most, " + ContentValue::FormatNumber(cell.max));
    }

    // Scans the cells in order and returns the row's end iterator when the column is absent, so
    // callers can report or skip it without an exception. The iterator points into the row and is
    // valid only while the row is unchanged.
    static ContentRow::Cells::const_iterator FindCell(const ContentRow& row, std::string_view column) {
        for (auto it = row.begin(); it != row.end(); ++it)
            if (it->first == column) return it;
        return row.end();
    }

    // Tables keyed by room kind name only kinds the game has.
    void RoomKinds(const char* asset) {
        // Works in one direction: an id that is no room kind is reported, but a room kind without
        // a row in the table is not.
        const ContentDataTable* table = content.FindTable(asset);
        if (!table) return;
        for (const ContentRow& row : table->data) {
            const auto cell = FindCell(row, "id");
            if (cell == row.end()) continue;  // named by the row rules
            const std::string id = cell->second.ToText();
            if (!isRoomKind(id)) Problem(asset, "row " + Quote(id), "no room kind is called so");
        }
    }

    // A price is paid in cans or in tokens, named exactly.
    void PriceTypes(const char* asset) {
        // Goes through all rows of the table, including any that the lock rules do not name. The
        // comparison is exact, so "Cans" with a capital is refused.
        const ContentDataTable* table = content.FindTable(asset);
        if (!table) return;
        for (const ContentRow& row : table->data) {
            const auto id = FindCell(row, "id");
            const auto type = FindCell(row, "priceType");
            if (id == row.end() || type == row.end()) continue;  // named by the row rules
            const std::string text = type->second.ToText();
            if (text != "cans" && text != "tokens")
                Problem(asset, "row " + Quote(id->second.ToText()) + ", column \"priceType\"",
                        Quote(text) + " is neither \"cans\" nor \"tokens\"");
        }
    }

    // Both references are borrowed, so the library and the function must outlive the Checker.
    const ContentLibrary& content;
    const ContentCheck::IsRoomKind& isRoomKind;
    std::vector<std::string> problems;
};

}  // namespace

// The Checker is a temporary that dies with this statement, which keeps its borrowed references
// valid for its whole life. An empty result means no rule was broken.
std::vector<std::string> ContentCheck::Problems(const ContentLibrary& content, const IsRoomKind& isRoomKind) {
    return Checker(content, isRoomKind).Run();
}

void ContentCheck::Require(const ContentLibrary& content, const IsRoomKind& isRoomKind,
                           const std::vector<std::string>& more) {
    // The caller's extra problems go after the ones found here and count just as much: a single
    // entry in more is enough to fail.
    std::vector<std::string> problems = Problems(content, isRoomKind);
    problems.insert(problems.end(), more.begin(), more.end());
    if (problems.empty()) return;
    // All problems go into one exception, so a single start shows everything there is to mend. Two
    // problems give this heading followed by two indented lines.
    std::string message = "The game's content cannot be used:";
    for (const std::string& problem : problems) message += "\n  " + problem;
    throw std::runtime_error(message);
}
