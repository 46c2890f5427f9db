#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Small key-value preferences (int, float, text) kept in one JSON file in the data
// folder. A key holds one kind: reading it as another kind gives the default.
// Every change is written at once, atomically; setting the value a key holds writes nothing.
class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Forgets what was read, so the next access reads the file again (a changed data folder, tests).
    static void Reload();

private:
    static nlohmann::json& Store();
    static void Put(const std::string& key, nlohmann::json entry);
    static void Save();
};

} // namespace platform
