#include "framework/content/ContentLibrary.h"
#include "framework/startup/ManagerLoading.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/consent/ConsentDialog.h"
#include "services/consent/ManagerConsent.h"

using namespace UiKit;

void GameScenes::BuildLoadGame(const ContentLibrary& content) {
    platform::World& world = platform::World::Get();
    auto& canvas = Canvas("Canvas_Loading");
    auto& root = canvas.transform();
    Panel("Background", root, Anchor::Stretch(), {}, {}, Palette::Night);
    Label("Title", root, Anchor::Centre(), {0, 260}, {1000, 160}, "SHELTER", 130);
    Label("Loading", root, Anchor::Centre(), {0, 60}, {900, 90}, "Loading...", 60);
    auto& bar = Bar("SliderLoad", root, Anchor::Centre(), {0, -60}, {800, 70}, Palette::Button);
    auto& percent = Label("TextLoad", root, Anchor::Centre(), {0, -160}, {400, 90}, "0%", 60);

    auto& loading = world.CreateGameObject("ManagerLoading").AddComponent<ManagerLoading>();
    loading.sliderLoad = &bar;
    loading.textLoad = &percent;

    // The consent dialog: one section with a toggle, two policy links and a close button, on an opaque
    // box so that the loading screen does not show through its text.
    // 1040 high: whole in a landscape window too (1080 canvas units).
    auto& dialogPanel = Panel("ConsentDialog", root, Anchor::Centre(), {0, 0}, {960, 1040}, Palette::Panel.WithAlpha(1));
    auto& d = dialogPanel.transform();
    auto& dialog = dialogPanel.gameObject().AddComponent<ConsentDialog>();
    dialog.title = &Label("Title", d, Anchor::Top(), {0, -40}, {860, 100}, "", 64);
    dialog.body = &Label("Body", d, Anchor::Top(), {0, -160}, {860, 380}, "", 44, platform::ui::TextAnchor::UpperLeft);
    dialog.toggle = &Toggle("Toggle", d, Anchor::Top(), {-360, -580}, 90);
    Label("ToggleLabel", d, Anchor::Top(), {60, -580}, {680, 90}, "Personalised ads", 48, platform::ui::TextAnchor::MiddleLeft);
    // The links well clear of each other and of the button under them.
    dialog.linkButtons = {&Button("Link1", d, Anchor::Top(), {0, -690}, {780, 70}, "", Palette::PanelLight),
                          &Button("Link2", d, Anchor::Top(), {0, -780}, {780, 70}, "", Palette::PanelLight)};
    for (const auto& link : dialog.linkButtons)
        link->gameObject().GetComponentInChildren<platform::ui::Text>(true)->color = Palette::Text;
    dialog.closeButton = &Button("Close", d, Anchor::Bottom(), {0, 30}, {500, 120}, "Continue");
    dialogPanel.gameObject().SetActive(false);

    auto& consentObject = world.CreateGameObject("ManagerConsent");
    auto& consent = consentObject.AddComponent<ManagerConsent>();
    // The decision lets the main scene activate; the loading step may be gone by then.
    consent.onDecided = [gate = platform::Ref<ManagerLoading>(&loading)] {
        if (gate) gate->AllowSceneActivation();
    };
    consent.dialog = &dialog;
    consent.settings = &content.Table("consentSettings");
}
