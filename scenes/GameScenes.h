#pragma once

class ContentLibrary;
namespace platform {
class World;
}

// The scenes of the game, built in code as an editor would have authored them.
struct GameScenes {
    static constexpr const char* First = "Menu";
    // The content must outlive the world: scenes hand its tables to the managers they build.
    static void Register(platform::World& world, const ContentLibrary& content);
};
