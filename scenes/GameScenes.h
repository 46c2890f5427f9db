#pragma once

#include "scenes/LaunchSettings.h"

class ContentLibrary;
namespace platform {
class World;
}

// The scenes of the game, built in code as an editor would have authored them:
// the menu, "LoadGame" and "MainGame".
struct GameScenes {
    static constexpr const char* First = "Menu";
    // The content must outlive the world: scenes hand its tables to the managers they build.
    static void Register(platform::World& world, const ContentLibrary& content, const LaunchSettings& settings);

    static void BuildMenu(const ContentLibrary& content, const LaunchSettings& settings);
    static void BuildLoadGame(const ContentLibrary& content);
    // The main scene, in steps so that a background load shows its progress; the steps
    // hand each other what they built.
    struct MainGameParts;
    static void BuildMainGameManagers(const ContentLibrary& content, MainGameParts& parts);
    static void BuildMainGameWorld(const ContentLibrary& content, MainGameParts& parts);
    static void BuildMainGameShelter(const ContentLibrary& content, MainGameParts& parts);
    static void BuildMainGameInterface(const ContentLibrary& content, MainGameParts& parts);
};
