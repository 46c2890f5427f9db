/*
 * Builds the scene that the hobo panel tests share and gives them helpers to make hobos, place
 * them and count what is drawn. The constructor installs recording services and a headless
 * renderer, builds the registries, camera, hub and panels in one creation batch, runs a frame and
 * then looks up the panels under test. Tests add hobos after that and drive the panels through the
 * stored pointers. The destructor undoes the two installations that reach beyond the fixture's own
 * members.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHumanCamera.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelAllHobosShow.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameHoboPanels.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/AnalyticsFakes.h"
#include "hobos/Whereabouts.h"

namespace hobocards {

namespace services = Analytics::Integrations;

// The hobo panels as the main scene builds them, with the hub, the camera and the registries they
// find by name, drawn by the headless renderer so that render targets can be counted.
class HoboCardTest : public hobotest::HoboTest {
protected:
    HoboCardTest() {
        // The fixture keeps its own reference to the recorder it hands over, so tests can read and
        // clear the events while the services write to it.
        services::AnalyticsServices::Install(analytics, std::make_shared<testsupport::QuietAttribution>(),
                                             std::make_shared<testsupport::QuietSocial>());
        world().GetService<platform::RenderPipeline>().SetRenderer(&renderer);
        {
            // The parts are filled step by step inside the batch: the registries come first, then
            // the camera is entered in both parts and the managers, and the hub and the panels are
            // built last from the result. The hub must exist before the panels, which are placed
            // under its HUD.
            platform::World::CreationBatch batch(world());
            GameScenes::MainGameParts parts;
            MainGameRegistries::Build(parts);
            MainGameRegistries::BuildObjects(parts);
            humans = parts.managers->managerObjectHumans.Get();
            camera = &headless.Create("ManagerCamera").AddComponent<ManagerCamera>();
            parts.camera = camera;
            parts.managers->managerCamera = camera;
            const MainGameHud::Hub hub = MainGameHud::BuildHub(parts);
            ui = &hub.ui;
            headless.Create("PanelBottomBar", &hub.hud.transform()).AddComponent<ThisPanelBottomBar>();
            MainGameHoboPanels::Build(parts, hub.hud.transform());
        }
        // The batch is closed and one frame has run before the panels are looked up.
        headless.Step();
        card = Static_Panels::s_hoboCard.Get();
        list = world().FindObjectOfType<ThisPanelAllHobos>(true);
        opener = world().FindObjectOfType<ThisPanelAllHobosShow>(true);
    }
    ~HoboCardTest() override {
        // The renderer is a member of this class and is destroyed before the base class and its
        // world. The pipeline must drop its pointer here, or it would be left pointing to a
        // destroyed renderer.
        world().GetService<platform::RenderPipeline>().SetRenderer(nullptr);
        // The installed services are shared by the whole process, so the recording ones are
        // replaced before the next test.
        services::AnalyticsServices::InstallDesktop();
    }

    // A hobo with a body to film and a portrait camera, at level 4 (stat cap 9).
    ThisHuman& Hobo(const std::string& name, std::array<int, 5> stats) {
        ThisHuman& human = MakeHobo();
        // CardNames reads the name of the game object, so it is set together with humanName.
        human.humanName = human.gameObject().name = name;
        human.Level = 4;
        ThisHuman::StatMap map;
        // Stats are given by position in the order of People::STATS. In {2, 8, 1, 9, 4} the second
        // value, 8, is alcohol and the third, 1, is tabaco.
        for (std::size_t k = 0; k < stats.size(); ++k) map[People::STATS[k]] = stats[k];
        human.stats(map);
        auto& body = human.gameObject().AddComponent<platform::SpriteRenderer>();
        body.size = {0.6f, 1.6f};
        body.color = {0.8f, 0.5f, 0.3f, 1};
        platform::GameObject& tv = headless.Create("CameraTV", &human.transform());
        tv.transform().localPosition = {0, 1, -3};
        tv.AddComponent<platform::Camera>().orthographicSize = 1;
        tv.AddComponent<ThisHumanCamera>();
        human.cameraTV = &tv;
        return human;
    }
    ThisHuman& ShelterHobo(const std::string& name, std::array<int, 5> stats) {
        ThisHuman& human = Hobo(name, stats);
        Whereabouts::ToRoom(human, nullptr, humans);
        return human;
    }
    // Nothing is checked before the dereference, so pass a hobo made by Hobo() or ShelterHobo(),
    // which set cameraTV and give it the component.
    static ThisHumanCamera& PortraitOf(const ThisHuman& human) { return *human.cameraTV->GetComponent<ThisHumanCamera>(); }

    // Render targets alive on the renderer now (textures are numbered from 1).
    int LiveTargets() const {
        int count = 0;
        // The scan covers the numbers 1 to 4095. A render target numbered 4096 or higher would be
        // missed, so a test must not create that many textures.
        for (platform::TextureId id = 1; id < 4096; ++id) count += renderer.IsRenderTarget(id) ? 1 : 0;
        return count;
    }
    std::vector<std::string> CardNames() const {
        std::vector<std::string> names;
        // Names come in the order of the cards, which lets tests compare sorting directly. Each
        // card must still have a living hobo.
        for (const ThisPanelHoboStats* c : list->Cards()) names.push_back(c->human->name);
        return names;
    }
    // Lets the panel effects run out.
    void Settle() { headless.RunFor(1.0); }

    platform::NullRenderer renderer;
    std::shared_ptr<testsupport::RecordedMain> analytics = std::make_shared<testsupport::RecordedMain>();
    // These pointers own nothing: the objects belong to the world and are found or created in the
    // constructor, so they must not be deleted here.
    ManagerObjectHumans* humans = nullptr;
    ManagerCamera* camera = nullptr;
    ManagerUI* ui = nullptr;
    ThisPanelHoboStats* card = nullptr;
    ThisPanelAllHobos* list = nullptr;
    ThisPanelAllHobosShow* opener = nullptr;
};

}  // namespace hobocards
