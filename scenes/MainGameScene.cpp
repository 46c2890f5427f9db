#include "framework/camera/ManagerCamera.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/connection/ThisPanel_Connection.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEventBus.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "framework/save/ManagerSaveLoad.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CameraRig.h"
#include "scenes/GameScenes.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"

using namespace UiKit;

namespace {
// The street and the ground the shelter is dug into, in world units.
constexpr platform::Rect shelterArea{-8, -40, 16, 44};
constexpr platform::Vector3 cameraStart{0, -3, -14};   // the street and the first floors
} // namespace

void GameScenes::BuildMainGameManagers(const ContentLibrary&, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    auto& scripts = world.CreateGameObject("ManagerScripts");
    scripts.AddComponent<GameEventBus>();
    parts.managers = &scripts.AddComponent<Static_Managers>();
    scripts.AddComponent<Static_Panels>();
    scripts.AddComponent<Static_Objects>();
    scripts.AddComponent<Static_Factories>();
    scripts.AddComponent<ManagerSaveLoad>();
}

void GameScenes::BuildMainGameWorld(const ContentLibrary&, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    auto& rig = CameraRig::Build(shelterArea, cameraStart);
    parts.managers->managerCamera = &rig;
    parts.camera = &rig;

    auto ground = [&](const char* name, platform::Vector2 at, platform::Vector2 size, platform::Color color, int order) {
        auto& o = world.CreateGameObject(name);
        o.transform().localPosition = {at.x, at.y, 1};
        auto& sprite = o.AddComponent<platform::SpriteRenderer>();
        sprite.size = size;
        sprite.color = color;
        sprite.sortingOrder = order;
    };
    ground("Sky", {0, 12}, {60, 24}, {0.30f, 0.38f, 0.52f, 1}, -10);
    ground("Street", {0, 0.25f}, {60, 0.5f}, {0.32f, 0.32f, 0.34f, 1}, -5);
    ground("Earth", {0, -30}, {60, 60}, {0.27f, 0.19f, 0.13f, 1}, -9);
}

void GameScenes::BuildMainGameInterface(const ContentLibrary&, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    auto& uiObject = world.CreateGameObject("UI");
    auto& managerUI = uiObject.AddComponent<ManagerUI>();

    auto& hud = Canvas("Canvas_HUD");
    hud.transform().SetParent(&uiObject.transform(), false);

    // The connection panel: shown while the game waits for its clock.
    auto& panel = Panel("PanelConnection", hud.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.72f});
    panel.gameObject().tag = "UI";
    auto& box = Panel("Box", panel.transform(), Anchor::Centre(), {0, 0}, {880, 520}, Palette::Panel);
    Label("Title", box.transform(), Anchor::Top(), {0, -50}, {800, 120}, "Connecting to the time server", 54);
    auto& refresh = Button("ButtonRefresh", box.transform(), Anchor::Bottom(), {0, 60}, {420, 140}, "");
    auto& connection = panel.gameObject().AddComponent<ThisPanel_Connection>();
    connection.buttonRefresh = &refresh;
    connection.textButtonRefresh = refresh.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    connection.managerUI = &managerUI;

    auto& manager = world.CreateGameObject("ManagerConnection").AddComponent<ManagerConnection>();
    manager.panelConnection = &connection;

    parts.camera->managerUI = &managerUI;
    parts.camera->raycasters = {hud.gameObject().GetComponent<platform::ui::GraphicRaycaster>()};
    parts.managers->managerUI = &managerUI;
}
