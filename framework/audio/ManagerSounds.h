#pragma once

#include "platform/core/Component.h"

// The one-shot sounds of the main scene, asked for by id. Components that play a
// sound check for the instance first: scenes without a sound manager stay silent.
class ManagerSounds : public platform::Component {
public:
    enum class Sound {
        BAD_MOOD = 0,
        BUILD = 1,
        BUY = 2,
        CANS = 3,
        CLOSE = 4,
        CLOTHES = 5,
        DECLINE = 6,
        FEMALE_HAPPY = 7,
        LEVEL_UP = 8,
        MALE_HAPPY = 9,
        NEW_HOBO = 10,
        OPEN = 11,
        POLICE = 12,
        TAP = 13,
        FEMALE_OK = 14,
        MALE_OK = 15,
        FEMALE_HEY = 16,
        MALE_HEY = 17,
    };

    // The manager of the running scene, or null.
    static ManagerSounds* GetInstance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    // Plays every clip configured for the id. No clips are configured yet, so
    // nothing is heard; tests override it to record the ids.
    virtual void PlaySound(Sound sound);

private:
    static inline ManagerSounds* instance = nullptr;
};
