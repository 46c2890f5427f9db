// The save of a shelter with 100 rooms and 200 hobos at work: collecting and writing it, reading
// it, and starting the main scene from it.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchDataFolder.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/ManagerSaveLoad.h"
#include "framework/save/SaveFile.h"
#include "platform/app/KeepFreedMemory.h"
#include "platform/core/World.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "scenes/GameScenes.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

namespace {

namespace fs = std::filesystem;
using Room = Rooms::Room;

// The main scene, headless, in a data folder of its own.
class Shelter {
public:
    Shelter() {
        platform::KeepFreedMemory();  // as the game's start does
        world.emplace(clock);
        GameScenes::Register(*world, content, LaunchSettings{.localClock = true});
        world->LoadScene(GameScenes::First);
        Step(1);
        Start();
    }
    ~Shelter() { world.reset(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60);
            world->Step();
        }
    }
    void Start() {
        world->LoadScene("MainGame");
        Step(2);
    }
    // Per floor a lift and three rooms of alternating kinds (two of size 2, one of size 1, so that
    // none merge): 100 rooms give 250 work places.
    void Build(int rooms) {
        ManagerBuilding& grid = *Static_Managers::ManagerBuilding();
        constexpr std::array<std::pair<int, int>, 3> spans{{{1, 4}, {5, 8}, {9, 10}}};
        int built = 0;
        for (int y = 1; built < rooms && y < grid.mapSizeY; ++y) {
            grid.BuildRoom({0}, {y}, Room::transport_0, 1);
            ++built;
            for (std::size_t i = 0; i < spans.size() && built < rooms; ++i, ++built)
                grid.BuildSavedRoom(spans[i].first, spans[i].second, y,
                                    (y + static_cast<int>(i)) % 2 ? Room::bedroom_0 : Room::production_0, 1);
        }
    }
    // Hobos from the entrance queue, each moved at once into the next free work place.
    void Populate(int hobos) {
        ManagerQueue& queue = *Static_Managers::ManagerQueue();
        std::vector<ThisRoom*> rooms;
        for (ThisRoom* room : ThisRoom::AllRooms)
            if (room->roomId == Room::bedroom_0 || room->roomId == Room::production_0) rooms.push_back(room);
        std::size_t next = 0;
        for (int placed = 0; placed < hobos && next < rooms.size();) {
            ThisHuman* hobo = queue.GetLastIndex() >= 0 ? queue.AddNewToQueue() : nullptr;
            if (hobo) {
                while (next < rooms.size() && !rooms[next]->MoveHumanHere(*hobo, true, false)) ++next;
                ++placed;
            }
            Step(1);  // the queue lets one hobo go a frame
        }
    }
    ManagerSaveLoad& SaveLoad() { return *world->FindObjectOfType<ManagerSaveLoad>(); }

    bench::BenchDataFolder data;  // made before the world and removed after it
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    platform::ManualClock clock;
    std::optional<platform::World> world;
};

void BM_CollectAndWrite(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    shelter.Populate(200);
    ManagerSaveLoad& saveLoad = shelter.SaveLoad();
    for (auto _ : state) saveLoad.SaveAll();
    state.counters["hobos"] = static_cast<double>(Static_Managers::ManagerObjectHumans()->GetHumansInShelterCount());
    state.counters["bytes"] = static_cast<double>(fs::file_size(SaveFile::Path()));
}
BENCHMARK(BM_CollectAndWrite)->Unit(benchmark::kMillisecond);

// The same save without the file: the game's own work, apart from the disk's.
void BM_CollectAndEncode(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    shelter.Populate(200);
    ManagerSaveLoad& saveLoad = shelter.SaveLoad();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = SaveFile::Bytes(saveLoad.PrepareAll());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_CollectAndEncode)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    shelter.Populate(200);
    shelter.SaveLoad().SaveAll();
    const auto size = static_cast<std::int64_t>(fs::file_size(SaveFile::Path()));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Load(SaveFile::Path()));
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

// The whole start of the main scene from the save: the scene's build, reading and the rebuild.
void BM_StartFromTheSave(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    shelter.Populate(200);
    shelter.SaveLoad().SaveAll();
    for (auto _ : state) shelter.Start();
}
BENCHMARK(BM_StartFromTheSave)->Unit(benchmark::kMillisecond);

// The main scene's first frame alone: reading the save and the rebuild, without the old scene's
// teardown and the new one's build.
void BM_FirstFrameFromTheSave(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    shelter.Populate(200);
    shelter.SaveLoad().SaveAll();
    for (auto _ : state) {
        state.PauseTiming();
        shelter.world->LoadScene("MainGame");
        state.ResumeTiming();
        shelter.Step(1);
    }
    state.counters["hobos"] = static_cast<double>(Static_Managers::ManagerObjectHumans()->GetHumansInShelterCount());
}
BENCHMARK(BM_FirstFrameFromTheSave)->Unit(benchmark::kMillisecond);

// The same start without a save, to tell the rebuild from the scene's own build.
void BM_StartANewGame(benchmark::State& state) {
    Shelter shelter;
    for (auto _ : state) {
        platform::Files::Delete(SaveFile::Path());
        shelter.Start();
    }
}
BENCHMARK(BM_StartANewGame)->Unit(benchmark::kMillisecond);

}  // namespace
