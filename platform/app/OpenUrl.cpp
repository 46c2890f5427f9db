#include "platform/app/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

bool OpenUrl(const std::string& url) {
    // Only web pages: an address from a table must not open files or run handlers.
    if (url.rfind("https://", 0) != 0 || url.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Error("Not opening '" + url + "': only https addresses are opened.");
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Error("Cannot open '" + url + "' in a browser: " + std::strerror(err));
        return false;
    }
    // xdg-open hands the page to the browser and ends; reap it so no zombie stays.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
