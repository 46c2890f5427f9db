#pragma once

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace testsupport {

// A private virtual X display for window tests: Xvfb started on a display
// number it picks itself, DISPLAY pointed at it while it lives, and the server
// stopped (and DISPLAY put back) at the end.
class XvfbDisplay {
public:
    // The Xvfb program on PATH, if installed.
    static std::optional<std::string> FindProgram();
    // A display for SDL windows (its X11 driver chosen), or none when Xvfb is not installed.
    static std::unique_ptr<XvfbDisplay> ForSdl();

    // Fails with std::runtime_error when the server does not come up.
    explicit XvfbDisplay(const std::string& screen = "540x960x24");
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& Name() const { return name; }   // ":N"

private:
    void Stop();

    pid_t pid = -1;
    std::string name;
    std::optional<std::string> previousDisplay;
};

} // namespace testsupport
