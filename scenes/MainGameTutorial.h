#pragma once

class ContentLibrary;
namespace platform {
class Transform;
}  // namespace platform

// The tutorial: its driver with its tables, and its dialog, info card, tip bubble and arrow
// over everything else of the HUD.
namespace MainGameTutorial {
void Build(const ContentLibrary& content, platform::Transform& hud, bool enabled);
}  // namespace MainGameTutorial
