#include "hobos/ExpManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"

void ExpManager::OnCreate() {
    if (!m_settings || !m_expRequiredData) throw std::runtime_error("ExpManager has no settings or requirement table.");
    const ContentRow& settings = m_settings->data;
    m_startStatsCap = settings["startStatsCap"].ToInt();
    m_statsCapPerLevel = settings["statsCapPerLevel"].ToInt();
    if (m_startStatsCap < 1 || m_statsCapPerLevel < 0)
        throw std::runtime_error(settings.Where() +
                                 ": \"startStatsCap\" must be at least 1 and \"statsCapPerLevel\" at least 0.");

    std::vector<int> required;
    for (const ContentRow& row : m_expRequiredData->data) required.push_back(row["requiredExp"].ToInt());
    // Every level asks for the row of its number or the last one, so one row at least must exist.
    if (required.empty())
        throw std::runtime_error("Content table \"" + m_expRequiredData->name + "\" has no \"requiredExp\" row.");
    m_expRequired = std::move(required);
    instance = this;
}

void ExpManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int ExpManager::ExpRequired(int humanCurrentLevel) const {
    const int count = static_cast<int>(m_expRequired.size());
    // A level below 1 has no row: at() fails on it.
    return m_expRequired.at(static_cast<std::size_t>(std::min(humanCurrentLevel, count) - 1));
}

int ExpManager::StatsCap(int humanCurrentLevel) const {
    return m_startStatsCap + (humanCurrentLevel - 1) * m_statsCapPerLevel;
}
