#pragma once

class ContentLibrary;
namespace platform {
class Transform;
}
class Static_Panels;
class ThisPanel_MaterialBuy;
class ThisPanel_MaterialUse;
class ThisPanel_Resurect;

// The HUD's small modal popups: buying and using water and pills, reviving the dead and keeping
// a quitter.
namespace MainGamePopups {

// The popups the scene's start-up reads its settings into.
struct Popups {
    ThisPanel_MaterialBuy* buy = nullptr;
    ThisPanel_MaterialUse* use = nullptr;
    ThisPanel_Resurect* revive = nullptr;
};

// The buy, use, revive and keep popups; the keep and revive ones are published in the panels.
Popups Build(const ContentLibrary& content, platform::Transform& hud, Static_Panels& panels);

}  // namespace MainGamePopups
