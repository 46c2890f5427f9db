#include <benchmark/benchmark.h>

#include <array>

#include "bench/BenchContent.h"
#include "bench/BenchWorld.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "hobos/Whereabouts.h"
#include "platform/core/World.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameProduction.h"
#include "scenes/rooms/RoomTemplates.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ProductionTick.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"

namespace {

using Room = Rooms::Room;

using bench::Content;

// 100 production rooms of the game's templates, of every kind, size and level, with 200 hobos at
// work in them; every seventh room has no power.
struct ProductionWorld : bench::BenchWorld {
    ManagerIncome* income = nullptr;
    ManagerObjectRooms* rooms = nullptr;

    ProductionWorld() {
        constexpr std::array<Room, 5> kinds{Room::production_0, Room::production_1, Room::production_2,
                                            Room::production_3, Room::production_4};
        RoomTemplates::Register(world);
        std::vector<ThisHuman*> hobos;
        {
            platform::World::CreationBatch batch(world);
            bench::AddExperienceRules(world);
            platform::GameObject& scripts = world.CreateGameObject("ManagerScripts");
            income = &scripts.AddComponent<ManagerIncome>();
            income->settings = &Content().Table("economySettings");
            income->usageData = &Content().Row("scrapUsage").data;
            rooms = &scripts.AddComponent<ManagerObjectRooms>();
            auto& humans = scripts.AddComponent<ManagerObjectHumans>();
            auto& published = scripts.AddComponent<Static_Managers>();
            published.managerIncome = income;
            published.managerObjectRooms = rooms;
            published.managerObjectHumans = &humans;
            GameScenes::MainGameParts parts;
            parts.managers = &published;
            MainGameProduction::Build(Content().Table("productionRooms"), Content().Table("productionSettings"),
                                      parts);
            for (int i = 0; i < 200; ++i) {
                ThisHuman& human = world.CreateGameObject("Hobo").AddComponent<ThisHuman>();
                human.humanData = &Content().Row("hoboSettings");
                human.humanMaleNames = &Content().Table("hoboNamesMale");
                human.humanFemaleNames = &Content().Table("hoboNamesFemale");
                Whereabouts::ToRoom(human, nullptr, &humans);
                hobos.push_back(&human);
            }
        }
        for (int i = 0; i < 100; ++i) {
            const Room kind = kinds[static_cast<std::size_t>(i % 5)];
            platform::GameObject& object = world.Instantiate(Rooms::GetRoomPrefab(kind, 1 + i % 3, 1 + i % 3));
            ThisRoom& room = *object.GetComponent<ThisRoom>();
            room.size(1 + i % 3);
            room.lvl(1 + i % 3);
            room.electricity(i % 7 != 0);
            rooms->production.emplace_back(&object);
            room.MoveHumanHere(*hobos[static_cast<std::size_t>(2 * i)], true, false);
            room.MoveHumanHere(*hobos[static_cast<std::size_t>(2 * i + 1)], true, false);
        }
        Step();
    }

    // Every batch back to its start (or to just short of its end), so that each tick does the same
    // work; a frame passes, as in the game, so that the panels' ended tweens are let go.
    void Restart(float progress = 0) {
        for (const auto& room : rooms->production) {
            auto& production = *room->GetComponent<ThisRoomProduction>();
            production.MaterialCollected();
            production.completePrecent(progress);
        }
        Step();
    }
};

// The production step alone, over a clock second or a 30-day gap (where every batch completes).
void BM_ProductionStep(benchmark::State& state) {
    ProductionWorld w;
    const ProductionTick& tick = *w.world.FindObjectOfType<ProductionTick>();
    const float dt = static_cast<float>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.Restart();
        state.ResumeTiming();
        tick.MakeAllProductionTicks(dt);
    }
}
BENCHMARK(BM_ProductionStep)->Arg(1)->Arg(30 * 24 * 60 * 60)->Unit(benchmark::kMicrosecond);

// The whole income tick with production joined.
void BM_IncomeTickWithProduction(benchmark::State& state) {
    ProductionWorld w;
    const float dt = static_cast<float>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.Restart();
        w.income->currentAlcohol(1000);
        w.income->currentTabaco(1000);
        w.income->currentScrap(1000);
        state.ResumeTiming();
        w.income->Tick(dt);
    }
}
BENCHMARK(BM_IncomeTickWithProduction)->Arg(1)->Arg(30 * 24 * 60 * 60)->Unit(benchmark::kMicrosecond);

// The same tick when it finishes every batch either way: from just short of the end over a second,
// or from the start over 30 days. Equal work, so equal cost: the gap is one step, not a loop.
void BM_IncomeTickFinishingEveryBatch(benchmark::State& state) {
    ProductionWorld w;
    const float dt = static_cast<float>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.Restart(dt > 1 ? 0.0f : 0.9999f);
        w.income->currentAlcohol(1000);
        w.income->currentTabaco(1000);
        w.income->currentScrap(1000);
        state.ResumeTiming();
        w.income->Tick(dt);
    }
}
BENCHMARK(BM_IncomeTickFinishingEveryBatch)->Arg(1)->Arg(30 * 24 * 60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
