/*
 * Starts a program with fork and exec, joined to the test by two pipes, and talks to it line by
 * line. The constructor leaves the parent holding the read end of the child's output and the write
 * end of its input. ReadLine and WriteLine work on those descriptors, and the Wait calls reap the
 * child. The pid field is shared by all of this: it is positive while the child is still to be
 * reaped and -1 afterwards, which tells the destructor whether to stop it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {
void ClosePipe(int fds[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) throw std::invalid_argument("No program to start.");
    // Everything the child needs is made before fork: it may only call async-signal-safe functions.
    std::vector<char*> args;
    // The pointers refer to the caller's strings, which outlive the exec; execvp takes char*
    // const[], hence the const_cast, and needs the null at the end.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // Index 0 is the read end and 1 the write end: the child gets out[1] and in[0], the parent
    // keeps out[0] and in[1].
    int out[2];
    int in[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    if (::pipe2(in, O_CLOEXEC) != 0) {
        ClosePipe(out);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    // Taken before the fork so that the child can tell whether it has already been handed to
    // another parent.
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) {
        ClosePipe(out);
        ClosePipe(in);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // No stray servers when the test dies; a parent gone before this call counts too.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(126);
        // dup2 clears close-on-exec on the copies; every other descriptor closes at exec.
        if (::dup2(in[0], STDIN_FILENO) < 0 || ::dup2(out[1], STDOUT_FILENO) < 0) ::_exit(126);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    // The child's ends are closed in the parent by now; if it still held out[1], read would never
    // report the end of the output.
    output = out[0];
    input = in[1];
}

// Closing the input first lets a child that reads to end of file finish by itself. The wait after
// SIGTERM blocks until the child is gone, so no zombie is left.
ChildProcess::~ChildProcess() {
    if (input >= 0) ::close(input);
    if (output >= 0) ::close(output);
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// Looks in the buffer before reading, as one read may bring several lines: after "a\nb" it returns
// "a" and keeps "b" for the next call.
std::string ChildProcess::ReadLine(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (const auto end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{output, POLLIN, 0};
        // The time left is worked out anew on each pass, so partial lines do not extend the limit.
        // A negative value must not reach poll, which would then wait without end.
        const int ready = left > 0 ? ::poll(&p, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) throw std::runtime_error("The child process printed no line in time.");
        char chunk[256];
        const ssize_t n = ::read(output, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("The child process ended its output before a line.");
        buffered.append(chunk, static_cast<std::size_t>(n));
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    // A child that has gone must show as an error here, not end the test with SIGPIPE.
    static const bool ignoreBrokenPipes = (::signal(SIGPIPE, SIG_IGN), true);
    (void)ignoreBrokenPipes;
    const std::string bytes = line + "\n";
    // A pipe may take just part of the bytes, so the loop goes on from the first one not yet
    // written.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(input, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw std::runtime_error(std::string("The child process does not read its input: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

int ChildProcess::Wait() {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    // The system may reuse the number of a reaped process, so it is forgotten here and the
    // destructor sends no signal to it.
    pid = -1;
    return ExitStatus(status);
}

std::optional<int> ChildProcess::Wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        // With WNOHANG the result is 0 while the child is still running. The check comes before
        // the deadline test, so a timeout of 0 still asks once.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done < 0 && errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        if (done == pid) {
            pid = -1;
            return ExitStatus(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ChildProcess::Run(const std::vector<std::string>& argv) { return ChildProcess(argv).Wait(); }

} // namespace testsupport
