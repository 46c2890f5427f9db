#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/routines/Routine.h"

class ContentDataRow;
class ContentDataTable;
class ThisHuman;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The experience rules of the main scene: what each level requires, how far stats may grow, and
// the clock on which working hobos gather their points. Pays the cans of every level-up.
class ExpManager : public platform::Component {
public:
    // Can icons that fly to the top bar at a level-up, and the seconds between them.
    static constexpr int REWARD_ICONS = 7;
    static constexpr float REWARD_ICON_INTERVAL = 0.08f;
    static constexpr float REWARD_DELAY = 0.2f;
    static constexpr float REWARD_FLIGHT_TIME = 0.54f;

    // Editor-set: the settings row and the table of one "requiredExp" row per level.
    const ContentDataRow* m_settings = nullptr;
    const ContentDataTable* m_expRequiredData = nullptr;

    // Raised at the level-up of any hobo.
    platform::Hook<> HoboLevelUp;

    // Reads the settings and the requirements; fails naming the table when they do not fit.
    void OnCreate() override;
    // Points are gathered only on a valid game clock.
    void OnFrame() override;

    // Levels beyond the table take its last row.
    int ExpRequired(int humanCurrentLevel) const;
    int StatsCap(int humanCurrentLevel) const;
    // Seconds of work per point, in whole seconds.
    std::int64_t ExpInterval() const;
    // Pays the cans of the old level a moment later, flying from the hobo, and tells the listeners.
    void LevelUp(int hoboOldLevel, platform::Transform& hobo);
    void GainExpPoint(ThisHuman& human);
    // Those on a trip, then those in the shelter.
    std::vector<ThisHuman*> GetHumansWhoCanPossiblyGainExp() const;

private:
    platform::Routine CansReward(platform::Ref<platform::GameObject> hobo);

    std::vector<int> m_expRequired;  // element i: the requirement of level i + 1
    float m_minutesToGetExpPoint = 0;
    int m_startStatsCap = 0;
    int m_statsCapPerLevel = 0;
    int m_scrapsRewardPerLevel = 0;
};
