#pragma once

class ManagerIncome;
class ManagerUI;
namespace platform {
class Transform;
}

// The HUD's tooltips: the top bar's counters, its stock bars and the production boost beside it each
// show theirs on a tap, over one shared backlight.
namespace MainGameTooltips {

// Gives the backlight, which the scene places over the rest of the HUD.
platform::Transform& Build(ManagerUI& ui, ManagerIncome& income, platform::Transform& hud);

}  // namespace MainGameTooltips
