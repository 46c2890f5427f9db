/*
 * Loads the .json files of a folder into assets keyed by file name without extension, then answers
 * lookups by that name. The constructor does all the loading: each text is read, parsed, made a
 * table or a row by the shape of its "data", and finished by the asset's own OnAfterDeserialize.
 * The helpers throw messages without a path, and LoadFile puts the path in front. After
 * construction the map is only read, so returned references and pointers last as long as the
 * library.
 */
#include "framework/content/ContentLibrary.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/storage/Files.h"

namespace {

// Tables are a few kilobytes; anything this large is not a table and is not read into memory.
constexpr std::uintmax_t largestFile = 16 * 1024 * 1024;

std::string ReadText(const std::filesystem::path& file) {
    auto text = platform::Files::Read(file.string(), largestFile);
    if (!text) throw std::runtime_error("the file does not exist");
    return std::move(*text);
}

std::unique_ptr<ContentData> Deserialize(const std::string& text, std::string name) {
    nlohmann::json stored;
    try {
        stored = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte) + " (" + error.what() + ")");
    }
    if (!stored.is_object() || !stored.contains("types") || !stored.contains("data")) {
        throw std::runtime_error("expected an object with \"types\" and \"data\"");
    }
    // A reference into stored, so the moves below empty only this member; "types" is still whole
    // when it is moved afterwards.
    auto& storedData = stored["data"];
    std::unique_ptr<ContentData> asset;
    if (storedData.is_array()) {
        auto table = std::make_unique<ContentDataTable>();
        table->_serializedData = std::move(storedData);
        asset = std::move(table);
    } else if (storedData.is_object()) {
        auto row = std::make_unique<ContentDataRow>();
        row->_serializedData = std::move(storedData);
        asset = std::move(row);
    } else {
        throw std::runtime_error("\"data\": expected an array of rows or one row object");
    }
    asset->name = std::move(name);
    asset->serializedTypes = std::move(stored["types"]);
    // Runs last, because the stored data, the column types and the name must all be in place
    // before the asset is rebuilt from them.
    asset->OnAfterDeserialize();
    return asset;
}

}  // namespace

ContentLibrary::ContentLibrary(const std::filesystem::path& folder) : folder(folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("Content folder \"" + folder.string() + "\" does not exist");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is exact, so "shop.JSON" is passed over, and subfolders are not entered.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // A fixed order, so that the same bad folder always reports the same file first.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // "shop.json" gets the key "shop". An exception here leaves the constructor, so no partly
        // loaded library can exist.
        assets.emplace(file.stem().string(), LoadFile(file));
    }
}

std::unique_ptr<ContentData> ContentLibrary::LoadFile(const std::filesystem::path& file) {
    try {
        return Deserialize(ReadText(file), file.stem().string());
    } catch (const std::exception& error) {
        throw std::runtime_error("Content file \"" + file.string() + "\": " + error.what());
    }
}

const ContentDataTable& ContentLibrary::Table(std::string_view name) const {
    if (const auto* table = FindTable(name)) {
        return *table;
    }
    // Only the failure path looks a second time, to tell a name of the wrong kind from a name that
    // is absent.
    if (FindRow(name) != nullptr) {
        throw std::runtime_error("Content \"" + std::string(name) + "\" in \"" + folder.string() +
                                 "\" is a single row, not a table");
    }
    throw std::runtime_error("No content table \"" + std::string(name) + "\" in \"" + folder.string() + "\"");
}

const ContentDataTable* ContentLibrary::FindTable(std::string_view name) const {
    const auto found = assets.find(name);
    // The cast gives nullptr for a single row asset, so an absent name and one of the other kind
    // look the same to the caller.
    return found == assets.end() ? nullptr : dynamic_cast<const ContentDataTable*>(found->second.get());
}

const ContentDataRow& ContentLibrary::Row(std::string_view name) const {
    if (const auto* row = FindRow(name)) {
        return *row;
    }
    // The mirror of the check in Table: the name exists but belongs to a table.
    if (FindTable(name) != nullptr) {
        throw std::runtime_error("Content \"" + std::string(name) + "\" in \"" + folder.string() +
                                 "\" is a table, not a single row");
    }
    throw std::runtime_error("No content row \"" + std::string(name) + "\" in \"" + folder.string() + "\"");
}

const ContentDataRow* ContentLibrary::FindRow(std::string_view name) const {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : dynamic_cast<const ContentDataRow*>(found->second.get());
}
