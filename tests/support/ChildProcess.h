#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A program the test starts with a fixed argument list (no shell): its standard
// output comes back through a pipe, and its standard input is a pipe the test holds,
// so that a well-behaved child can stop when the test goes away. Stopped and reaped
// when destroyed, and sent SIGTERM by the system if the test process dies first.
class ChildProcess {
public:
    // argv[0] is looked up on PATH. Throws when the program cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of its output, without the line break; throws when none comes in time.
    std::string ReadLine(int timeoutMs);
    // One line to its standard input; throws when the child no longer reads it.
    void WriteLine(const std::string& line);
    // Waits for the child to end by itself; its exit status, or -1 when a signal ended it.
    int Wait();
    // The same, or nullopt when it is still running after timeoutMs (it is left running).
    std::optional<int> Wait(int timeoutMs);

    // Runs a program to its end; its exit status.
    static int Run(const std::vector<std::string>& argv);

private:
    pid_t pid = -1;
    int output = -1;
    int input = -1;
    std::string buffered;
};

} // namespace testsupport
