#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "scavenging/ScavengerGroup.h"

class ContentDataRow;
class ContentDataTable;

// The scavenger slots: how many are open from the start, the price of each one to buy in
// order, and the trip length from a hobo's street stat and the supplies he takes along. It owns
// the scavengers' group, laid out from the table when made.
class ManagerScavengers : public platform::Component {
public:
    // Editor-set.
    const ContentDataRow* m_settings = nullptr;  // "unlockedSlots", "timeFrom...InMinutes"
    const ContentDataTable* m_slotInfo = nullptr;  // "unlockPrice", "unlockValute", in buying order

    int m_unlockedSlots = 0;
    float m_timeFromStreetLevelInMinutes = 0;
    float m_timeFromAlcoholInMinutes = 0;
    float m_timeFromTabacoInMinutes = 0;
    std::vector<int> m_slotPrices;
    std::vector<std::string> m_slotValute;

    ScavengerGroup group;

    void OnCreate() override;

    int TotalSlots() const { return m_unlockedSlots + static_cast<int>(m_slotPrices.size()); }
    int BoughtUnlockedSlots() const { return group.Bought(); }
    // Whether a slot is left to buy; the price is asked only then.
    bool AnySlotToBuy() const { return group.Bought() < static_cast<int>(m_slotPrices.size()); }
    int UnlockCost() const;
    const std::string& UnlockValute() const;
    float GetScavengingMinutes(int streetLevel, int alcohol, int tabaco) const;
    // Pays the next slot, which opens at once; false when nothing is left to buy or it cannot be paid.
    bool UnlockNewSlot();
};
