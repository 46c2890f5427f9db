#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "scenes/UiKit.h"

class ContentLibrary;
class ThisPanelShopDropSlot;
namespace platform {
class Transform;
}

// The display of a resource gained: a plate with the resource's icon and its counter, and the layer
// its "+n" and flying icons move on. Every panel that grants resources places its own.
namespace MainGameDropSlot {

inline constexpr const char* labelTemplate = "DropSlot/FloatingText";
inline constexpr const char* iconTemplate = "DropSlot/FloatingIcon";
inline constexpr const char* hudDisplay = "HudDropSlot";

// A display at the anchored position in parent, hidden until a drop.
ThisPanelShopDropSlot& Build(const ContentLibrary& content, platform::Transform& parent, UiKit::Anchor anchor,
                             platform::Vector2 position);
// The HUD's own, under the top bar.
ThisPanelShopDropSlot& BuildHud(const ContentLibrary& content, platform::Transform& hud);
// The script command "drop RESOURCE AMOUNT": the amount credited and shown rising from the middle of the screen.
void RunCommand(const std::vector<std::string>& words);

}  // namespace MainGameDropSlot
