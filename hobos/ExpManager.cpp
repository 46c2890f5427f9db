#include "hobos/ExpManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shelter/ManagerResource.h"

void ExpManager::OnCreate() {
    if (!m_settings || !m_expRequiredData) throw std::runtime_error("ExpManager has no settings or requirement table.");
    const ContentRow& settings = m_settings->data;
    m_startStatsCap = settings["startStatsCap"].ToInt();
    m_statsCapPerLevel = settings["statsCapPerLevel"].ToInt();
    if (m_startStatsCap < 1 || m_statsCapPerLevel < 0)
        throw std::runtime_error(settings.Where() +
                                 ": \"startStatsCap\" must be at least 1 and \"statsCapPerLevel\" at least 0.");
    m_minutesToGetExpPoint = settings["minutesToGetExpPoint"].ToFloat();
    m_scrapsRewardPerLevel = settings["scrapsRewardPerLevel"].ToInt();

    std::vector<int> required;
    for (const ContentRow& row : m_expRequiredData->data) required.push_back(row["requiredExp"].ToInt());
    // Every level asks for the row of its number or the last one, so one row at least must exist.
    if (required.empty())
        throw std::runtime_error("Content table \"" + m_expRequiredData->name + "\" has no \"requiredExp\" row.");
    m_expRequired = std::move(required);
    Static_Managers::Publish(*this);
}

void ExpManager::OnFrame() {
    if (!ManagerTime::IsValid()) return;
    const std::int64_t now = ManagerTime::Now();
    const std::int64_t interval = ExpInterval();
    // One point a frame at most: a long gap pays out over the following frames.
    for (ThisHuman* human : GetHumansWhoCanPossiblyGainExp()) {
        human->CalculateIfShoulEarnExp();
        if (!human->ShouldEarnExp() || now < human->StartedEarningExpAt + interval) continue;
        ++human->CurrentExp;
        human->StartedEarningExpAt += interval;
    }
}

int ExpManager::ExpRequired(int humanCurrentLevel) const {
    const int count = static_cast<int>(m_expRequired.size());
    // A level below 1 has no row: at() fails on it.
    return m_expRequired.at(static_cast<std::size_t>(std::min(humanCurrentLevel, count) - 1));
}

int ExpManager::StatsCap(int humanCurrentLevel) const {
    // In 64 bits and held to an int: a saved level far up cannot overflow the cap.
    const std::int64_t cap = m_startStatsCap + (std::int64_t{humanCurrentLevel} - 1) * m_statsCapPerLevel;
    return static_cast<int>(std::clamp<std::int64_t>(cap, INT32_MIN, INT32_MAX));
}

std::int64_t ExpManager::ExpInterval() const { return static_cast<std::int64_t>(m_minutesToGetExpPoint * 60); }

void ExpManager::LevelUp(int hoboOldLevel, platform::Transform& hobo) {
    const int cans = hoboOldLevel * m_scrapsRewardPerLevel;
    // Paid when earned; the icons that follow are only the picture of it.
    if (ManagerResource* resource = Static_Managers::ManagerResource())
        resource->Add("can", static_cast<float>(cans), "level_up");
    else
        platform::Log::Error("No ManagerResource: the " + std::to_string(cans) + " cans of a level-up are not paid.");
    StartRoutine(CansReward(&hobo.gameObject()));
    HoboLevelUp.Invoke();
}

void ExpManager::GainExpPoint(ThisHuman& human) { ++human.CurrentExp; }

std::vector<ThisHuman*> ExpManager::GetHumansWhoCanPossiblyGainExp() const {
    std::vector<ThisHuman*> humans;
    const ManagerObjectHumans* registry = Static_Managers::ManagerObjectHumans();
    if (!registry) return humans;
    for (const auto* list : {&registry->humansInStreet(), &registry->humansInShelter()})
        for (const auto& object : *list)
            if (ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr) humans.push_back(human);
    return humans;
}

platform::Routine ExpManager::CansReward(platform::Ref<platform::GameObject> hobo) {
    co_await platform::WaitSeconds(REWARD_DELAY);
    // The icons start where the hobo is; one who is gone by then sends them from where he was.
    platform::Vector3 from = hobo ? hobo->transform().GetPosition() : platform::Vector3{};
    for (int i = 0; i < REWARD_ICONS; ++i) {
        if (hobo) from = hobo->transform().GetPosition();
        if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->FlyCansFromGlobal(from, REWARD_FLIGHT_TIME);
        co_await platform::WaitSeconds(REWARD_ICON_INTERVAL);
    }
}
