#pragma once

#include <string>

namespace platform {

// Opens an https address in the system's browser (xdg-open, started without a shell).
// Returns false, and logs why, when the address is not https or no browser could start.
bool OpenUrl(const std::string& url);

} // namespace platform
