#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ContentRow.h"
#include "framework/content/ContentValue.h"

// A content asset: tuning values imported from a spreadsheet. Cells are typed by the type name
// of their column: "Number" (double), "Boolean" (bool), "JSON" (parsed JSON), anything else text.
class ContentData {
public:
    // The asset's name (its file name without ".json"), used in error messages.
    std::string name;
    // Column name → cell type name.
    std::map<std::string, std::string, std::less<>> types;
    // The stored form of types.
    nlohmann::json serializedTypes;

    ContentData() = default;
    ContentData(const ContentData&) = default;
    ContentData& operator=(const ContentData&) = default;
    ContentData(ContentData&&) = default;
    ContentData& operator=(ContentData&&) = default;
    virtual ~ContentData() = default;

    // Import: the type row of the sheet gives column name i → type name i.
    void AddTypes(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData);
    // Import: one sheet cell as the value its column type asks for; a text that does not
    // fit the type fails.
    static ContentValue ParseCell(std::string_view type, const std::string& cellValue);

    virtual void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) = 0;
    // Before the asset is written: the stored form from the typed values.
    virtual void OnBeforeSerialize();
    // After the asset is read: the typed values from the stored form. A stored form that does
    // not fit fails naming the row and column.
    virtual void OnAfterDeserialize();

protected:
    // The cells of one imported sheet row into row, each column parsed by its type.
    void ImportCells(ContentRow& row, const std::vector<std::string>& columnNames,
                     const std::vector<std::string>& rowData) const;
    // One stored row read back; context prefixes error messages ("row 3").
    ContentRow ReadRow(const nlohmann::json& stored, std::string where, std::string_view context) const;
    static nlohmann::json WriteRow(const ContentRow& row);
    // How messages name this asset, for example: content table "shop".
    virtual std::string Describe() const = 0;
    std::string Named(std::string_view kind) const;

private:
    std::string_view TypeOf(std::string_view column) const;
    static ContentValue ReadCell(std::string_view type, const nlohmann::json& cell);
};
