/*
 * Fills the targets that are still unset and leaves the others alone, so a repeated call only
 * closes remaining gaps. Some targets are reached through another one, which makes the order of
 * the steps matter.
 */
#include "framework/save/SaveTargets.h"

#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ManagerSpawn.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"

void SaveTargets::FillMissingTargets() {
    if (!managerBuilding) managerBuilding = Static_Managers::ManagerBuilding();
    // Has to precede the electricity lookup, which goes through this manager.
    if (!managerIncome) managerIncome = Static_Managers::ManagerIncome();
    // Rationing sits on the income manager's object.
    if (!managerElectricity && managerIncome)
        managerElectricity = managerIncome->gameObject().GetComponent<ManagerElectricity>();
    if (!managerQueue) managerQueue = Static_Managers::ManagerQueue();
    // Comes after managerQueue, which may only just have been filled; without a queue manager this
    // stays unset.
    if (!allHumans && managerQueue) allHumans = managerQueue->allHumans;
    // Reached through the street object, so both the room manager and its street must exist;
    // otherwise it stays unset.
    if (!managerQueueBack)
        if (ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms(); rooms && rooms->street)
            managerQueueBack = rooms->street->GetComponent<ManagerQueueBack>();
    if (!managerSpawn) managerSpawn = Static_Managers::ManagerSpawn();
    if (!managerMoods) managerMoods = Static_Managers::ManagerMoods();
    if (!managerEventsAlcohol) managerEventsAlcohol = Static_Managers::ManagerEventsAlcohol();
    if (!managerEventsTabaco) managerEventsTabaco = Static_Managers::ManagerEventsTobacco();
}
