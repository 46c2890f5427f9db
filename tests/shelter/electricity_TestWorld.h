#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "scenes/MainGameEconomy.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"
#include "tests/shelter/GridTestWorld.h"

namespace electricitytest {

using Room = Rooms::Room;

// A shutdown table: (kind, orderOfShutDown, bestShutDown) rows.
inline ContentDataTable ShutdownTable(const std::vector<std::tuple<std::string, int, int>>& rows) {
    ContentDataTable table;
    table.name = "roomNames";
    const std::vector<std::string> columns{"id", "name", "orderOfShutDown", "bestShutDown"};
    table.AddTypes(columns, {"Text", "Text", "Number", "Number"});
    for (const auto& [id, order, best] : rows)
        table.AddRow(columns, {id, id, std::to_string(order), std::to_string(best)});
    return table;
}

inline ContentDataTable Settings(float ratio) {
    ContentDataTable table;
    table.name = "electricitySettings";
    const std::vector<std::string> columns{"id", "value"};
    table.AddTypes(columns, {"Text", "Number"});
    table.AddRow(columns, {"turnOffRoomsStartRatio", std::to_string(ratio)});
    return table;
}

// The real grid with the scene's economy, a scrap bar (low below r = 10 minutes of demand) and
// rationing wired as the main scene wires them. Rationing reads the tables given to Start.
class ElectricityTest : public gridtest::GridTest {
public:
    ElectricityTest() {
        barRow.Set("marginValueRatio", ContentValue::FromNumber(10));
        barRow.Set("boost1", ContentValue::FromNumber(-15));
        barRow.Set("boost2", ContentValue::FromNumber(0));
        barRow.Set("boost3", ContentValue::FromNumber(5));
    }

    void Start(ContentDataTable table, float ratio = 0.5f) {
        shutdown = std::move(table);
        settings = Settings(ratio);
        {
            platform::World::CreationBatch batch(world());
            const EconomyParts economy = BuildEconomy(content, *parts.managers);
            income = economy.income;
            bar = &headless.Create("BarScrap").AddComponent<ThisBar>();
            bar->barData = &barRow;
            income->barScrap = bar;
            electricity = economy.electricity;
            electricity->roomNames = &shutdown;
            electricity->settings = &settings;
            building->managerElectricity = electricity;
        }
        StepFrame();
    }

    // Scrap per minute of the powered rooms now; the stock set in minutes of that demand.
    void ScrapForMinutes(float minutes) {
        income->UpdateAllUsageAndDemand();
        income->currentScrap(minutes * income->demandScrapPerM);
    }

    std::vector<const platform::GameObject*> Off() const {
        std::vector<const platform::GameObject*> out;
        for (const auto& r : electricity->roomsOff) out.push_back(r.Get());
        return out;
    }
    std::vector<const platform::GameObject*> Powered(Room kind) const {
        std::vector<const platform::GameObject*> out;
        for (const auto& r : electricity->roomsDict.at(kind)) out.push_back(r.Get());
        return out;
    }

    // Every room of a switchable kind that stands (not going this frame) is in exactly one list,
    // powered exactly while it is not in the switched-off list, and the count counts them all.
    void ExpectConsistent() {
        int rationed = 0;
        for (ThisRoom* room : ThisRoom::AllRooms) {
            const platform::GameObject& object = room->gameObject();
            if (object.IsDestroying() || !electricity->roomsDict.contains(room->roomId)) continue;
            ++rationed;
            const auto& powered = electricity->roomsDict.at(room->roomId);
            const auto in = [&](const ManagerElectricity::RoomList& list) {
                return std::ranges::count_if(list, [&](const auto& r) { return r.Get() == &object; });
            };
            EXPECT_EQ(in(powered) + in(electricity->roomsOff), 1) << object.name;
            EXPECT_EQ(room->electricity(), in(powered) == 1) << object.name;
        }
        EXPECT_EQ(electricity->allSwitchableRoomsCount, rationed);
    }

    ContentRow barRow;
    ContentDataTable shutdown;
    ContentDataTable settings;
    ManagerIncome* income = nullptr;
    ThisBar* bar = nullptr;
    ManagerElectricity* electricity = nullptr;
};

}  // namespace electricitytest
