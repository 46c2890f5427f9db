#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerCamera;

// Beside the save on the managers' object: a game continued from a save opens on the player's
// shelter, its top floors at the height of a new game's first view, not on the street where a new
// game's queue waits.
class ContinuedGameView : public platform::Component {
public:
    platform::Ref<ManagerCamera> camera;

    void OnMessage(std::string_view message) override;
    void OnFrame() override;

private:
    bool loaded = false;
    int frames = 0;
};
