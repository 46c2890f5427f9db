#pragma once

#include "platform/core/Ref.h"
#include "scenes/GameScenes.h"

class ManagerCamera;
class Static_Managers;

// What the build steps of the main scene hand on to the later steps.
struct GameScenes::MainGameParts {
    platform::Ref<Static_Managers> managers;
    platform::Ref<ManagerCamera> camera;
    bool tutorial = false;  // whether tutorials run
};
