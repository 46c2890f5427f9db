#include "combat/ShelterAttackManager.h"

#include "platform/core/World.h"

void ShelterAttackManager::OnCreate() {
    if (instance && instance != this) {
        // A later scene brought its own copy: the surviving one stays.
        platform::World::Get().Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::World::Get().DontDestroyOnLoad(gameObject());
}

void ShelterAttackManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
