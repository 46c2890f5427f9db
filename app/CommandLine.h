#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scenes/LaunchSettings.h"

// What the player or a test asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::optional<std::int64_t> frames;   // stop after this many frames
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::string script;       // scripted input
    std::string screenshot;   // the last frame, as PNG
    LaunchSettings launch;
    bool checkTimeServer = false;   // ask the time server once and say whether it answered
    bool help = false;

    // Fails with a message naming the bad argument.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
