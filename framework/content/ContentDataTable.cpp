/*
 * Keeps a list of rows, finds them by their "id" cell, and converts them to and from a JSON array.
 * The base class handles types first, since reading a row's cells depends on them.
 */
#include "framework/content/ContentDataTable.h"

#include <stdexcept>

// Searches from the front, so the first of two equal ids wins. The pointer goes into data and is
// invalid once rows are added or reloaded.
const ContentRow* ContentDataTable::GetRow(std::string_view id) const {
    for (const auto& row : data) {
        if (row.at("id").TextEquals(id)) {
            return &row;
        }
    }
    return nullptr;
}

const ContentValue& ContentDataTable::SettingValue(std::string_view id) const {
    const ContentRow* row = GetRow(id);
    if (!row) throw std::runtime_error("Content table \"" + name + "\" has no row \"" + std::string(id) + "\".");
    return (*row)["value"];
}

void ContentDataTable::AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    // The row is numbered by its future index, from 0, and joins the table only after all its
    // cells have parsed.
    ContentRow row(RowWhere(data.size()));
    ImportCells(row, columnNames, rowData);
    data.push_back(std::move(row));
}

void ContentDataTable::OnBeforeSerialize() {
    ContentData::OnBeforeSerialize();
    _serializedData = nlohmann::json::array();
    for (const auto& row : data) {
        _serializedData.push_back(WriteRow(row));
    }
}

void ContentDataTable::OnAfterDeserialize() {
    ContentData::OnAfterDeserialize();
    // Collected aside, so one bad row leaves the previous rows in place.
    std::vector<ContentRow> rows;
    if (!_serializedData.is_null()) {
        if (!_serializedData.is_array()) {
            throw std::runtime_error("\"data\": expected an array of rows");
        }
        rows.reserve(_serializedData.size());
        for (std::size_t i = 0; i < _serializedData.size(); ++i) {
            rows.push_back(ReadRow(_serializedData[i], RowWhere(i), "row " + std::to_string(i)));
        }
    }
    data = std::move(rows);
}

std::string ContentDataTable::Describe() const { return Named("content table"); }

std::string ContentDataTable::RowWhere(std::size_t index) const {
    return Describe() + ", row " + std::to_string(index);
}

void ContentDataTable::FailCell(std::size_t row, std::string_view column, const std::string& what) const {
    throw std::runtime_error("Content table \"" + name + "\", row " + std::to_string(row) + ", column \"" +
                             std::string(column) + "\": " + what);
}
