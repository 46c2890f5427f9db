#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ContentDataRow;
class ContentDataTable;

// The scavenger slots: how many are open from the start, the price of each one to buy in
// order, and the trip length from a hobo's street stat and the supplies he takes along.
class ManagerScavengers : public platform::Component {
public:
    // Editor-set.
    const ContentDataRow* m_settings = nullptr;  // "unlockedSlots", "timeFrom...InMinutes"
    const ContentDataTable* m_slotInfo = nullptr;  // "unlockPrice", "unlockValute", in buying order

    int m_unlockedSlots = 0;
    int m_boughtUnlockedSlots = 0;
    float m_timeFromStreetLevelInMinutes = 0;
    float m_timeFromAlcoholInMinutes = 0;
    float m_timeFromTabacoInMinutes = 0;
    std::vector<int> m_slotPrices;
    std::vector<std::string> m_slotValute;
    // A slot was bought: the card at the index opens.
    static inline platform::Hook<int> SlotUnlocked;
    // The bought count was loaded: every card's lock follows it.
    static inline platform::Hook<> SlotsLoaded;

    void OnCreate() override;

    int TotalSlots() const { return m_unlockedSlots + static_cast<int>(m_slotPrices.size()); }
    int UnlockedSlots() const { return m_unlockedSlots; }
    int BoughtUnlockedSlots() const { return m_boughtUnlockedSlots; }
    int SlotToUnlock() const { return m_unlockedSlots + m_boughtUnlockedSlots; }
    // Whether a slot is left to buy; the price is asked only then.
    bool AnySlotToBuy() const { return m_boughtUnlockedSlots < static_cast<int>(m_slotPrices.size()); }
    int UnlockCost() const;
    const std::string& UnlockValute() const;
    float GetScavengingMinutes(int streetLevel, int alcohol, int tabaco) const;
    // A saved count outside the slot table is clamped, with a log line.
    void LoadBoughtUnlockedSlots(int count);
    // Pays the next slot and opens its card; false when nothing is left to buy or it cannot be paid.
    bool UnlockNewSlot();

private:
};
