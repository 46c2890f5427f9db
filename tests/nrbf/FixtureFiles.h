/*
 * Locates fixture files under the source directory and loads them whole, as raw bytes or parsed
 * JSON, throwing when one cannot be opened.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace nrbftest {

inline std::string FixturePath(const std::string& file) {
    return std::string(SHELTER_SOURCE_DIR) + "/tests/data/nrbf/" + file;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    // Stream buffer iterators skip no whitespace, so bytes such as 0x20 and 0x0A are kept.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path);
    return nlohmann::json::parse(file);
}

}  // namespace nrbftest
