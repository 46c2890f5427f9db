#pragma once

// Runs a program with a fixed argument vector (no shell) and collects what it
// writes to stdout and stderr.

#include <string>
#include <vector>

namespace interoptest {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout
    std::string errors;  // stderr
};

// The full path of `name` on PATH, or "" when there is none.
std::string FindProgram(const std::string& name);

// Runs argv[0] (a full path) with the arguments; throws std::runtime_error
// when the program cannot be started.
ProcessResult RunProgram(const std::vector<std::string>& argv);

}  // namespace interoptest
