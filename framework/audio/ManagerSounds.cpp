#include "framework/audio/ManagerSounds.h"

void ManagerSounds::OnCreate() { instance = this; }

void ManagerSounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ManagerSounds::PlaySound(Sound) {}
