/*
 * Settles the data root on first use, creates that folder and keeps the answer until an override
 * clears it.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>

#include "platform/storage/Files.h"

namespace platform {

namespace {
std::string& Override() {
    static std::string o;
    return o;
}
std::string& Cached() {
    static std::string c;
    return c;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data and nothing ranking
// above it, the result is /data/shelter.
std::string Resolve() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("SHELTER_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/shelter";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shelter";
    return "./shelter-data";
}
} // namespace

const std::string& DataFolder::Root() {
    if (Cached().empty()) {
        Cached() = Resolve();
        Files::CreateDirectories(Cached());
    }
    return Cached();
}

std::string DataFolder::PersistentDataPath() { return Root() + "/persistent"; }

void DataFolder::SetOverride(const std::string& root) {
    Override() = root;
    // Makes the next Root call resolve again and create the new folder.
    Cached().clear();
}

} // namespace platform
