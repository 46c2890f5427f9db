/*
 * Converts content cells between sheet text, typed values and stored JSON, with the types map
 * deciding how each column is read. On import AddTypes comes first, then ImportCells passes each
 * text to ParseCell. On loading, OnAfterDeserialize rebuilds types before the derived classes call
 * ReadRow, which goes through ReadCell; WriteRow is the way back. Low-level errors say only what
 * was expected, and the callers add row and column as the exception passes.
 */
#include "framework/content/ContentData.h"

#include <stdexcept>

namespace {

// Long cells are cut in messages so that one bad cell does not flood the log.
std::string Cut(std::string_view text) {
    // The limit counts bytes: a text of 60 is shown whole, one of 61 becomes its first 60 and
    // three dots.
    constexpr std::size_t longest = 60;
    return text.size() > longest ? std::string(text.substr(0, longest)) + "..." : std::string(text);
}

std::string Quote(std::string_view text) { return "\"" + Cut(text) + "\""; }

// Keeps a JSON string apart from other values in messages: the text 12 appears in quotes, the
// number 12 without.
std::string Shown(const nlohmann::json& cell) {
    return cell.is_string() ? Quote(cell.get_ref<const std::string&>()) : Cut(cell.dump());
}

}  // namespace

// The type row may be shorter than the header. With five names and three types, the last two
// columns get no type and ImportCells leaves them out.
void ContentData::AddTypes(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    if (rowData.size() > columnNames.size()) {
        throw std::runtime_error(Describe() + ": the type row has " + std::to_string(rowData.size()) +
                                 " cells but there are only " + std::to_string(columnNames.size()) + " columns");
    }
    // Built aside and moved in at the end, so a failure leaves the old types untouched. The new
    // types replace the old ones and are not merged with them.
    std::map<std::string, std::string, std::less<>> newTypes;
    for (std::size_t i = 0; i < rowData.size(); ++i) {
        // Refusing a repeated name also keeps types.size() equal to the number of type cells,
        // which ImportCells uses as its column count.
        if (!newTypes.emplace(columnNames[i], rowData[i]).second) {
            throw std::runtime_error(Describe() + ": column " + Quote(columnNames[i]) + " appears twice");
        }
    }
    types = std::move(newTypes);
}

// Type names are matched exactly, so "number" in lower case falls through to text, as does the
// empty name TypeOf gives for an unknown column.
ContentValue ContentData::ParseCell(std::string_view type, const std::string& cellValue) {
    if (type == "Number") {
        if (const auto number = ContentValue::ParseNumber(cellValue)) {
            return ContentValue::FromNumber(*number);
        }
        throw std::runtime_error("expected a number, got " + Quote(cellValue));
    }
    if (type == "Boolean") {
        if (const auto flag = ContentValue::ParseBool(cellValue)) {
            return ContentValue::FromBool(*flag);
        }
        throw std::runtime_error("expected true or false, got " + Quote(cellValue));
    }
    if (type == "JSON") {
        try {
            return ContentValue::FromJson(nlohmann::json::parse(cellValue));
        } catch (const nlohmann::json::parse_error& error) {
            throw std::runtime_error("expected JSON text, got " + Quote(cellValue) + " (bad at byte " +
                                     std::to_string(error.byte) + ")");
        }
    }
    return ContentValue::FromText(cellValue);
}

void ContentData::OnBeforeSerialize() { serializedTypes = types; }

void ContentData::OnAfterDeserialize() {
    // A null stored form leaves this empty, so loading such an asset clears any types it had.
    std::map<std::string, std::string, std::less<>> newTypes;
    if (!serializedTypes.is_null()) {
        if (!serializedTypes.is_object()) {
            throw std::runtime_error("\"types\": expected an object of column name to type name, got " +
                                     Shown(serializedTypes));
        }
        for (const auto& [column, type] : serializedTypes.items()) {
            if (!type.is_string()) {
                throw std::runtime_error("\"types\", column " + Quote(column) + ": expected a type name text, got " +
                                         Shown(type));
            }
            newTypes.emplace(column, type.get<std::string>());
        }
    }
    types = std::move(newTypes);
}

void ContentData::ImportCells(ContentRow& row, const std::vector<std::string>& columnNames,
                              const std::vector<std::string>& rowData) const {
    // The loop below indexes both lists up to types.size(), so neither may be shorter. Extra
    // entries are ignored: with three types, five names and four cells, the first three are
    // imported. The names must therefore come in the same order as in AddTypes.
    if (columnNames.size() < types.size() || rowData.size() < types.size()) {
        throw std::runtime_error(row.Where() + ": a row needs " + std::to_string(types.size()) +
                                 " cells and column names, got " + std::to_string(rowData.size()) + " cells and " +
                                 std::to_string(columnNames.size()) + " names");
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        try {
            // Cells are set one by one, so a failure leaves row half filled; callers pass a local
            // row and keep it only on success.
            row.Set(columnNames[i], ParseCell(TypeOf(columnNames[i]), rowData[i]));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(row.Where() + ", column " + Quote(columnNames[i]) + ": " + error.what());
        }
    }
}

// The stored object decides which columns the row gets; a typed column with no stored cell is not
// reported here. The where text stays with the row, while context serves only this call's
// messages.
ContentRow ContentData::ReadRow(const nlohmann::json& stored, std::string where, std::string_view context) const {
    if (!stored.is_object()) {
        throw std::runtime_error((context.empty() ? std::string() : std::string(context) + ": ") +
                                 "expected an object of column name to cell, got " + Shown(stored));
    }
    const std::string prefix = context.empty() ? std::string() : std::string(context) + ", ";
    ContentRow row(std::move(where));
    for (const auto& [column, cell] : stored.items()) {
        try {
            row.Set(column, ReadCell(TypeOf(column), cell));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(prefix + "column " + Quote(column) + ": " + error.what());
        }
    }
    return row;
}

nlohmann::json ContentData::WriteRow(const ContentRow& row) {
    auto stored = nlohmann::json::object();
    for (const auto& [column, cell] : row) {
        if (cell.IsNumber()) {
            stored[column] = cell.ToDouble();
        } else if (cell.IsBool()) {
            stored[column] = cell.ToBool();
        } else if (cell.IsText()) {
            stored[column] = cell.ToText();
        } else {
            // A JSON string is kept as its JSON text: stored strings of a JSON column are
            // parsed when read back.
            const auto& json = cell.Json();
            // For example, the JSON string hi is stored with its own quotes inside the text, so
            // that parsing it gives hi again; stored bare, it would not parse.
            stored[column] = json.is_string() ? nlohmann::json(json.dump()) : json;
        }
    }
    return stored;
}

std::string ContentData::Named(std::string_view kind) const {
    return name.empty() ? "an unnamed " + std::string(kind) : std::string(kind) + " " + Quote(name);
}

// The returned view points into types, so it must not be kept across a change of the map.
std::string_view ContentData::TypeOf(std::string_view column) const {
    const auto found = types.find(column);
    return found == types.end() ? std::string_view() : std::string_view(found->second);
}

ContentValue ContentData::ReadCell(std::string_view type, const nlohmann::json& cell) {
    // Any stored string takes the import path, so "5" in quotes in a Number column still reads as
    // the number 5.
    if (cell.is_string()) {
        return ParseCell(type, cell.get_ref<const std::string&>());
    }
    if (type == "JSON") {
        return ContentValue::FromJson(cell);
    }
    if (type == "Number") {
        if (!cell.is_number()) {
            throw std::runtime_error("expected a number, got " + Shown(cell));
        }
        return ContentValue::FromNumber(cell.get<double>());
    }
    if (type == "Boolean") {
        if (!cell.is_boolean()) {
            throw std::runtime_error("expected true or false, got " + Shown(cell));
        }
        return ContentValue::FromBool(cell.get<bool>());
    }
    // A text column: numbers and truth values written without quotes are kept as their text.
    if (cell.is_number_integer()) {
        // The digits are copied directly and not passed through a double, which would turn
        // 9007199254740993 into 9007199254740992.
        return ContentValue::FromText(cell.dump());
    }
    if (cell.is_number()) {
        return ContentValue::FromText(ContentValue::FormatNumber(cell.get<double>()));
    }
    if (cell.is_boolean()) {
        return ContentValue::FromText(cell.get<bool>() ? "true" : "false");
    }
    // Null, lists and objects end here, as they have no plain text form for a text column.
    throw std::runtime_error("expected a text, got " + Shown(cell));
}
