/*
 * Answers from the upgrade table whether a room can rise a level and at what price, and carries
 * out the rise by building over the room's own cells. The queries find the row by the name of the
 * room's kind and change nothing. UpgradeRoom consults neither the level limit nor the price, so
 * its caller has to settle both beforehand.
 */
#include "shelter/ManagerUpgrades.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

void ManagerUpgrades::OnCreate() { Static_Managers::Publish(*this); }

const ContentRow* ManagerUpgrades::RowOf(const ThisRoom& room) const {
    return upgradesData ? upgradesData->GetRow(Rooms::RoomName(room.roomId)) : nullptr;
}

bool ManagerUpgrades::IsUpgradeAvailable(const ThisRoom& room) const {
    const ContentRow* row = RowOf(room);
    return row && room.lvl() < (*row)["max_level"].ToInt();
}

ManagerResource::Price ManagerUpgrades::GetUpgradePrice(const ThisRoom& room) const {
    const ContentRow* row = RowOf(room);
    if (!row) throw std::runtime_error("no upgrade row for " + Rooms::RoomName(room.roomId));
    ManagerResource::Price price;
    // A room of size 2 at level 3 has the factor 6, so a base price of 50 becomes 300.
    const float factor = static_cast<float>(room.size() * room.lvl());
    for (const auto& [resource, amount] : (*row)["base_price"].Json().items())
        price.emplace_back(resource, amount.get<float>() * factor);
    return price;
}

// Compares each entry with the stock alone, without letting tokens cover a shortfall; holding
// exactly the amount is enough. A kind without a row throws through GetUpgradePrice.
bool ManagerUpgrades::CanAffordUpgrade(const ThisRoom& room) const {
    const ManagerResource* resources = Static_Managers::ManagerResource();
    for (const auto& [resource, amount] : GetUpgradePrice(room))
        if (!resources || amount > resources->Get(resource)) return false;
    return true;
}

ThisRoom& ManagerUpgrades::UpgradeRoom(ThisRoom& room) {
    ManagerBuilding* building = Static_Managers::ManagerBuilding();
    if (!building) throw std::runtime_error("no building grid to upgrade the room on");
    // The cells are read from the old room before the build, which may replace that object; from
    // then on the returned room is the one to use.
    const ManagerBuilding::Cells x{room.minMapIndex.x, room.maxMapIndex.x};
    const ManagerBuilding::Cells y{room.minMapIndex.y, room.maxMapIndex.y};
    ThisRoom& upgraded = building->BuildRoom(x, y, room.roomId, room.lvl() + 1, nullptr);
    PlayConfetti(upgraded);
    return upgraded;
}

void ManagerUpgrades::PlayConfetti(ThisRoom& room) {
    // Size 1 uses entry 0. A size of 0 would wrap to a huge index, which the bounds check below
    // turns into the logged error.
    const std::size_t entry = static_cast<std::size_t>(room.size() - 1);
    if (entry >= upgradeConfettis.size()) {
        platform::Log::Error("No upgrade confetti for a room of size " + std::to_string(room.size()) + ".");
        return;
    }
    platform::World& world = gameObject().GetWorld();
    platform::Ref<platform::GameObject> confetti = &world.Instantiate(upgradeConfettis[entry], &room.transform());
    Invoke(
        [confetti] {
            // The confetti may be gone before the delay ends, for example together with its room,
            // and the reference then reads as null.
            if (confetti) platform::World::Get().Destroy(confetti.Get());
        },
        CONFETTI_SECONDS);
}
