#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <string>

#include "framework/content/ContentDataTable.h"

// Failure messages show the cell's kind and text rather than its bytes.
inline void PrintTo(const ContentValue& value, std::ostream* out) {
    const char* kind = value.IsNumber() ? "number" : value.IsBool() ? "bool" : value.IsJson() ? "JSON" : "text";
    *out << kind << " " << value.ToText();
}

// A table read back from its stored form, the way a loaded asset gets its rows.
inline ContentDataTable StoredTable(const std::string& name, nlohmann::json types, nlohmann::json data) {
    ContentDataTable table;
    table.name = name;
    table.serializedTypes = std::move(types);
    table._serializedData = std::move(data);
    table.OnAfterDeserialize();
    return table;
}

// A folder of its own under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("shelter-content-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Write(const std::string& fileName, const std::string& text) const {
        const auto file = path / fileName;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // The game's tables copied here, the one named file changed by edit.
    void CopyTablesEditing(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
        const std::filesystem::path tables = std::filesystem::path(SHELTER_CONTENT_DIR) / "tables";
        for (const auto& entry : std::filesystem::directory_iterator(tables))
            std::filesystem::copy_file(entry.path(), path / entry.path().filename());
        const std::filesystem::path edited = path / (file + ".json");
        nlohmann::json json = nlohmann::json::parse(std::ifstream(edited));
        edit(json);
        std::ofstream(edited, std::ios::binary | std::ios::trunc) << json.dump(2);
    }

    std::filesystem::path path;
};
