/*
 * Copies the required hobo counts out of a settings row once at creation, then decides whether a
 * feature is open by comparing the current population with the matching count. No answer is
 * stored, so the result follows the hobo registry from call to call. The counts are 0 until
 * OnCreate has run, and a query before that would find every feature open.
 */
#include "hobos/ManagerFeaturesBlocker.h"

#include <stdexcept>
#include <string>

#include "combat/FighterTypeNames.h"
#include "framework/content/ContentDataRow.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"

void ManagerFeaturesBlocker::OnCreate() {
    Static_Managers::Publish(*this);
    if (!m_settings) throw std::runtime_error("ManagerFeaturesBlocker has no settings.");
    const ContentRow& row = m_settings->data;
    m_notificationsRequiredHoboCount = row["notificationsRequired"].ToInt();
    m_partyRequiredHoboCount = row["partyRequired"].ToInt();
    m_fireInBuildingsRequiredHoboCount = row["fireInBuildingsRequired"].ToInt();
    m_hobosLeavingWhenBadMoodRequiredHoboCount = row["hoboQuitRequired"].ToInt();
    m_ratAttacksRequiredHoboCount = row["ratAttackRequired"].ToInt();
    m_policeAttacksRequiredHoboCount = row["policeAttackRequired"].ToInt();
    m_crocodileAttacksRequiredHoboCount = row["crocodileAttackRequired"].ToInt();
    m_deletingHobosFromQueueRequiredHoboCount = row["deletingFromQueueRequired"].ToInt();
}

bool ManagerFeaturesBlocker::GetIsFeatureIsUnlocked(Feature feature) const {
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    // With no registry published the population counts as 0, which opens only those named features
    // that require 0 or fewer hobos. With a requirement of 10, a count of 9 is locked and 10 is
    // open.
    const int count = humans ? humans->GetTotalHumansCount() : 0;
    switch (feature) {
        case Feature::Notifications: return count >= m_notificationsRequiredHoboCount;
        case Feature::Party: return count >= m_partyRequiredHoboCount;
        case Feature::FireInBuildings: return count >= m_fireInBuildingsRequiredHoboCount;
        case Feature::HobosLeavingWhenBadMood: return count >= m_hobosLeavingWhenBadMoodRequiredHoboCount;
        case Feature::RatAttack: return count >= m_ratAttacksRequiredHoboCount;
        case Feature::PoliceAttack: return count >= m_policeAttacksRequiredHoboCount;
        case Feature::CrocodileAttack: return count >= m_crocodileAttacksRequiredHoboCount;
        case Feature::DeletingHobosFromQueue: return count >= m_deletingHobosFromQueueRequiredHoboCount;
    }
    // The switch has no default, so a number cast to Feature that matches no case arrives here.
    return true;
}

int ManagerFeaturesBlocker::GetLevelToUnlockAnimalAttack(FighterType animalType) const {
    // Both variants of an animal share one requirement, the same field that opens its attack
    // above.
    switch (animalType) {
        case FighterType::Rat1:
        case FighterType::Rat2: return m_ratAttacksRequiredHoboCount;
        case FighterType::Crocodile1:
        case FighterType::Crocodile2: return m_crocodileAttacksRequiredHoboCount;
        default: throw std::invalid_argument("Unknown AnimalType - " + FighterTypeName(animalType));
    }
}
