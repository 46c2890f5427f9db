#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/content/ContentData.h"
#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"

// Every content asset of one folder, loaded and checked at start-up: <name>.json holds
// {"types": {column: type name}, "data": [row, ...]} for a table, or "data": {row} for a
// single row asset.
class ContentLibrary {
public:
    // Fails on the first file that does not load, naming it.
    explicit ContentLibrary(const std::filesystem::path& folder);

    // One asset file; fails naming the file and, for bad cells, the row and column.
    static std::unique_ptr<ContentData> LoadFile(const std::filesystem::path& file);

    // Table and Row fail when the folder has no such asset; the Find forms give nullptr.
    const ContentDataTable& Table(std::string_view name) const;
    const ContentDataTable* FindTable(std::string_view name) const;
    const ContentDataRow& Row(std::string_view name) const;
    const ContentDataRow* FindRow(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<ContentData>, std::less<>> assets;
};
