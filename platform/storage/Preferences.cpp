/*
 * Serves typed settings from a JSON object in memory that mirrors a file. The first access loads
 * the file through Store, and the getters look entries up by key and kind. Setters go through Put,
 * which skips unchanged values and otherwise saves the whole object. Read and write failures are
 * logged instead of thrown, so callers carry on with defaults or with the values in memory.
 */
#include "platform/storage/Preferences.h"

#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {

namespace {
// The file holds {"key": {"int": 1}} style entries, so the kind survives a round trip.
std::optional<nlohmann::json>& Loaded() {
    // No value means "not loaded yet", which differs from a loaded but empty object.
    static std::optional<nlohmann::json> store;
    return store;
}

// A write that failed leaves the file behind the store: the next change writes even an unchanged value.
bool unsaved = false;

std::string PathOfFile() { return DataFolder::Root() + "/preferences.json"; }

bool ValidEntry(const nlohmann::json& e) {
    // Exactly one kind per entry, so {"int": 1, "float": 2} is rejected.
    if (!e.is_object() || e.size() != 1) return false;
    if (e.contains("int")) return e["int"].is_number_integer();
    if (e.contains("float")) return e["float"].is_number();
    if (e.contains("string")) return e["string"].is_string();
    return false;
}

// Gives nullptr for a missing key and for another kind alike. The pointer leads into the store, so
// use it before the store changes.
const nlohmann::json* Entry(const nlohmann::json& store, const std::string& key, const char* kind) {
    auto it = store.find(key);
    if (it == store.end() || !it->contains(kind)) return nullptr;
    return &(*it)[kind];
}
} // namespace

nlohmann::json& Preferences::Store() {
    auto& store = Loaded();
    if (store) return *store;
    // Set before reading, so a failed load leaves a usable empty object and later accesses do not
    // try the file again.
    store = nlohmann::json::object();
    try {
        // A file above 1 MiB makes Read throw and is handled like an unreadable one.
        if (auto text = Files::Read(PathOfFile(), 1u << 20)) {
            auto parsed = nlohmann::json::parse(*text);
            if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
            // Entries that are not one of the three kinds are dropped, the rest is kept.
            for (auto& [key, value] : parsed.items())
                if (ValidEntry(value)) (*store)[key] = value;
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Preferences could not be read, defaults are used: ") + e.what());
    }
    return *store;
}

void Preferences::Save() {
    try {
        Files::WriteAtomic(PathOfFile(), Store().dump(2));
        unsaved = false;
    } catch (const std::exception& e) {
        // The new value stays in memory; this flag makes Put try again even when a later call sets
        // the same value.
        unsaved = true;
        Log::Error(std::string("Preferences could not be saved: ") + e.what());
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json* v = Entry(Store(), key, "int");
    if (!v) return defaultValue;
    const auto i = v->get<std::int64_t>();
    // The file can hold wider integers than int: 3000000000 gives the default instead of a wrapped
    // number.
    return i >= INT32_MIN && i <= INT32_MAX ? static_cast<int>(i) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* v = Entry(Store(), key, "float");
    if (!v) return defaultValue;
    const double d = v->get<double>();
    return std::isfinite(d) ? static_cast<float>(d) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* v = Entry(Store(), key, "string");
    return v ? v->get<std::string>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) { Put(key, {{"int", value}}); }

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; they would be written as null, and ValidEntry would drop the
    // entry at the next load.
    Put(key, {{"float", std::isfinite(value) ? value : 0.0f}});
}

void Preferences::SetString(const std::string& key, const std::string& value) { Put(key, {{"string", value}}); }

void Preferences::Put(const std::string& key, nlohmann::json entry) {
    // A new key starts as null, which equals no entry, so its first value always gets past the
    // comparison below.
    nlohmann::json& slot = Store()[key];
    // The file already says so: two syncs for nothing (a save records the same "timeSave" each time).
    if (slot == entry && !unsaved) return;
    slot = std::move(entry);
    Save();
}

bool Preferences::HasKey(const std::string& key) { return Store().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the file untouched.
    if (Store().erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    Store() = nlohmann::json::object();
    Save();
}

void Preferences::Reload() { Loaded().reset(); }

} // namespace platform
