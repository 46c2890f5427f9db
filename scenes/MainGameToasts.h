#pragma once

#include <string>
#include <vector>

class ContentLibrary;
namespace platform {
class Transform;
}

// The toasts: the manager with its tables, the panel they slide into under the top bar, the toast
// template and the toasts' icons.
namespace MainGameToasts {

inline constexpr const char* toastTemplate = "HUD/Toast";

// The problems of the toast table and of the phone notification texts, one line each, checked at
// start-up before any scene.
std::vector<std::string> ContentProblems(const ContentLibrary& content);

void Build(const ContentLibrary& content, platform::Transform& hud);

}  // namespace MainGameToasts
