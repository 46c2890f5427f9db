/*
 * Times ManagerIncome::Tick on a shelter of fixed make-up. The constructor creates the managers,
 * rooms and hobos in one batch, joins them by hand to each other and to the game's tables, and
 * steps the world once. The benchmark then calls Tick directly, without stepping the world again.
 */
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
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoom.h"

namespace {

using Room = Rooms::Room;

using bench::Content;

// The income manager over 100 production rooms of mixed sizes and levels and 200 hobos.
struct EconomyWorld : bench::BenchWorld {
    ManagerIncome* income = nullptr;

    EconomyWorld() {
        constexpr std::array<Room, 3> kinds{Room::production_0, Room::production_1, Room::production_2};
        {
            // The inner braces end the batch before Step, so that the step runs on the complete
            // shelter.
            platform::World::CreationBatch batch(world);
            bench::AddExperienceRules(world);
            platform::GameObject& scripts = world.CreateGameObject("ManagerScripts");
            income = &scripts.AddComponent<ManagerIncome>();
            auto& rooms = scripts.AddComponent<ManagerObjectRooms>();
            auto& humans = scripts.AddComponent<ManagerObjectHumans>();
            Static_ManagersFields& published = scripts.AddComponent<Static_Managers>();
            published.managerObjectRooms = &rooms;
            published.managerObjectHumans = &humans;
            income->settings = &Content().Table("economySettings");
            income->usageData = &Content().Row("scrapUsage").data;
            for (int i = 0; i < 100; ++i) {
                ThisRoom& room = world.CreateGameObject("Room").AddComponent<ThisRoom>();
                // Kind and size both follow i % 3, so production_0 rooms have size 1, production_1
                // size 2 and production_2 size 3. The level follows i % 5, which gives 15
                // different combinations. Every seventh room, from 0 to 98, has its electricity
                // off: 15 of the 100.
                room.roomId = kinds[static_cast<std::size_t>(i % 3)];
                room.size(1 + i % 3);
                room.lvl(1 + i % 5);
                room.electricity(i % 7 != 0);
                rooms.production.emplace_back(&room.gameObject());
            }
            for (int i = 0; i < 200; ++i) {
                ThisHuman& human = world.CreateGameObject("Hobo").AddComponent<ThisHuman>();
                human.humanData = &Content().Row("hoboSettings");
                human.humanMaleNames = &Content().Table("hoboNamesMale");
                human.humanFemaleNames = &Content().Table("hoboNamesFemale");
                // Puts 20 hobos on the street and sends the other 180 through ToRoom.
                if (i % 10 == 0)
                    Whereabouts::ToStreet(human, nullptr, &humans);
                else
                    Whereabouts::ToRoom(human, nullptr, &humans);
            }
        }
        Step();
    }
};

// One tick of dt seconds: a clock second online, or a 30-day gap caught up in one step.
void BM_Tick(benchmark::State& state) {
    EconomyWorld economy;
    ManagerIncome& income = *economy.income;
    const float dt = static_cast<float>(state.range(0));
    for (auto _ : state) {
        // The stocks are set back before each tick; otherwise every iteration would start from
        // what the last one left, and the timings would not compare.
        income.currentAlcohol(1000);
        income.currentTabaco(1000);
        income.currentScrap(1000);
        income.Tick(dt);
    }
    benchmark::DoNotOptimize(income.currentScrap());
}
// The second argument is 2,592,000 seconds, which a float still holds exactly.
BENCHMARK(BM_Tick)->Arg(1)->Arg(30 * 24 * 60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
