#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerBuilding;
class ManagerIncome;
class ManagerObjectRooms;

// Joins the production rooms to the economy: each income tick advances every production room of
// the registry in its order, a token change sets the open collect panels up again, and a room
// that an upgrade or a merge replaces hands its batch to the new room.
class ProductionTick : public platform::Component {
public:
    // Editor-set.
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<ManagerObjectRooms> managerObjectRooms;

    void OnFirstFrame() override;

    void MakeAllProductionTicks(float deltaTime) const;
    // Every open collect panel again, for the x2 button that depends on the tokens.
    void RefreshAllProductedMaterials() const;

private:
    platform::Subscription tick, tokens, takenOver, connectionBack;
};
