/*
 * Times one full frame of the main scene with its hobos at work and on the move. HobosWorld does
 * the costly setup in its constructor: it attaches the renderer, loads the scenes, builds the
 * rooms, places the hobos and runs warm-up frames. The timed loop then calls Frame, which steps
 * the world and turns round the walkers that have arrived, so the traffic keeps going for however
 * many iterations run. Two counters, taken after the loop, show how many hobos were really working
 * and walking.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "bench/BenchContent.h"
#include "bench/BenchDataFolder.h"
#include "bench/BenchWorld.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "scenes/GameScenes.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

namespace {

using Room = Rooms::Room;

using bench::Content;

// The main scene with 100 rooms on 20 floors and 200 hobos: 100 at work in the upper rooms,
// 100 walking between the street and the lower floors through the lift column, drawn on the
// null backend.
struct HobosWorld : bench::BenchDataFolder, bench::BenchWorld {
    platform::NullRenderer renderer;
    std::vector<ThisHuman*> workers;
    std::vector<ThisHuman*> walkers;
    std::vector<platform::Vector3> ends;  // each walker's floor end

    HobosWorld() {
        world.GetService<platform::RenderPipeline>().SetRenderer(&renderer);
        GameScenes::Register(world, Content(), LaunchSettings{.localClock = true});
        world.LoadScene(GameScenes::First);
        Step();
        world.LoadScene("MainGame");
        Step();
        ManagerBuilding& building = *Static_Managers::ManagerBuilding();
        // Neighbours of one row differ in kind, so that no two merge.
        constexpr std::array<Room, 5> kinds{Room::production_0, Room::production_1, Room::production_2,
                                            Room::warehouse_0, Room::school_0};
        std::vector<ThisRoom*> rooms;
        // Column 0 holds the lift and the rooms span columns 1-2, 3-4, up to 9-10. The shift by
        // row also varies the kinds vertically: row 1 starts with kinds[1], row 2 with kinds[2].
        for (int row = 1; row <= 20; ++row) {
            building.BuildRoom({0}, {row}, Room::transport_0, 1);
            for (int i = 0; i < 5; ++i)
                rooms.push_back(&building.BuildRoom({1 + 2 * i, 2 + 2 * i}, {row, row},
                                                    kinds[static_cast<std::size_t>((i + row) % 5)], 1));
        }
        for (int i = 0; i < 200; ++i) {
            ThisHuman& human = MakeHobo(-28.0f + static_cast<float>(i % 24));
            if (i < 100) {
                // Two hobos share a room, so i / 2 runs from 0 to 49: the first ten rows of five.
                rooms[static_cast<std::size_t>(i / 2)]->MoveHumanHere(human, true, false);
                workers.push_back(&human);
                continue;
            }
            // walkers and ends grow together, since Frame pairs them by index. Hobo 100 becomes
            // walker 0 with the end {4, -33, 0}.
            walkers.push_back(&human);
            ends.push_back({3.0f + static_cast<float>(i % 9), -3.0f * static_cast<float>(11 + i % 10), 0});
        }
        // No destination is set above; Frame hands them out, so these untimed frames get the
        // walkers under way before measuring.
        for (int i = 0; i < 120; ++i) Frame();
    }
    // The renderer is a member and dies before the inherited world, so the pipeline must let go of
    // it first.
    ~HobosWorld() { world.GetService<platform::RenderPipeline>().SetRenderer(nullptr); }

    ThisHuman& MakeHobo(float x) {
        platform::GameObject* object = nullptr;
        // Drawn once and used for both the prefab and the field, so that the two agree.
        const People::Gender gender = People::RandHoboGender();
        {
            platform::World::CreationBatch batch(world);
            object = &world.Instantiate(People::GetHumanPrefab(gender));
            object->transform().SetPosition({x, 0, -2.2f});
        }
        ThisHuman& human = *object->GetComponent<ThisHuman>();
        human.gender = gender;
        object->GetComponent<ThisHumanBody>()->InitRandomBody();
        return human;
    }

    // One frame; a walker who reached one end sets off for the other.
    void Frame() {
        Step();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            platform::NavMeshAgent& agent = *walkers[i]->agent;
            if (agent.RemainingDistance() > agent.stoppingDistance) continue;
            // The last goal, not the position, tells the direction: the street goal has y 0, while
            // the floor ends lie at -33 or lower.
            const bool onStreet = agent.GetDestination().y > -1;
            agent.SetDestination(onStreet ? ends[i] : platform::Vector3{-20, 0, -2.2f});
        }
    }
};

void BM_MainSceneFrameWith200Hobos(benchmark::State& state) {
    HobosWorld scene;
    for (auto _ : state) scene.Frame();
    // What the frames were made of: the hobos at work and those on their way.
    state.counters["working"] = static_cast<double>(
        std::count_if(scene.workers.begin(), scene.workers.end(), [](const ThisHuman* h) { return h->work; }));
    state.counters["walking"] = static_cast<double>(
        std::count_if(scene.walkers.begin(), scene.walkers.end(), [](const ThisHuman* h) { return h->IsMoving(); }));
}
BENCHMARK(BM_MainSceneFrameWith200Hobos)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
