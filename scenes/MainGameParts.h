#pragma once

#include "platform/core/Ref.h"
#include "scenes/GameScenes.h"

class ManagerCamera;
class ManagerEventsAlcohol;
class ManagerEventsTabaco;
class ManagerLootboxes;
class Static_Managers;

// What the build steps of the main scene hand on to the later steps.
struct GameScenes::MainGameParts {
    platform::Ref<Static_Managers> managers;
    platform::Ref<ManagerCamera> camera;
    platform::Ref<ManagerLootboxes> lootboxes;
    platform::Ref<ManagerEventsAlcohol> alcohol;
    platform::Ref<ManagerEventsTabaco> tabaco;
    bool tutorial = false;  // whether tutorials run
};
