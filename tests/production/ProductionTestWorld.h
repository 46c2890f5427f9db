#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/time/Time.h"
#include "scenes/MainGameEconomy.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameProduction.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"
#include "tests/shelter/GridTestWorld.h"
#include "tests/shelter/economy_TestWorld.h"
#include "tests/support/GameClock.h"

namespace productiontest {

using Room = Rooms::Room;
using Stats = People::Stats;

// Rows whose batches are easy to work out by hand: scrap makes 10 in 5 minutes of skill 1 per
// size unit, alcohol 7 in 3; a collection pays half its amount again in cans.
inline ContentDataTable TestRooms() {
    const nlohmann::json number = "Number";
    auto row = [](const char* id, double amount, double minutes) {
        return nlohmann::json{{"id", id},           {"baseProduction", amount}, {"baseProductionTime", minutes},
                              {"lvlMultipler", 1.5}, {"sizeMultipler", 1.2}};
    };
    return hobotest::Table("productionRooms",
                           {{"id", "Text"},
                            {"baseProduction", number},
                            {"baseProductionTime", number},
                            {"lvlMultipler", number},
                            {"sizeMultipler", number}},
                           {row("production_0", 10, 5), row("production_1", 7, 3), row("production_2", 4, 2),
                            row("production_3", 3, 6), row("production_4", 2, 4)});
}

// The shelter's grid with the economy and production as the main scene wires them, on the game
// clock at START with the first tick (which only stores the time) done.
class ProductionTest : public gridtest::GridTest {
public:
    static constexpr std::int64_t START = 1'800'000'000;
    static constexpr std::int64_t DAY = 86'400;

    ProductionTest() {
        {
            platform::World::CreationBatch batch(world());
            time = &headless.Create("ManagerTime").AddComponent<ManagerTime>();
            time->allowLocalTime = true;
            ads = &headless.Create("ManagerIronSource").AddComponent<economytest::FakeIronSource>();
            const EconomyParts economy = BuildEconomy(content, *parts.managers, ads);
            income = economy.income;
            tokens = economy.tokens;
            building->managerElectricity = economy.electricity;
            MainGameProduction::Build(roomRows, settings, parts);
        }
        bus = parts.managers->gameObject().GetComponent<GameEventBus>();
        humans = parts.managers->managerObjectHumans.Get();
        bus->Register(GameEventType::RESOURCE, GameEventCallback::From([this](GameEvent& e) {
            const auto& r = static_cast<ResourceGameEvent&>(e);
            // The per-second usage of every tick is not what these tests look at.
            if (r.change != 0) events.push_back({r.resource, r.change, r.current});
        }));
        FrameAt(START);
        // The hobos drink and smoke nothing, so that the stocks change by collections alone.
        income->usageLocked = true;
        income->UpdateAllUsageAndDemand();
    }

    ~ProductionTest() override { platform::Time::SetTimeScale(1); }

    // The game clock at t, and a frame with it.
    void ClockAt(std::int64_t t) { testsupport::ClockAt(*time, t); }
    void FrameAt(std::int64_t t) { testsupport::FrameAt(headless, *time, t); }

    // A working hobo whose stat for the kind is `skill`: level 2 caps his stats at 5.
    ThisHuman& Worker(ThisRoom& room, int skill) {
        ThisHuman& human = MakeHobo();
        headless.Step();
        human.Level = 2;
        ThisHuman::StatMap stats;
        for (Stats stat : People::STATS) stats[stat] = 1;
        stats[Rooms::GetRoomStat(room.roomId)] = skill;
        human.stats(stats);
        if (!room.MoveHumanHere(human, true, false)) throw std::runtime_error("no place for the worker");
        return human;
    }
    static ThisRoomProduction& ProductionOf(ThisRoom& room) {
        auto* p = room.gameObject().GetComponent<ThisRoomProduction>();
        if (!p) throw std::runtime_error("not a production room");
        return *p;
    }
    static ThisRoomMaterial& PanelOf(ThisRoom& room) { return *ProductionOf(room).panelMaterial; }
    // A room of the kind on the two cells from (x, y), with one worker of the skill.
    ThisRoom& WorkingRoom(Room kind, int x, int skill, int y = 0) {
        ThisRoom& room = Build(x, y, kind);
        Worker(room, skill);
        return room;
    }
    // Steps the frames of a collection's picture, on scaled time.
    void PlayOut(double seconds = 1.2) { headless.RunFor(seconds); }

    std::vector<std::string> AnalyticsNamed(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [event, params] : analytics->events)
            if (event == name) values.push_back(params.at("value") + " " + params.at("place"));
        return values;
    }

    ContentDataTable roomRows = TestRooms();
    ContentDataTable settings =
        hobotest::Table("productionSettings", {{"id", "Text"}, {"value", "Number"}}, {{{"id", "cansRatio"}, {"value", 0.5}}});
    ManagerTime* time = nullptr;
    GameEventBus* bus = nullptr;
    ManagerIncome* income = nullptr;
    ManagerTokens* tokens = nullptr;
    economytest::FakeIronSource* ads = nullptr;
    ManagerObjectHumans* humans = nullptr;
    std::vector<economytest::Dispatched> events;
};

}  // namespace productiontest
