#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "scenes/MainGameCaps.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomWarehouse.h"
#include "tests/production/ProductionTestWorld.h"

namespace capstest {

using Room = Rooms::Room;

// Rows whose capacities are easy to work out by hand: a bedroom holds 4 hobos and half as many
// again per level, a warehouse 100 scrap and 50 more per level, plus 10 per point of its workers'
// storage skill.
inline ContentDataTable TestBedrooms() {
    const nlohmann::json number = "Number";
    return hobotest::Table("bedrooms", {{"id", "Text"}, {"baseCap", number}, {"lvlMultipler", number}, {"sizeMultipler", number}},
                           {{{"id", "bedroom_0"}, {"baseCap", 4}, {"lvlMultipler", 1.5}, {"sizeMultipler", 1.25}}});
}

inline ContentDataTable TestWarehouses() {
    const nlohmann::json number = "Number";
    return hobotest::Table("warehouses",
                           {{"id", "Text"},
                            {"baseCap", number},
                            {"sizeMultipler2", number},
                            {"sizeMultipler3", number},
                            {"lvlMultipler", number},
                            {"skillCapMultipler", number}},
                           {{{"id", "warehouse_0"},
                             {"baseCap", 100},
                             {"sizeMultipler2", 1.1},
                             {"sizeMultipler3", 1.2},
                             {"lvlMultipler", 50},
                             {"skillCapMultipler", 10}}});
}

// The grid and the economy as the main scene wires them, with the capacity rooms' rows and the
// top bar's hobo counter. The shipped economy starts at 6 hobos and 200 scrap.
class CapsTest : public productiontest::ProductionTest {
public:
    CapsTest() {
        MainGameCaps::Build(bedroomRows, warehouseRows);
        {
            platform::World::CreationBatch batch(world());
            income->textAmmountHumans = &headless.Create("HoboCount").AddComponent<platform::ui::Text>();
        }
        income->UpdateHumanCap();
    }

    static ThisRoomBedroom& BedroomOf(ThisRoom& room) {
        auto* b = room.gameObject().GetComponent<ThisRoomBedroom>();
        if (!b) throw std::runtime_error("not a bedroom");
        return *b;
    }
    static ThisRoomWarehouse& WarehouseOf(ThisRoom& room) {
        auto* w = room.gameObject().GetComponent<ThisRoomWarehouse>();
        if (!w) throw std::runtime_error("not a warehouse");
        return *w;
    }
    std::string TopBar() const { return income->textAmmountHumans->GetText(); }

    ContentDataTable bedroomRows = TestBedrooms();
    ContentDataTable warehouseRows = TestWarehouses();
};

}  // namespace capstest
