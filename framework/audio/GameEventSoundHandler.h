#pragma once

#include "platform/core/Ref.h"

class GameEvent;
class GameEventBus;
class ManagerSounds;

// Turns three kinds of game events into sounds: a new hobo, a police raid and a hobo
// whose mood falls into the worst band. Owned by its sound manager.
class GameEventSoundHandler {
public:
    explicit GameEventSoundHandler(ManagerSounds& sounds) : sounds(sounds) {}

    // Subscribes the three handlers on the scene's bus; without a bus nothing is heard.
    void Register();
    // Leaves the bus it registered on, if that is still there.
    void Unregister();

private:
    void OnNewHobo(GameEvent& e);
    void OnAttack(GameEvent& e);
    void OnMoodChange(GameEvent& e);

    ManagerSounds& sounds;
    platform::Ref<GameEventBus> bus;
};
