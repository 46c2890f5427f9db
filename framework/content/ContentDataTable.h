#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ContentData.h"

// A whole sheet: one row per sheet row, in sheet order.
class ContentDataTable : public ContentData {
public:
    std::vector<ContentRow> data;
    // The stored form of data: a JSON array of row objects; null when new.
    nlohmann::json _serializedData;

    // The first row whose "id" cell, as text, equals id exactly; nullptr when none does.
    // A row without an "id" cell fails with ContentMissingKeyError when the walk reaches it.
    const ContentRow* GetRow(std::string_view id) const;
    // The "value" of the settings row id; fails naming the table and the row when there is none.
    const ContentValue& SettingValue(std::string_view id) const;

    // Fails with a message naming the table, the row (from 0) and the column.
    [[noreturn]] void FailCell(std::size_t row, std::string_view column, const std::string& what) const;

    void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

protected:
    std::string Describe() const override;

private:
    std::string RowWhere(std::size_t index) const;
};
