/*
 * Keeps one bedroom row and one warehouse row in a world service, which Build fills and Equip
 * reads when it gives a room its capacity component. Until Build has run, Equip leaves rooms as
 * they are. Rows are held by pointer, so the tables must outlive the rooms.
 */
#include "scenes/MainGameCaps.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomWarehouse.h"

using Room = Rooms::Room;

namespace {

// The rows capacity rooms read, for the templates drawn in this world.
struct CapsContent {
    explicit CapsContent(platform::World&) {}
    const ContentRow* bedroom = nullptr;
    const ContentRow* warehouse = nullptr;
};

// Throws on a missing row, so callers need no null check and the message names the table and the
// kind.
const ContentRow& RowOf(const ContentDataTable& table, Room kind) {
    const ContentRow* row = table.GetRow(Rooms::RoomName(kind));
    if (!row) throw std::runtime_error("The table " + table.name + " has no row \"" + Rooms::RoomName(kind) + "\".");
    return *row;
}

}  // namespace

void MainGameCaps::Build(const ContentDataTable& bedrooms, const ContentDataTable& warehouses) {
    auto& rows = platform::World::Get().GetService<CapsContent>();
    rows.bedroom = &RowOf(bedrooms, Room::bedroom_0);
    rows.warehouse = &RowOf(warehouses, Room::warehouse_0);
    ThisRoomBedroom::ValidateRoomData(*rows.bedroom);
    ThisRoomWarehouse::ValidateRoomData(*rows.warehouse);
}

void MainGameCaps::Equip(platform::World& world, platform::GameObject& room, Room kind) {
    const CapsContent* rows = world.FindService<CapsContent>();
    if (!rows || !rows->bedroom) return;
    // Chosen by purpose, not kind: each bedroom kind gets the bedroom_0 row, each warehouse kind
    // the warehouse_0 row.
    switch (Rooms::GetRoomPurpose(kind)) {
        case Rooms::Purpose::bedroom: room.AddComponent<ThisRoomBedroom>().roomData = rows->bedroom; break;
        case Rooms::Purpose::warehouse: room.AddComponent<ThisRoomWarehouse>().roomData = rows->warehouse; break;
        default: break;
    }
}
