#pragma once

#include <string>

// Where the save lies: the persistent data path with "Main_Data.data" appended
// directly, so the file sits beside that folder, inside the game's data folder.
struct SaveFile {
    static std::string Path();
};
