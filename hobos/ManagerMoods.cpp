/*
 * Moves a mood level between 0 and 100 by a fixed step per tick and maps it to one of five bands.
 * Creation checks the settings, builds and sorts the bands and selects the starting one; from then
 * on frame time or ForceTick drives the ticks. A tick compares the level with the average stock of
 * the two bars, steps, reselects the band and then lets ManagerHoboQuit roll. The tick counter
 * links mood and quitting: it raises the leave chance and returns to 0 when the band changes or a
 * hobo takes offence.
 */
#include "hobos/ManagerMoods.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/MoodGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerHoboQuit.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float Normalized(const platform::Ref<ThisBar>& bar) {
    if (!bar) throw std::runtime_error("ManagerMoods has no alcohol or tobacco bar.");
    return bar->normalizedCurrentStock();
}

}  // namespace

void ManagerMoods::ValidateSettings(const ContentDataRow& settings, const ContentDataTable& moods) {
    // The converted values are dropped: the calls are made only so that a bad column fails here
    // and not halfway through loading.
    for (const char* column :
         {"tickPower", "tickIntervalSeconds", "hoboQuitBaseChance", "hoboQuitChanceIncrease", "startMoodLevel"})
        settings.data[column].ToFloat();
    // The notification ids and the icons are looked up by band position.
    if (moods.data.size() != BANDS)
        throw std::runtime_error("Content table \"" + moods.name + "\" must have exactly " + std::to_string(BANDS) +
                                 " mood bands, not " + std::to_string(moods.data.size()) + ".");
    bool coversZero = false;
    for (const ContentRow& row : moods.data) {
        coversZero = coversZero || row["startMoodAt"].ToFloat() <= 0;
        row["newHoboSpawnRate"].ToFloat();
        row["hobosCanQuit"].ToBool();
    }
    if (!coversZero)
        throw std::runtime_error("Content table \"" + moods.name +
                                 "\": some band must start at 0 or below, or a low mood has no band.");
}

void ManagerMoods::OnCreate() {
    Static_Managers::Publish(*this);
    if (!m_mainMoodSettings || !m_moodsData) throw std::runtime_error("ManagerMoods has no settings.");
    ValidateSettings(*m_mainMoodSettings, *m_moodsData);
    // The order matters: the settings supply the start level, and UpdateMoodLevel takes the first
    // band that fits, which is right only once the bands are sorted.
    LoadMainSettingsFromAsset();
    CreateMoodsQueue();
    SortMoodsQueue();
    LoadStartMoodLevel();
}

void ManagerMoods::OnFirstFrame() {
    if (!m_managerHoboQuit) m_managerHoboQuit = gameObject().GetComponent<ManagerHoboQuit>();
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) {
        if (!m_alcoholBar) m_alcoholBar = income->barAlcohol;
        if (!m_tabacoBar) m_tabacoBar = income->barTabaco;
    }
}

void ManagerMoods::LoadMainSettingsFromAsset() {
    const ContentRow& row = m_mainMoodSettings->data;
    m_tickPower = row["tickPower"].ToFloat();
    m_tickIntevalSeconds = row["tickIntervalSeconds"].ToFloat();
    m_hoboQuitBaseChance = row["hoboQuitBaseChance"].ToFloat();
    m_hoboQuitChanceIncrease = row["hoboQuitChanceIncrease"].ToFloat();
    m_startMoodLevel = row["startMoodLevel"].ToFloat();
}

void ManagerMoods::CreateMoodsQueue() {
    m_moods.clear();
    for (const ContentRow& row : m_moodsData->data)
        m_moods.push_back({row["startMoodAt"].ToFloat(), row["newHoboSpawnRate"].ToFloat(), row["hobosCanQuit"].ToBool()});
}

void ManagerMoods::SortMoodsQueue() {
    std::ranges::stable_sort(m_moods, [](const SingleMood& a, const SingleMood& b) { return a.StartMoodAt > b.StartMoodAt; });
}

void ManagerMoods::LoadStartMoodLevel() {
    m_currentMoodLevel = m_startMoodLevel;
    UpdateMoodLevel(true);
}

void ManagerMoods::OnFrame() {
    m_timeWithoutTick += platform::Time::DeltaTime();
    if (m_timeWithoutTick >= m_tickIntevalSeconds) Tick();
}

void ManagerMoods::ForceTick() { Tick(); }

void ManagerMoods::Tick() {
    // Set to 0 rather than reduced by the interval, so time past the interval is dropped and a
    // forced tick also restarts the wait. This happens even when nobody is at home.
    m_timeWithoutTick = 0;
    // Only hobos at home make the mood; the queue, the street and the back door do not.
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    if (!humans || humans->GetHumansInShelterCount() == 0) return;
    UpdateModeValue();
    if (m_managerHoboQuit) m_managerHoboQuit->TryMakeHoboQuit();
}

void ManagerMoods::UpdateModeValue() {
    // Stocks of 0.8 and 0.4 give a target of 60. The clamp keeps a bar past full from making up
    // for an empty one: 1.5 and 0 give 50, not 75.
    const float target = (Clamp01(Normalized(m_alcoholBar)) + Clamp01(Normalized(m_tabacoBar))) * 0.5f * 100;
    // Counted before the step: if the step enters another band, ChangeMood sets the counter back
    // to 0 and the roll of this tick uses the base chance alone.
    ++m_ticksOnThisLevel;
    // One whole step, not limited to the target: the level may swing around it.
    if (m_currentMoodLevel < target)
        IncreaseMood();
    else if (m_currentMoodLevel > target)
        DecreaseMood();
}

void ManagerMoods::IncreaseMood() {
    m_currentMoodLevel = std::clamp(m_currentMoodLevel + m_tickPower, 0.0f, 100.0f);
    UpdateMoodLevel(false);
}

void ManagerMoods::DecreaseMood() {
    m_currentMoodLevel = std::clamp(m_currentMoodLevel - m_tickPower, 0.0f, 100.0f);
    UpdateMoodLevel(false);
}

float ManagerMoods::GetHoboLeaveChance() const {
    if (!m_currentMood.HobosCanQuit) return 0;
    // A base of 5 and an increase of 2 give 11 percent after three ticks in the band. The sum has
    // no upper limit; from 100 on, every roll succeeds.
    return m_hoboQuitBaseChance + m_hoboQuitChanceIncrease * static_cast<float>(m_ticksOnThisLevel);
}

void ManagerMoods::LoadMood(float moodLevel, int ticksOnThisLevel) {
    // A level from outside the range would have no band.
    m_currentMoodLevel = std::clamp(moodLevel, 0.0f, 100.0f);
    UpdateMoodLevel(true);
    // After the band: entering it restarts the counter, which would lose the saved one.
    m_ticksOnThisLevel = ticksOnThisLevel;
}

void ManagerMoods::UpdateMoodLevel(bool skipNotification) {
    // With starts of 80, 60, 40, 20 and 0, a level of 55 passes over 80 and 60 and stops at 40,
    // index 2. The subtraction needs at least one band, which ValidateSettings guarantees.
    std::size_t band = m_moods.size() - 1;
    for (std::size_t i = 0; i < m_moods.size(); ++i)
        if (!(m_moods[i].StartMoodAt > m_currentMoodLevel)) {
            band = i;
            break;
        }
    // m_currentIndex starts at BANDS, which no band has, so the first selection always goes
    // through ChangeMood and fills m_currentMood.
    if (band != m_currentIndex) ChangeMood(band, skipNotification);
}

void ManagerMoods::ChangeMood(std::size_t newMood, bool skipNotification) {
    m_currentIndex = newMood;
    m_currentMood = m_moods[newMood];
    m_ticksOnThisLevel = 0;
    UpdateVisual();
    if (!skipNotification) ShowNotification();
}

void ManagerMoods::UpdateVisual() {
    if (m_viewImage && m_currentIndex < m_icons.size()) m_viewImage->sprite = m_icons[m_currentIndex];
}

void ManagerMoods::ShowNotification() {
    MoodGameEvent event(m_notificationMoodsId[m_currentIndex]);
    event.SetFocusTarget(&gameObject());
    event.Dispatch();
}
