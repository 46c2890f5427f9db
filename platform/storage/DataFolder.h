#pragma once

#include <string>

namespace platform {

// The folder the game owns for its data: --data-dir, else $SHELTER_DATA_DIR, else
// $XDG_DATA_HOME/shelter, else ~/.local/share/shelter.
class DataFolder {
public:
    static const std::string& Root();
    // The engine's "persistent data path": a folder inside Root, without a trailing separator.
    static std::string PersistentDataPath();
    // Chooses the root explicitly (the command line, tests); empty goes back to the default.
    static void SetOverride(const std::string& root);
};

} // namespace platform
