/*
 * Keeps one row of typed cells and converts it to and from a single JSON object, after the base
 * class has handled the types.
 */
#include "framework/content/ContentDataRow.h"

void ContentDataRow::AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) {
    ContentRow row(Describe());
    // Starting from the old cells lets an import add or overwrite columns without losing others.
    for (const auto& [column, cell] : data) {
        row.Set(column, cell);
    }
    ImportCells(row, columnNames, rowData);
    data = std::move(row);
}

void ContentDataRow::OnBeforeSerialize() {
    ContentData::OnBeforeSerialize();
    _serializedData = WriteRow(data);
}

void ContentDataRow::OnAfterDeserialize() {
    ContentData::OnAfterDeserialize();
    data = _serializedData.is_null() ? ContentRow(Describe()) : ReadRow(_serializedData, Describe(), "");
}

std::string ContentDataRow::Describe() const { return Named("content row"); }
