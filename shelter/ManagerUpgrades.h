#pragma once

#include "platform/core/Component.h"
#include "shelter/ManagerResource.h"

class ContentDataTable;
class ContentRow;
class ThisRoom;

// The upgrade table by room kind: which rooms can go a level up and what that costs.
class ManagerUpgrades : public platform::Component {
public:
    static ManagerUpgrades* GetInstance() { return instance; }

    const ContentDataTable* upgradesData = nullptr;  // by kind: "max_level", "base_price"

    void OnCreate() override;
    void OnDestroy() override;

    // False for a kind without a row.
    bool IsUpgradeAvailable(const ThisRoom& room) const;
    // Each base price × size × the level before the upgrade, in the row's order. The kind must
    // have a row.
    ManagerResource::Price GetUpgradePrice(const ThisRoom& room) const;
    bool CanAffordUpgrade(const ThisRoom& room) const;
    // Pays the price (a shortfall in tokens when they cover it) and rebuilds the room a level up;
    // nullptr, and nothing changes, when it is not available or cannot be paid.
    ThisRoom* PayAndUpgrade(ThisRoom& room);
    // The rebuild one level up in place, which may merge the room with its left neighbour.
    ThisRoom& UpgradeRoom(ThisRoom& room);

private:
    const ContentRow* RowOf(const ThisRoom& room) const;

    static inline ManagerUpgrades* instance = nullptr;
};
