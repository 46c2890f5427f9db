/*
 * Finds a program on PATH and runs it to completion, gathering both its output streams and its
 * exit code. RunProgram gives the child one Pipe per stream, then reads the two through poll until
 * both have ended, and only then waits for the process. Reading before waiting matters: a child
 * that fills a pipe blocks, and would not exit while nobody reads.
 */
#include "tests/interop/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace interoptest {

namespace {

class Pipe {
public:
    Pipe() {
        if (pipe(ends) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    int Read() const { return ends[0]; }
    int Write() const { return ends[1]; }
    void CloseRead() { Close(ends[0]); }
    void CloseWrite() { Close(ends[1]); }

private:
    // Marks the end as closed, so an explicit CloseWrite followed by the destructor does not close
    // a descriptor number that may have been reused.
    static void Close(int& end) {
        if (end >= 0) close(end);
        end = -1;
    }
    int ends[2] = {-1, -1};
};

}  // namespace

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= directories.size()) {
        std::size_t end = directories.find(':', start);
        if (end == std::string::npos) end = directories.size();
        std::string candidate = directories.substr(start, end - start) + "/" + name;
        // For "/a::/b" the pieces are "/a", an empty one with end == start, and "/b"; the empty
        // one is passed over, not taken as the current folder.
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return "";
}

ProcessResult RunProgram(const std::vector<std::string>& argv) {
    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Write(), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out.Read());
    posix_spawn_file_actions_addclose(&actions, err.Read());
    std::vector<char*> arguments;
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child;
    int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    // The parent must drop its write ends, or read would not report the end of a stream even after
    // the child exits.
    out.CloseWrite();
    err.CloseWrite();

    ProcessResult result;
    pollfd sources[2] = {{out.Read(), POLLIN, 0}, {err.Read(), POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    int open = 2;
    while (open > 0) {
        if (poll(sources, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (sources[i].fd < 0 || !(sources[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            ssize_t count = read(sources[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(count));
            } else {
                // poll ignores negative descriptors, so the finished stream stays in the array
                // while the other goes on.
                sources[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace interoptest
