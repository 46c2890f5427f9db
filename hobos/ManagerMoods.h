#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ContentDataRow;
class ContentDataTable;
class ManagerHoboQuit;
class ThisBar;
namespace platform {
class Sprite;
namespace ui {
class Image;
}
}  // namespace platform

// The shelter's mood: a level from 0 to 100 that moves one step per tick toward what the alcohol
// and tobacco bars promise, and the band it falls into. The band scales the arrivals and says
// whether hobos may take offence and want to quit. Ticks run on scaled frame time, so they stand
// still while the game is frozen and do not catch up after the game was closed.
class ManagerMoods : public platform::Component {
public:
    // One band of the mood.
    struct SingleMood {
        float StartMoodAt = 0;    // the lowest level of the band
        float HoboSpawnRate = 1;  // factor on the arrival chance
        bool HobosCanQuit = false;
    };
    static constexpr std::size_t BANDS = 5;

    // Editor-set.
    platform::Ref<ManagerHoboQuit> m_managerHoboQuit;  // asked after every tick
    // "tickPower", "tickIntervalSeconds", "hoboQuitBaseChance", "hoboQuitChanceIncrease", "startMoodLevel".
    const ContentDataRow* m_mainMoodSettings = nullptr;
    // One row per band: "startMoodAt", "newHoboSpawnRate", "hobosCanQuit".
    const ContentDataTable* m_moodsData = nullptr;
    // The stock bars the mood follows; the income's bars when left unset.
    platform::Ref<ThisBar> m_alcoholBar, m_tabacoBar;
    platform::Ref<platform::ui::Image> m_viewImage;                  // the HUD mood icon
    std::vector<std::shared_ptr<const platform::Sprite>> m_icons;  // by band, best first

    float m_tickPower = 0;
    float m_tickIntevalSeconds = 0;
    float m_hoboQuitBaseChance = 0;      // percent, on the first tick in a band
    float m_hoboQuitChanceIncrease = 0;  // percent per tick spent in the band
    float m_startMoodLevel = 0;
    float m_currentMoodLevel = 0;
    float m_timeWithoutTick = 0;
    SingleMood m_currentMood;
    std::vector<SingleMood> m_moods;  // highest start first
    int m_ticksOnThisLevel = 0;       // since the band changed or a hobo last took offence
    const std::array<const char*, BANDS> m_notificationMoodsId{"best", "good", "normal", "bad", "worst"};

    // Fails naming the asset unless the settings row has every column, the band table has exactly
    // five rows and some band starts at 0 or below, so that every level has a band.
    static void ValidateSettings(const ContentDataRow& settings, const ContentDataTable& moods);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float GetCurrentHobosSpawnRate() const { return m_currentMood.HoboSpawnRate; }
    bool GetHobosCanQuit() const { return m_currentMood.HobosCanQuit; }
    float GetCurrentMoodLevel() const { return m_currentMoodLevel; }
    int GetTicksOnThisLevel() const { return m_ticksOnThisLevel; }
    // Percent; 0 in a band where nobody quits.
    float GetHoboLeaveChance() const;
    // A tick now: a collected batch of alcohol or tobacco moves the mood at once.
    void ForceTick();
    // The saved level and counter, the band selected without a notification.
    void LoadMood(float moodLevel, int ticksOnThisLevel);
    void ResetTicksOnLevel() { m_ticksOnThisLevel = 0; }
    // Selects the band of the current level; entering another band restarts the counter.
    void UpdateMoodLevel(bool skipNotification);
    // The position of the current band, best first.
    std::size_t CurrentMoodIndex() const { return m_currentIndex; }

private:
    void Tick();
    void UpdateModeValue();
    void IncreaseMood();
    void DecreaseMood();
    void ChangeMood(std::size_t newMood, bool skipNotification);
    void UpdateVisual();
    void ShowNotification();
    void LoadMainSettingsFromAsset();
    void CreateMoodsQueue();
    void SortMoodsQueue();
    void LoadStartMoodLevel();

    std::size_t m_currentIndex = BANDS;  // none before the first selection

};
