// The save of a shelter with 100 rooms and a queue of hobos: collecting and writing it, reading
// it, and starting the main scene from it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/ManagerSaveLoad.h"
#include "framework/save/SaveFile.h"
#include "hobos/ExpManager.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "scenes/GameScenes.h"
#include "shelter/ManagerBuilding.h"

namespace {

namespace fs = std::filesystem;
using Room = Rooms::Room;

// The main scene, headless, in a data folder of its own.
class Shelter {
public:
    Shelter() {
        data = fs::temp_directory_path() / "shelter-bench-save";
        fs::remove_all(data);
        platform::DataFolder::SetOverride(data.string());
        world.emplace(clock);
        {
            platform::World::CreationBatch batch(*world);
            auto& experience = world->CreateGameObject("ExpManager");
            world->DontDestroyOnLoad(experience);
            auto& exp = experience.AddComponent<ExpManager>();
            exp.m_settings = &content.Row("expSettings");
            exp.m_expRequiredData = &content.Table("expRequired");
        }
        GameScenes::Register(*world, content, LaunchSettings{.localClock = true});
        world->LoadScene(GameScenes::First);
        Step(1);
        Start();
    }
    ~Shelter() {
        world.reset();
        platform::DataFolder::SetOverride("");
        fs::remove_all(data);
    }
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
    // A lift and five rooms of alternating kinds per floor, so that no two merge.
    void Build(int rooms) {
        ManagerBuilding& grid = *Static_Managers::ManagerBuilding();
        int built = 0;
        for (int y = 1; built < rooms && y < grid.mapSizeY; ++y) {
            grid.BuildRoom({0}, {y}, Room::transport_0, 1);
            ++built;
            for (int x = 1; built < rooms && x + 1 < grid.mapSizeX; x += 2, ++built)
                grid.BuildRoom({x, x + 1}, {y, y}, (x / 2) % 2 ? Room::bedroom_0 : Room::production_0, 1);
        }
    }
    ManagerSaveLoad& SaveLoad() { return *world->FindObjectOfType<ManagerSaveLoad>(); }

    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    platform::ManualClock clock;
    std::optional<platform::World> world;
    fs::path data;
};

void BM_CollectAndWrite(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
    for (auto _ : state) shelter.SaveLoad().SaveAll();
    state.counters["bytes"] = static_cast<double>(fs::file_size(SaveFile::Path()));
}
BENCHMARK(BM_CollectAndWrite)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    Shelter shelter;
    shelter.Build(100);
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
    shelter.SaveLoad().SaveAll();
    for (auto _ : state) shelter.Start();
}
BENCHMARK(BM_StartFromTheSave)->Unit(benchmark::kMillisecond);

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
