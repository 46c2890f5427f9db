/*
 * Opens and closes the list of all hobos again and again, to time it and to show whether render
 * targets, textures or memory pile up. Shelter builds the hobo panels and twelve hobos with
 * portrait cameras on a manual clock and a NullRenderer. The benchmark takes a baseline after ten
 * rounds, compares it with the state at the end, and reports the differences as counters and as a
 * line of text; it does not fail on growth by itself.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEventBus.h"
#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "hobos/Whereabouts.h"
#include "hobos/ThisHumanCamera.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelAllHobosShow.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "scenes/MainGameHoboPanels.h"
#include "scenes/MainGameParts.h"
#include "shelter/ManagerObjectRooms.h"

namespace {

using namespace platform;

constexpr int hobos = 12;
// Four bytes for each pixel of a portrait.
constexpr int targetBytes = ThisHumanCamera::RenderTarget::WIDTH * ThisHumanCamera::RenderTarget::HEIGHT * 4;

// The file counts in pages, and its second number is the resident part: with pages of 4096 bytes,
// 1000 pages are 4000 kB. Where the file cannot be read the result is 0.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The hobo panels of the main scene with a shelter of hobos that each carry a portrait camera,
// drawn by the headless renderer.
class Shelter {
public:
    Shelter() : world(clock) {
        renderer.SetRecording(false);
        world.GetService<RenderPipeline>().SetRenderer(&renderer);
        {
            World::CreationBatch batch(world);
            GameObject& scripts = world.CreateGameObject("ManagerScripts");
            scripts.AddComponent<GameEventBus>();
            GameScenes::MainGameParts parts;
            parts.managers = &scripts.AddComponent<Static_Managers>();
            GameObject& registries = world.CreateGameObject("ManagerObjectScripts");
            humans = &registries.AddComponent<ManagerObjectHumans>();
            auto& exp = registries.AddComponent<ExpManager>();
            exp.m_settings = &content.Row("expSettings");
            exp.m_expRequiredData = &content.Table("expRequired");
            parts.managers->managerObjectRooms = &registries.AddComponent<ManagerObjectRooms>();
            parts.managers->managerObjectHumans = humans;
            parts.camera = &world.CreateGameObject("ManagerCamera").AddComponent<ManagerCamera>();
            GameObject& uiObject = world.CreateGameObject("UI");
            uiObject.AddComponent<ManagerUI>();
            GameObject& hud = world.CreateGameObject("Canvas_HUD", &uiObject.transform());
            hud.AddComponent<ui::Canvas>();
            world.CreateGameObject("PanelBottomBar", &hud.transform()).AddComponent<ThisPanelBottomBar>();
            // Build takes the managers and the camera from parts, so both are set before this
            // call.
            MainGameHoboPanels::Build(parts, hud.transform());
        }
        Step(1);
        for (int i = 0; i < hobos; ++i) AddHobo(i);
        list = world.FindObjectOfType<ThisPanelAllHobos>(true);
        opener = world.FindObjectOfType<ThisPanelAllHobosShow>(true);
    }
    // Takes the renderer out of the pipeline while both are alive. The members then go in reverse
    // order, the world before the renderer.
    ~Shelter() { world.GetService<RenderPipeline>().SetRenderer(nullptr); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60.0);
            world.Step();
        }
    }
    // Opens the list and draws it once.
    void Open() {
        opener->ShowPanel();
        Step(1);
    }
    // Closes it until the close has run out.
    void Close() {
        list->ClosePanel();
        // Thirty steps are half a second on the manual clock.
        Step(30);
    }
    int LiveTargets() const {
        int count = 0;
        // Live targets are found by asking about each id from 1 to 65535; a target with a higher
        // id would be missed. That is slow, so the benchmark calls it only outside the timed loop.
        for (TextureId id = 1; id < 1 << 16; ++id) count += renderer.IsRenderTarget(id) ? 1 : 0;
        return count;
    }
    int LiveTextures() const { return renderer.LiveTextures(); }

private:
    void AddHobo(int i) {
        ThisHuman* human = nullptr;
        {
            // The batch covers the hobo together with its portrait camera and ends before ToRoom,
            // which therefore works on a finished object.
            World::CreationBatch batch(world);
            GameObject& object = world.CreateGameObject("Hobo");
            human = &object.AddComponent<ThisHuman>();
            human->humanData = &content.Row("hoboSettings");
            human->humanMaleNames = &content.Table("hoboNamesMale");
            human->humanFemaleNames = &content.Table("hoboNamesFemale");
            // Hobos stand two units apart, from x = 0 to x = 22; bodies 0.6 wide do not overlap.
            object.transform().SetPosition({static_cast<float>(2 * i), 0, 0});
            auto& body = object.AddComponent<SpriteRenderer>();
            body.size = {0.6f, 1.6f};
            GameObject& tv = world.CreateGameObject("CameraTV", &object.transform());
            tv.transform().localPosition = {0, 1, -3};
            tv.AddComponent<Camera>();
            tv.AddComponent<ThisHumanCamera>();
            human->cameraTV = &tv;
        }
        Whereabouts::ToRoom(*human, nullptr, humans);
    }

    // The order of these members matters: the world is made from the clock, and the hobos point
    // into the content's tables, so both come before the world and outlive it. The three pointers
    // at the end refer to components that belong to the world.
    ManualClock clock;
    ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
    NullRenderer renderer;
    World world;
    ManagerObjectHumans* humans = nullptr;
    ThisPanelAllHobos* list = nullptr;
    ThisPanelAllHobosShow* opener = nullptr;
};

// One iteration opens and closes the list of twelve hobos; after 100 of them the render targets,
// the textures and the process memory must be where they were after the first ten.
void BM_OpenCloseAllHobosList(benchmark::State& state) {
    Shelter shelter;
    long rssWarm = 0;
    int texturesWarm = 0, iteration = 0;
    for (auto _ : state) {
        shelter.Open();
        shelter.Close();
        // The first rounds may fill caches and pools that are then reused; measuring from the
        // tenth keeps that out of the growth.
        if (++iteration == 10) {
            rssWarm = ResidentKilobytes();
            texturesWarm = shelter.LiveTextures();
        }
    }
    // Counted with the list closed, so a target still alive here was not released by the close.
    // The list is then opened once more to count the targets it uses, and closed again before the
    // growth is taken, which therefore covers 91 rounds: 11 to 100 and this one.
    const int targets = shelter.LiveTargets();
    shelter.Open();
    const int whileOpen = shelter.LiveTargets();
    shelter.Close();
    // Can be negative, when the process has given memory back since the tenth round.
    const long rssGrowth = ResidentKilobytes() - rssWarm;
    const int textureGrowth = shelter.LiveTextures() - texturesWarm;
    state.counters["targets_open"] = whileOpen;
    state.counters["live_targets"] = targets;
    state.counters["target_bytes"] = targets * targetBytes;
    state.counters["texture_growth"] = textureGrowth;
    state.counters["rss_growth_kb"] = static_cast<double>(rssGrowth);
    std::cout << "After " << iteration << " opens and closes of a list of " << hobos << " hobos: " << targets
              << " render targets alive (" << targets * targetBytes << " bytes), texture count grown by "
              << textureGrowth << " since open 10, process memory grown by " << rssGrowth << " kB; " << whileOpen
              << " targets while the list is open\n";
}
// The count is fixed because the baseline needs at least ten rounds; with fewer, it would stay 0
// and the whole process would count as growth.
BENCHMARK(BM_OpenCloseAllHobosList)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
