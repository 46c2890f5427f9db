/*
 * Builds the menu scene in code: first the clock, frame rate, social start-up, sounds and settings
 * objects, then a canvas with the title, two buttons and a connection banner. The buttons call
 * into ManagerMenuUI through ButtonAction closures, and that component in turn receives the
 * Continue button and the banner it works with.
 */
#include "framework/audio/ManagerSounds.h"
#include "framework/audio/SoundFolder.h"
#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/SaveFile.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/ManagerMenuUI.h"
#include "framework/startup/SetTargetFrames.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/social/FBInit.h"

using namespace UiKit;

void GameScenes::BuildMenu(const ContentLibrary& content, const LaunchSettings& settings) {
    platform::World& world = platform::World::Get();

    // The clock lives from here on, so that it is running before the main scene's first frame.
    if (!Static_Managers::ManagerTime()) {
        // The launch settings reach the clock only when it is made here; one that already exists
        // keeps the values it has.
        auto& clock = world.CreateGameObject("ManagerTime").AddComponent<ManagerTime>();
        clock.allowLocalTime = settings.localClock;
        clock.ntpServer = settings.ntpServer;
        clock.ntpPort = settings.ntpPort;
    }

    world.CreateGameObject("SetTargetFrames").AddComponent<SetTargetFrames>();
    // The social start-up, once per run: it reports the app's activation at start and every resume.
    if (!Static_Managers::FBInit()) world.CreateGameObject("FBInit").AddComponent<FBInit>();

    // The music plays from the menu on, at the player's settings.
    SoundFolder::Configure(world.CreateGameObject("ManagerSounds").AddComponent<ManagerSounds>(),
                           SHELTER_CONTENT_DIR "/sounds");
    world.CreateGameObject("SettingsManager").AddComponent<SettingsManager>();

    auto& canvas = Canvas("Canvas_Menu");
    auto& root = canvas.transform();
    Panel("Background", root, Anchor::Stretch(), {}, {}, Palette::Night);
    // The anchors span the bottom edge, so a width of 0 means the full canvas width, while 520 is
    // a plain height.
    Panel("Street", root, {{0, 0}, {1, 0}, {0.5f, 0}}, {0, 0}, {0, 520}, Palette::PanelLight);
    Label("Title", root, Anchor::Top(), {0, -300}, {1000, 220}, "SHELTER", 170);
    Label("Subtitle", root, Anchor::Top(), {0, -500}, {1000, 90}, "a home for the homeless", 56);

    auto& menu = world.CreateGameObject("ManagerMenu").AddComponent<ManagerMenuUI>();
    // Only the address is kept, so the settings table has to outlive the menu component.
    menu.settings = &content.Table("menuSettings");
    menu.savePath = SaveFile::Path();
    menu.clearSave = [] { SaveFile::ClearForNewGame(SaveFile::Path()); };
    // A run on the local clock skips the connectivity check.
    menu.checkConnectivity = !settings.localClock;

    auto& cont = Button("ButtonContinue", root, Anchor::Centre(), {0, 60}, {620, 150}, "Continue");
    // Capturing by reference binds to the component itself, not to this function's local name, so
    // the closure stays valid after BuildMenu returns, for as long as the component lives.
    cont.gameObject().AddComponent<ButtonAction>().action = [&menu] { menu.OnClick_ButtonPlay(); };
    auto& fresh = Button("ButtonNewGame", root, Anchor::Centre(), {0, -140}, {620, 150}, "New game", Palette::ButtonAlt);
    fresh.gameObject().AddComponent<ButtonAction>().action = [&menu] { menu.OnClick_ButtonNewGame(); };

    auto& banner = Panel("ConnectionPanel", root, Anchor::TopStretch(), {0, 0}, {0, 150}, Palette::Warning);
    Label("Text", banner.transform(), Anchor::Stretch(), {}, {}, "Checking the connection...", 44);

    // These can be handed over only now, because the button and the banner are made after the menu
    // component.
    menu.buttonContinue = &cont.gameObject();
    menu.connectionPanel = &banner.gameObject();
}
