#include "scenes/GameScenes.h"

#include "platform/core/World.h"

void GameScenes::Register(platform::World& world, const ContentLibrary&) {
    world.RegisterScene(First, {[](platform::Scene&) { platform::World::Get().CreateGameObject("ManagerScripts"); }});
}
