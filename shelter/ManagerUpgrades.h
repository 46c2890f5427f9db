#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "shelter/ManagerResource.h"

class ContentDataTable;
class ContentRow;
class ThisRoom;

// The upgrade table by room kind: which rooms can go a level up, what that costs, and the rebuild
// one level higher.
class ManagerUpgrades : public platform::Component {
public:
    static constexpr float CONFETTI_SECONDS = 2;

    const ContentDataTable* upgradesData = nullptr;  // by kind: "max_level", "base_price"
    // Templates played on an upgraded room: entry size - 1 for a room of that size.
    std::vector<std::string> upgradeConfettis;
    // The upgrade popup listens: it opens for the room.
    platform::Hook<ThisRoom&> upgradePanelRequested;

    void OnCreate() override;

    // False for a kind without a row.
    bool IsUpgradeAvailable(const ThisRoom& room) const;
    // Each base price × size × the level before the upgrade, in the row's order. The kind must
    // have a row.
    ManagerResource::Price GetUpgradePrice(const ThisRoom& room) const;
    bool CanAffordUpgrade(const ThisRoom& room) const;
    void OpenUpgradePanel(ThisRoom& room) { upgradePanelRequested.Invoke(room); }
    // The rebuild one level up in place, which may merge the room with its left neighbour; the
    // new room gets the confetti of its size.
    ThisRoom& UpgradeRoom(ThisRoom& room);

private:
    const ContentRow* RowOf(const ThisRoom& room) const;
    void PlayConfetti(ThisRoom& room);

};
