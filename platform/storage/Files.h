#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// File operations of the data folder. Every write is atomic: the bytes go to a
// temporary file beside the target, are flushed to disk and renamed over it, so a
// crash leaves either the old file or the new one, never a torn one.
class Files {
public:
    // True only for a regular file.
    static bool Exists(const std::string& path);
    // What stands at the path when it is there but is no regular file ("a directory", ...);
    // empty when nothing or a file is there.
    static std::string NotAFile(const std::string& path);
    // The whole file, or nullopt when it does not exist; fails when it cannot be read
    // or is larger than maxBytes.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = 256u << 20);
    static void WriteAtomic(const std::string& path, std::string_view bytes);
    // Returns false when there was no such file.
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    static void CreateDirectories(const std::string& path);
};

} // namespace platform
