/*
 * Turns a bad mood into a hobo who wants to quit. A try passes three gates in turn, the
 * population, the current band and a roll in percent, and then one hobo is drawn at random from
 * the queue and the shelter together. ManagerMoods starts the try at the end of its tick, after
 * the level has moved, so the band and the chance are the fresh ones.
 */
#include "hobos/ManagerHoboQuit.h"

#include <vector>

#include "framework/events/PlainGameEvents.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ManagerMoods.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/math/Random.h"

void ManagerHoboQuit::OnFirstFrame() {
    if (!m_managerMoods) m_managerMoods = Static_Managers::ManagerMoods();
    if (!m_managerObjectHumans) m_managerObjectHumans = Static_Managers::ManagerObjectHumans();
}

void ManagerHoboQuit::TryMakeHoboQuit() {
    const ManagerFeaturesBlocker* blocker = Static_Managers::ManagerFeaturesBlocker();
    if (!blocker || !blocker->GetIsFeatureIsUnlocked(Feature::HobosLeavingWhenBadMood)) return;
    if (!m_managerMoods || !m_managerMoods->GetHobosCanQuit()) return;
    // With a leave chance of 12, a roll of 12 or less succeeds, about 12 tries in 100.
    const float roll = platform::Random::Shared().Range(0.0f, 100.0f);
    if (roll <= m_managerMoods->GetHoboLeaveChance()) MakeHoboQuit();
}

void ManagerHoboQuit::MakeHoboQuit() {
    if (!m_managerObjectHumans) return;
    std::vector<ThisHuman*> candidates;
    for (const auto* list : {&m_managerObjectHumans->humansInQueue(), &m_managerObjectHumans->humansInShelter()})
        for (const auto& object : *list)
            if (ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr;
                human && human->isAlive && !human->m_wannaQuit)
                candidates.push_back(human);
    if (candidates.empty()) return;
    // Reached only once a candidate exists, so a try that finds nobody keeps the chance built up
    // so far. TryMakeHoboQuit has already checked m_managerMoods.
    m_managerMoods->ResetTicksOnLevel();
    const int index = platform::Random::Shared().Range(0, static_cast<int>(candidates.size()));
    ThisHuman& human = *candidates[static_cast<std::size_t>(index)];
    human.HumanTakeOfefenseFromMood();
    StartRoutine(human.DeferQuitting());
    HoboWannaQuitGameEvent event;
    event.SetFocusTarget(human.GetCameraFocusPoint());
    event.Dispatch();
}
