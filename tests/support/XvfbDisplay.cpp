/*
 * Runs a private X server for tests and points DISPLAY at it for as long as the object lives. The
 * constructor finds Xvfb on the path, starts it, and waits on a pipe for the display number the
 * server picks. The destructor puts the old DISPLAY back and stops the server. The environment
 * belongs to the whole process, so nested displays must be destroyed in reverse order.
 */
#include "tests/support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

constexpr int StartTimeoutMs = 15000;

// Polls every 10 ms, since waitpid has no timeout of its own. ECHILD means there is no such child
// left to wait for, so it counts as gone.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

std::optional<std::string> XvfbDisplay::FindProgram() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) continue;
        std::string candidate = dir + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Returns null when Xvfb is not installed, leaving the environment untouched, so that a caller can
// skip its test.
std::unique_ptr<XvfbDisplay> XvfbDisplay::ForSdl() {
    if (!FindProgram()) return nullptr;
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    return std::make_unique<XvfbDisplay>();
}

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    auto program = FindProgram();
    if (!program) throw std::runtime_error("Xvfb is not installed");

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    // Xvfb writes the display number it chose to this descriptor once it accepts connections.
    std::string displayFd = std::to_string(fds[1]);
    std::vector<std::string> args = {*program, "-displayfd", displayFd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the exec. Both
    // are built before the fork because allocating memory in the child is not async-signal-safe.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();

    pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);   // no stray servers when a test run dies
        if (::getppid() != parent) ::_exit(126);
        ::fcntl(fds[1], F_SETFD, 0);
        // Keeps the server's own messages out of the test output; the display number has its
        // separate descriptor, whose close-on-exec flag was cleared just above.
        int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);

    // The number may arrive in pieces, such as "9" and then "9\n", so the newline marks its end.
    // With the parent's write end closed, a server that exits early shows as end of file instead
    // of using up the whole timeout.
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (number.empty() || number.back() != '\n') {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[16];
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;   // the server exited before it was ready
        number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        // The destructor does not run for a constructor that throws, so the server has to be
        // stopped here.
        Stop();
        throw std::runtime_error("Xvfb did not start within " + std::to_string(StartTimeoutMs / 1000) + " s");
    }
    number.pop_back();
    name = ":" + number;

    // An unset DISPLAY leaves previousDisplay empty, and the destructor then unsets the variable
    // instead of restoring it as an empty string.
    if (const char* old = std::getenv("DISPLAY")) previousDisplay = old;
    ::setenv("DISPLAY", name.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (previousDisplay)
        ::setenv("DISPLAY", previousDisplay->c_str(), 1);
    else
        ::unsetenv("DISPLAY");
    Stop();
}

// Asks with SIGTERM first and allows 5 seconds, then uses SIGKILL, which cannot be ignored, so the
// last wait does end.
void XvfbDisplay::Stop() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!WaitForExit(pid, std::chrono::seconds(5))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // Makes a further call return at once instead of signalling a number that may since belong to
    // another process.
    pid = -1;
}

} // namespace testsupport
