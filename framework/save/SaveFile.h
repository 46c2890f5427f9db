#pragma once

#include <optional>
#include <string>

#include "framework/save/SaveRecords.h"

// The save file: where it lies, reading it and writing it. A write replaces the whole file
// atomically, so a crash in the middle of a save leaves the old save as it was.
struct SaveFile {
    static constexpr const char* SAVE_NAME = "Main_Data.data";

    // The persistent data path with SAVE_NAME appended directly, so the file sits beside that
    // folder, inside the game's data folder.
    static std::string Path();

    enum class Status { Missing, Loaded, Unreadable, NotASave };
    struct Result {
        Status status = Status::Missing;
        std::optional<DataAll> data;  // when Loaded
        std::string movedTo;          // where a file that could not be used now lies
    };

    // Reads the save; never creates a file. A file that cannot be read as a save, or whose root
    // is not the game's root record, is renamed to "<path>.unreadable-<time>" or
    // "<path>.not-a-save-<time>" beside it and logged, so that a new game does not overwrite it.
    static Result Load(const std::string& path);
    // The bytes of the records as the file holds them.
    static std::string Bytes(const DataAll& all);
    // Fails when the file cannot be written; the old file then stays.
    static void Write(const std::string& path, const DataAll& all);
    // Clears the path for a new game: deletes the save file, or moves aside whatever else stands
    // there; logs what it did and fails when neither can be done.
    static void ClearForNewGame(const std::string& path);
    // Removes the temporary files that writes of this save left when the game was killed mid-write;
    // one whose writer still runs is kept. Returns how many went.
    static int RemoveStaleTemporaries(const std::string& path);
    // Renames the file to "<path>.<reason>-<time>" beside it, byte for byte; the new path, or
    // empty when it could not be moved (logged).
    static std::string MoveAside(const std::string& path, const std::string& reason);
};
