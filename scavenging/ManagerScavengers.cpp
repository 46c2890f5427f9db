/*
 * Reads the slot settings and price table once in OnCreate, then sells slots one at a time and
 * works out trip lengths. The group's bought count is the shared cursor: it picks the row of both
 * price lists that is for sale, and Unlock moves it on. OnCreate has to run before the rest, since
 * until then the lists are empty and no slot is for sale.
 */
#include "scavenging/ManagerScavengers.h"

#include <stdexcept>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "shelter/ManagerResource.h"

void ManagerScavengers::OnCreate() {
    Static_Managers::Publish(*this);
    if (!m_settings || !m_slotInfo) throw std::runtime_error("The scavenger slots have no settings or slot table.");
    const ContentDataRow& settings = *m_settings;
    m_unlockedSlots = settings.data["unlockedSlots"].ToInt();
    m_timeFromStreetLevelInMinutes = settings.data["timeFromStreetLevelInMinutes"].ToFloat();
    m_timeFromAlcoholInMinutes = settings.data["timeFromAlcoholInMinutes"].ToFloat();
    m_timeFromTabacoInMinutes = settings.data["timeFromTabacoInMinutes"].ToFloat();
    m_slotPrices.clear();
    m_slotValute.clear();
    for (const ContentRow& row : m_slotInfo->data) m_slotPrices.push_back(row["unlockPrice"].ToInt());
    for (const ContentRow& row : m_slotInfo->data) m_slotValute.push_back(row["unlockValute"].ToText());
    // The total includes the rows just read, so the lists must be filled first: 2 open slots and 3
    // rows lay out 5 slots.
    group.Init(TotalSlots(), m_unlockedSlots);
}

int ManagerScavengers::UnlockCost() const {
    if (!AnySlotToBuy()) throw std::runtime_error("Every scavenger slot is bought: there is no price.");
    // Rows cover only the slots for sale: with 2 open from the start and 1 bought, row 1 prices
    // slot 3.
    return m_slotPrices[static_cast<std::size_t>(group.Bought())];
}

const std::string& ManagerScavengers::UnlockValute() const {
    if (!AnySlotToBuy()) throw std::runtime_error("Every scavenger slot is bought: there is no currency.");
    return m_slotValute[static_cast<std::size_t>(group.Bought())];
}

float ManagerScavengers::GetScavengingMinutes(int streetLevel, int alcohol, int tabaco) const {
    float minutes = m_timeFromAlcoholInMinutes * static_cast<float>(alcohol);
    minutes += m_timeFromStreetLevelInMinutes * static_cast<float>(streetLevel);
    minutes += m_timeFromTabacoInMinutes * static_cast<float>(tabaco);
    return minutes;
}

bool ManagerScavengers::UnlockNewSlot() {
    if (!AnySlotToBuy()) return false;
    ManagerResource* resource = Static_Managers::ManagerResource();
    // Price and currency are read before Unlock raises the bought count, which would turn both to
    // the next row. A failed payment leaves the group untouched.
    if (!resource || !resource->Pay(UnlockValute(), static_cast<float>(UnlockCost()), "scavenger_slot")) return false;
    return group.Unlock();
}
