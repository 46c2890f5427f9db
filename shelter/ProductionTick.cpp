/*
 * Forwards economy, connection and building events to the production rooms. OnFirstFrame makes the
 * subscriptions once and keeps them in members, so an income or building manager that is unset at
 * that moment stays unconnected. The room registry is checked on each call instead, and its rooms
 * are looked up afresh.
 */
#include "shelter/ProductionTick.h"

#include "framework/connection/ManagerConnection.h"
#include "platform/core/GameObject.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"

namespace {
// Null for an emptied reference as well as for an object without production; both loops skip such
// entries.
ThisRoomProduction* ProductionOf(const platform::Ref<platform::GameObject>& room) {
    return room ? room->GetComponent<ThisRoomProduction>() : nullptr;
}
}  // namespace

void ProductionTick::OnFirstFrame() {
    if (ManagerIncome* income = managerIncome.Get()) {
        tick = income->productionTick.Subscribe([this](float dt) { MakeAllProductionTicks(dt); });
        tokens = income->tokensChanged.Subscribe([this] { RefreshAllProductedMaterials(); });
    }
    // The event is static, so this subscription needs no manager reference and is made even when
    // the income manager is unset.
    connectionBack = ManagerConnection::ConnectionBack.Subscribe([this] { RefreshAllProductedMaterials(); });
    if (ManagerBuilding* building = managerBuilding.Get())
        takenOver = building->RoomTakenOver.Subscribe([](ThisRoom& old, ThisRoom& now) {
            // The new room pulls the batch from the old one, so both must still exist when the
            // event is raised. Replacing a room without production, such as a bedroom, hands over
            // nothing.
            const auto* from = old.gameObject().GetComponent<ThisRoomProduction>();
            if (auto* to = now.gameObject().GetComponent<ThisRoomProduction>(); from && to) to->TakeOver(*from);
        });
}

void ProductionTick::MakeAllProductionTicks(float deltaTime) const {
    if (!managerObjectRooms) return;
    for (const auto& room : managerObjectRooms->production)
        if (ThisRoomProduction* production = ProductionOf(room)) production->UpdateProgress(deltaTime);
}

void ProductionTick::RefreshAllProductedMaterials() const {
    if (!managerObjectRooms) return;
    for (const auto& room : managerObjectRooms->production)
        if (const ThisRoomProduction* production = ProductionOf(room))
            if (ThisRoomMaterial* panel = production->panelMaterial.Get(); panel && panel->isOpen()) panel->PanelSetUp();
}
