#pragma once

#include <cstdint>

#include "combat/FighterStats.h"
#include "platform/core/Component.h"

class ContentDataRow;

// The features that open as the shelter grows.
enum class Feature : std::int32_t {
    Notifications = -1,
    Party = 0,
    FireInBuildings = 1,
    HobosLeavingWhenBadMood = 2,
    RatAttack = 3,
    PoliceAttack = 4,
    CrocodileAttack = 5,
    DeletingHobosFromQueue = 6,
};

// Gates the features by the shelter's population (street, shelter and back-door queue; the
// entrance queue does not count). Each call counts again, so a feature locks again when hobos go.
class ManagerFeaturesBlocker : public platform::Component {
public:
    // Editor-set: the row of required hobo counts.
    const ContentDataRow* m_settings = nullptr;

    int m_notificationsRequiredHoboCount = 0;
    int m_partyRequiredHoboCount = 0;
    int m_fireInBuildingsRequiredHoboCount = 0;
    int m_hobosLeavingWhenBadMoodRequiredHoboCount = 0;
    int m_ratAttacksRequiredHoboCount = 0;
    int m_policeAttacksRequiredHoboCount = 0;
    int m_crocodileAttacksRequiredHoboCount = 0;
    int m_deletingHobosFromQueueRequiredHoboCount = 0;

    void OnCreate() override;

    // A value that names no feature is unlocked.
    bool GetIsFeatureIsUnlocked(Feature feature) const;
    // The population that unlocks the attacks of a rat or a crocodile; fails for any other type.
    int GetLevelToUnlockAnimalAttack(FighterType animalType) const;

private:
};
