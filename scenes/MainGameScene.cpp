#include "framework/audio/ManagerSounds.h"
#include "framework/audio/SoundFolder.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/connection/ThisPanel_Connection.h"
#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/rebuild/ManagerRebuildAll.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/save/ManagerSaveLoad.h"
#include "framework/settings/ExitGameView.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SettingsView.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanel_TopBackglihtFire.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/ManagerLootboxes.h"
#include "scenes/ButtonAction.h"
#include "scenes/CameraRig.h"
#include "scenes/ContinuedGameView.h"
#include "scenes/GameScenes.h"
#include "scenes/MainGameEconomy.h"
#include "scenes/MainGameFire.h"
#include "scenes/MainGamePopups.h"
#include "scenes/MainGameHoboPanels.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameDropSlot.h"
#include "scenes/MainGameItems.h"
#include "scenes/MainGameLootbox.h"
#include "scenes/MainGameToasts.h"
#include "scenes/MainGameTooltips.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameQuests.h"
#include "scenes/MainGameRegistries.h"
#include "scenes/MainGameRoomPanel.h"
#include "scenes/MainGameSchool.h"
#include "scenes/MainGameScavenging.h"
#include "scenes/MainGameServices.h"
#include "scenes/MainGameShop.h"
#include "scenes/MainGameTrash.h"
#include "scenes/MainGameTutorial.h"
#include "scenes/ManagerStart.h"
#include "scenes/UiKit.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_MaterialUse.h"
#include "shelter/ThisPanel_Resurect.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"
#include "services/notifications/MobileNotificationsManager.h"

using namespace UiKit;

namespace {
// The street and the ground the shelter is dug into, in world units.
constexpr platform::Rect shelterArea{-14, -90, 40, 96};  // the grid is 24 wide and 90 deep; the street runs left to the exit door
// The queue on the street and the entrance it leads to, with the first floor below.
constexpr platform::Vector3 cameraStart{-3.4f, -1, -17.5f};
constexpr platform::Vector2 firstFloors{6, -4};
// The queue on the street and the first room beside the entrance, to drag the one into the other.
constexpr platform::Rect doorway{-7.4f, 0, 15.4f, 3};
// Over the HUD and the hint line.
constexpr int CONNECTION_ORDER = 100;

// The settings popup and the quit confirmation, both hidden, with the HUD button that opens the settings.
platform::Transform& BuildSettingsPopups(platform::Transform& hud) {
    auto& root = Element("Settings", hud, Anchor::Stretch(), {}, {}).transform();
    // A popup: a dark backlight that closes it, a box that scales in and out.
    auto popup = [](const char* name, platform::Transform& parent, platform::Vector2 size,
                    platform::ui::Button*& backlight,
                    platform::Ref<UIAppearEffectBase>& disappear) -> platform::ui::Image& {
        auto& view = Element(name, parent, Anchor::Stretch(), {}, {}).transform();
        backlight = &Button("Backlight", view, Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f});
        backlight->gameObject().tag = "UI";
        auto& box = Panel("Box", view, Anchor::Centre(), {0, 0}, size, Palette::Panel);
        box.gameObject().tag = "UI";
        auto& appear = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
        appear.m_target = &box.gameObject();
        auto& vanish = view.gameObject().AddComponent<UIAppearEffectScaleUp>();
        vanish.m_target = &box.gameObject();
        vanish.m_activateOnEnable = false;
        vanish.m_startScale = {1, 1, 1};
        vanish.m_finalScale = {0, 0, 0};
        disappear = &vanish;
        return box;
    };

    auto& settings = root.gameObject().AddComponent<SettingsView>();
    // The button is one of the HUD's, under the top bar: the popups opened over the HUD cover it.
    auto& openButton =
        Tappable(Button("ButtonSettings", hud, {{1, 1}, {1, 1}, {1, 1}}, {-20, -250}, {240, 100}, "Settings"));
    openButton.gameObject().AddComponent<ButtonAction>().action = [&settings] { settings.OpenView(); };
    if (const platform::Transform* topBar = hud.Find("PanelTopMain"))
        openButton.transform().SetSiblingIndex(topBar->GetSiblingIndex() + 1);

    platform::ui::Button* backlight = nullptr;
    auto& box = popup("ViewSettings", root, {900, 1300}, backlight, settings.m_dissapearEffect);
    settings.m_view = &box.transform().GetParent()->gameObject();
    settings.m_backgroundCloseButton = backlight;
    Label("Title", box.transform(), Anchor::Top(), {0, -40}, {700, 110}, "Settings", 70);
    settings.m_closeButton =
        &Tappable(Button("ButtonClose", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-25, -25}, {110, 110}, "X"));
    auto row = [&](const char* name, float y, platform::Ref<platform::ui::Toggle>& toggle) {
        Label(name, box.transform(), Anchor::Top(), {-200, y}, {420, 100}, name, 50,
              platform::ui::TextAnchor::MiddleLeft);
        toggle = &Toggle(std::string(name) + "Toggle", box.transform(), Anchor::Top(), {330, y}, 90);
        toggle->gameObject().tag = "UI";
    };
    auto volume = [&](const char* name, float y, platform::Ref<platform::ui::Slider>& slider,
                      platform::Ref<platform::GameObject>& handle) {
        auto& bar = Bar(name, box.transform(), Anchor::Top(), {0, y}, {700, 50}, Palette::ButtonAlt);
        bar.gameObject().tag = "UI";
        bar.SetInteractable(true);
        auto& area = Element("Handle Slide Area", bar.transform(), Anchor::Stretch(), {}, {-60, 0});
        auto& knob = Panel("Handle", area.transform(), Anchor::Centre(), {}, {60, 40}, Palette::Button);
        bar.handleRect = &platform::ui::RectTransform::Of(knob.gameObject());
        slider = &bar;
        handle = &knob.gameObject();
    };
    row("Sounds", -190, settings.m_soundToggle);
    volume("SoundsVolume", -300, settings.m_soundSlider, settings.m_soundSliderHandle);
    row("Music", -410, settings.m_musicToggle);
    volume("MusicVolume", -520, settings.m_musicSlider, settings.m_musicSliderHandle);
    row("Notifications", -630, settings.m_notificationToggle);
    settings.m_policyGoToButton = &Tappable(Button("ButtonPolicy", box.transform(), Anchor::Bottom(), {-200, 330},
                                                      {380, 100}, "Privacy policy", Palette::PanelLight));
    settings.m_termsGoToButton = &Tappable(Button("ButtonTerms", box.transform(), Anchor::Bottom(), {200, 330},
                                                     {380, 100}, "Terms of service", Palette::PanelLight));
    settings.m_leaveButton = &Tappable(Button("ButtonLeave", box.transform(), Anchor::Bottom(), {-200, 80},
                                                 {380, 130}, "Leave game", Palette::Warning));
    settings.m_applyButton = &Tappable(
        Button("ButtonApply", box.transform(), Anchor::Bottom(), {200, 80}, {380, 130}, "Apply", Palette::ButtonAlt));

    // The confirmation comes after, so that it shows over the settings it is opened from.
    auto& exitHolder = Element("ExitGame", root, Anchor::Stretch(), {}, {}).transform();
    auto& exitView = exitHolder.gameObject().AddComponent<ExitGameView>();
    auto& exitBox = popup("ViewExitGame", exitHolder, {820, 560}, backlight, exitView.m_dissapearEffect);
    exitView.m_view = &exitBox.transform().GetParent()->gameObject();
    exitView.m_backgroundCloseButton = backlight;
    Label("Question", exitBox.transform(), Anchor::Top(), {0, -60}, {740, 200}, "Leave the shelter for now?", 58);
    exitView.m_yesButton = &Tappable(
        Button("ButtonYes", exitBox.transform(), Anchor::Bottom(), {-190, 70}, {330, 130}, "Yes", Palette::Warning));
    exitView.m_noButton = &Tappable(
        Button("ButtonNo", exitBox.transform(), Anchor::Bottom(), {190, 70}, {330, 130}, "No", Palette::ButtonAlt));
    settings.m_exitGameView = &exitView;

    // The back key closes the confirmation even during the tutorial, and the settings unless the confirmation is over
    // them.
    auto& exitBack = exitView.m_noButton->gameObject().AddComponent<UseButtonOnKeyPress>();
    exitBack.m_ignoreTutorial = true;
    settings.m_closeButton->gameObject().AddComponent<UseButtonOnKeyPress>().m_blockObjects = {exitView.m_view};

    settings.m_view->SetActive(false);
    exitView.m_view->SetActive(false);
    return root;
}
} // namespace

void GameScenes::BuildMainGameManagers(const ContentLibrary& content, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    MainGameRegistries::Build(parts);
    platform::GameObject& scripts = parts.managers->gameObject();
    scripts.AddComponent<ManagerSaveLoad>();
    scripts.AddComponent<ManagerRebuildAll>().hoboSettings = &content.Row("hoboSettings");
    auto& phone = world.CreateGameObject("MobileNotificationsManager").AddComponent<MobileNotificationsManager>();
    phone.notificationsData = &content.Table("mobileNotifications");
    auto& sounds = world.CreateGameObject("ManagerSounds").AddComponent<ManagerSounds>();
    SoundFolder::Configure(sounds, SHELTER_CONTENT_DIR "/sounds");
    world.CreateGameObject("SettingsManager").AddComponent<SettingsManager>();
    BuildEconomy(content, *parts.managers);
    auto& lootboxes = scripts.AddComponent<ManagerLootboxes>();
    lootboxes.lootboxesData = &content.Table("lootboxes");
    lootboxes.lootboxesItemsData = &content.Table("lootboxesItems");
    parts.lootboxes = &lootboxes;
    MainGameShop::BuildManager(content, parts);
    MainGameServices::Build(content, parts);
}

void GameScenes::BuildMainGameWorld(const ContentLibrary&, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    auto& rig = CameraRig::Build(shelterArea, cameraStart, firstFloors);
    rig.builtArea = [] {
        std::vector<platform::GameObject*> rooms;
        for (ThisRoom* room : ThisRoom::AllRooms) rooms.push_back(&room->gameObject());
        return ManagerCamera::AreaOf(rooms);
    };
    parts.managers->managerCamera = &rig;
    parts.camera = &rig;
    parts.managers->gameObject().AddComponent<ContinuedGameView>().camera = &rig;
    CameraRig::AddTarget(rig, "Doorway", doorway);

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
    ground("Earth", {9, -48}, {80, 96}, {0.27f, 0.19f, 0.13f, 1}, -9);
}

void GameScenes::BuildMainGameInterface(const ContentLibrary& content, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    const MainGameHud::Hub hub = MainGameHud::BuildHub(parts);
    ManagerUI& managerUI = hub.ui;
    platform::ui::Canvas& hud = hub.hud;
    // The HUD first, so that the connection panel and the popups draw over it.
    MainGameHud::Build(content, parts, managerUI, hud.transform());
    MainGameToasts::Build(content, hud.transform());
    const int hudButtonsEnd = hud.transform().ChildCount();
    MainGameRoomPanel::Build(content, parts, managerUI, hud.transform());
    MainGameSchool::BuildPanel(parts, managerUI, hud.transform());
    ThisPanelHoboStats& card = MainGameHoboPanels::Build(parts, hud.transform());
    ThisPanel_TopBackglihtFire& fireHolder = MainGameFire::BuildPopup(hud.transform());
    const MainGamePopups::Popups popups =
        MainGamePopups::Build(content, hud.transform(), *parts.managers->gameObject().GetComponent<Static_Panels>());
    // The shop first among the popups over the HUD, so that a lootbox bought there opens over it.
    std::vector<platform::Transform*> overHud{&MainGameShop::BuildPanel(content, parts, hud.transform())};
    for (platform::Transform* popup : MainGameItems::Build(content, parts, hud.transform())) overHud.push_back(popup);
    if (ManagerIncome* income = parts.managers->managerIncome.Get())
        overHud.push_back(&MainGameTooltips::Build(managerUI, *income, hud.transform()));
    MainGameScavenging::Build(content, parts, hud.transform());
    overHud.push_back(&MainGameTrash::Build(content, parts, hud.transform(), hudButtonsEnd));
    overHud.push_back(&MainGameQuests::Build(content, parts, hud.transform()));
    MainGameTutorial::Build(content, parts, hud.transform());
    MainGameDropSlot::BuildHud(content, hud.transform());
    overHud.push_back(&MainGameLootbox::Build(content, parts, hud.transform()));
    // Under the popups opened over the HUD.
    BuildSettingsPopups(hud.transform());
    // The shop, the inventory, its info popup, the tooltips' backlight and the lootbox cover the HUD's buttons.
    for (platform::Transform* popup : overHud) popup->SetAsLastSibling();

    // The connection panel, shown while the game waits for its clock, on a canvas of its own over the
    // HUD: nothing the HUD puts in front of its panels (a tooltip, the fire popup) covers it.
    auto& connectionCanvas = Canvas("Canvas_Connection", CONNECTION_ORDER);
    connectionCanvas.transform().SetParent(&managerUI.transform(), false);
    auto& panel = Panel("PanelConnection", connectionCanvas.transform(), Anchor::Stretch(), {}, {}, {0, 0, 0, 0.72f});
    panel.gameObject().tag = "UI";
    auto& box = Panel("Box", panel.transform(), Anchor::Centre(), {0, 0}, {880, 520}, Palette::Panel);
    Label("Title", box.transform(), Anchor::Top(), {0, -50}, {800, 120}, "Connecting to the time server", 54);
    auto& hint = Label("OfflineHint", box.transform(), Anchor::Top(), {0, -190}, {820, 120},
                       "No answer yet. To play on this computer's\nclock, start the game with --local-clock.", 32);
    auto& refresh = Button("ButtonRefresh", box.transform(), Anchor::Bottom(), {0, 60}, {420, 140}, "");
    auto& connection = panel.gameObject().AddComponent<ThisPanel_Connection>();
    connection.offlineHint = &hint.gameObject();
    hint.gameObject().SetActive(false);
    connection.buttonRefresh = &refresh;
    connection.textButtonRefresh = refresh.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    connection.managerUI = &managerUI;

    // The panel follows the freeze through its hooks.
    world.CreateGameObject("ManagerConnection").AddComponent<ManagerConnection>();

    parts.camera->raycasters = {hud.gameObject().GetComponent<platform::ui::GraphicRaycaster>(),
                                connectionCanvas.gameObject().GetComponent<platform::ui::GraphicRaycaster>()};

    // Its set-up runs once the scene is built: the fire popup then goes in front of the HUD.
    auto& start = world.CreateGameObject("MainGame").AddComponent<ManagerStart>();
    start.panelBuilding = parts.managers->gameObject().GetComponent<Static_Panels>()->panelBuilding;
    // This scene's own card: the last scene's may still be alive while this one is built.
    start.panelHoboStats = &card;
    start.panelMaterialUse = popups.use;
    start.panelMaterialBuy = popups.buy;
    start.panelResurect = popups.revive;
    start.panelItems = parts.managers->gameObject().GetComponent<Static_Panels>()->panelItems;
    start.panelTopBackglightFire = &fireHolder;
}
