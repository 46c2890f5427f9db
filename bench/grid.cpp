#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/BenchContent.h"
#include "bench/BenchWorld.h"
#include "framework/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/rooms/RoomTemplates.h"
#include "scenes/rooms/ShelterGrid.h"
#include "shelter/ManagerBuilding.h"

namespace {

using Room = Rooms::Room;

using bench::Content;

// A world with the grid of the game's tables (12 × 30), its entrance's corner at the origin.
struct GridWorld : bench::BenchWorld {
    ManagerBuilding* grid = nullptr;

    GridWorld() {
        RoomTemplates::Register(world);
        {
            platform::World::CreationBatch batch(world);
            grid = ShelterGrid::Build(world.CreateGameObject("ManagerScripts"), Content(), {0, 0, 0}, {1, 0, -2.5f})
                       .building;
        }
        Step();
    }
    // Every row full: a lift on the left and rooms of changing kinds up to the last placeholder.
    int Fill() {
        constexpr std::array<Room, 4> kinds{Room::production_0, Room::production_1, Room::bedroom_0,
                                            Room::production_2};
        int built = 0;
        for (int y = 0; y < grid->mapSizeY; ++y) {
            if (y > 0) {
                grid->BuildRoom({0}, {y}, Room::transport_0, 1);
                ++built;
            }
            for (int x = y == 0 ? 3 : 1; x + 1 < grid->mapSizeX; x += 2) {
                if (!grid->IsBuild(x, y)) break;
                grid->BuildRoom({x, x + 1}, {y, y}, kinds[static_cast<std::size_t>((x + y) % 4)], 1);
                ++built;
            }
        }
        return built;
    }
};

void BM_FillTheGrid(benchmark::State& state) {
    int built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<GridWorld>();
        state.ResumeTiming();
        built = world->Fill();
        world->Step();  // the replaced placeholders go at the end of the frame
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["buildings"] = built;
    state.SetItemsProcessed(state.iterations() * built);
}
BENCHMARK(BM_FillTheGrid)->Unit(benchmark::kMillisecond);

// The camera's pick: every hit under a screen point, nearest first, and the first room among them.
void BM_PickRoomUnderScreenPoint(benchmark::State& state) {
    GridWorld world;
    world.Fill();
    world.Step();
    platform::GameObject& eye = world.world.CreateGameObject("Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = {12, -44, -14};
    eye.AddComponent<platform::Camera>().orthographicSize = 48;  // the whole grid in view
    const platform::Camera& camera = *eye.GetComponent<platform::Camera>();
    platform::Random random(5);
    int found = 0;
    for (auto _ : state) {
        const platform::Vector2 point{random.Range(0.0f, static_cast<float>(camera.PixelSize().x)),
                                      random.Range(0.0f, static_cast<float>(camera.PixelSize().y))};
        for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(camera.ScreenPointToRay(point)))
            if (hit.gameObject->CompareTag("Room")) {
                ++found;
                break;
            }
    }
    state.counters["hitRate"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PickRoomUnderScreenPoint);

}  // namespace
