#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ManagerBuilding;
class ManagerElectricity;
class ManagerEventsAlcohol;
class ManagerEventsTabaco;
class ManagerIncome;
class ManagerMoods;
class ManagerQueue;
class ManagerQueueBack;
class ManagerSpawn;

// The managers whose state a save holds: what saving reads and the rebuild writes back. Editor-set;
// what is left unset is taken from the registries, which hold it from the first frame on.
struct SaveTargets {
    platform::Ref<platform::GameObject> allHumans;  // the hobos' parent
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<ManagerElectricity> managerElectricity;
    platform::Ref<ManagerQueue> managerQueue;
    platform::Ref<ManagerQueueBack> managerQueueBack;
    platform::Ref<ManagerSpawn> managerSpawn;
    platform::Ref<ManagerMoods> managerMoods;
    platform::Ref<ManagerEventsAlcohol> managerEventsAlcohol;
    platform::Ref<ManagerEventsTabaco> managerEventsTabaco;

    void FillMissingTargets();
};
