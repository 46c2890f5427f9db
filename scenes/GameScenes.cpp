/*
 * Hands the world its scenes as lists of build steps, kept as lambdas that outlast this call.
 * Content is captured by reference and settings by copy, so the caller's settings may go once
 * Register returns.
 */
#include "scenes/GameScenes.h"

#include "platform/core/World.h"
#include "scenes/MainGameParts.h"

#include <memory>

void GameScenes::Register(platform::World& world, const ContentLibrary& content, const LaunchSettings& settings) {
    world.RegisterScene(First, {[&content, settings](platform::Scene&) { BuildMenu(content, settings); }});
    world.RegisterScene("LoadGame", {[&content](platform::Scene&) { BuildLoadGame(content); }});
    // The main scene's steps share this one object, and their lambdas keep it alive after the
    // call.
    auto parts = std::make_shared<MainGameParts>();
    world.RegisterScene("MainGame", {
                                        [&content, parts, settings](platform::Scene&) {
                                            *parts = {};
                                            // Set after the reset, which would otherwise wipe it.
                                            parts->tutorial = settings.tutorial;
                                            BuildMainGameManagers(content, *parts);
                                        },
                                        [&content, parts](platform::Scene&) { BuildMainGameWorld(content, *parts); },
                                        [&content, parts](platform::Scene&) { BuildMainGameShelter(content, *parts); },
                                        [&content, parts](platform::Scene&) { BuildMainGameInterface(content, *parts); },
                                    });
}
