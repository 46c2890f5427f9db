#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/storage/DataFolder.h"

namespace bench {

// A data folder of the run's own, made empty and removed at the end: two runs at once never meet,
// and the player's own folder is never written.
class BenchDataFolder {
public:
    BenchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shelter-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        path = pattern;
        platform::DataFolder::SetOverride(path.string());
    }
    ~BenchDataFolder() {
        platform::DataFolder::SetOverride("");
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    std::filesystem::path path;
};

}  // namespace bench
