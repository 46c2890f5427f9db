#pragma once

namespace platform {
class World;
}

// The scenes of the game, built in code as an editor would have authored them.
struct GameScenes {
    static constexpr const char* First = "Menu";
    static void Register(platform::World& world);
};
