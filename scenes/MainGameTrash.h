#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// The trash-can chain on the HUD (small, medium and large can, then the can that waits for
// midnight) and the search popup with its board, backpack and time-out panel.
namespace MainGameTrash {
// The cans go in at the HUD's child index `buttonsEnd`, beside its other buttons and under the panels
// built since. Returns the popup's holder, which goes over the HUD's buttons.
platform::Transform& Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, platform::Transform& hud,
                           int buttonsEnd);
}
