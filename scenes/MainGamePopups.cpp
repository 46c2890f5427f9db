/*
 * Assembles four modal popups and hands their widgets to the panel components that run them. Each
 * builder calls ModalBox, which makes the panel and gives back its box through the last argument,
 * and then hangs labels, icons and buttons on that box. Build shares one settings table among buy,
 * use and revive and returns these three; revive and quit also go into Static_Panels, where other
 * code can reach them.
 */
#include "scenes/MainGamePopups.h"

#include <string>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameIcons.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_MaterialUse.h"
#include "shelter/ThisPanel_Materials.h"
#include "shelter/ThisPanel_Resurect.h"
#include "shelter/ThisPanel_WannaQuit.h"

using namespace UiKit;
using platform::Color;
using platform::Transform;

namespace {

// x is measured from the middle of the box. A pair at -180 and 180, each 320 wide, leaves 40
// between them and 40 at either side of a box 760 wide.
platform::ui::Button& WideButton(const char* name, Transform& box, float x, const char* caption, Color colour) {
    return Tappable(Button(name, box, Anchor::Bottom(), {x, 60}, {320, 130}, caption, colour));
}

// A resource's icon in the box, kept square.
platform::ui::Image& Icon(Transform& box, const char* resource, platform::Vector2 at, float size) {
    auto& icon = Panel("Icon", box, Anchor::Centre(), at, {size, size}, Color::White());
    icon.sprite = platform::SpriteLibrary::Get().Require(resource);
    icon.preserveAspect = true;
    // Decoration only, so it must not take touches.
    icon.raycastTarget = false;
    return icon;
}

ThisPanel_MaterialBuy& BuildBuy(const ContentDataTable& settings, Transform& hud) {
    platform::ui::Image* box = nullptr;
    auto& buy = ModalBox<ThisPanel_MaterialBuy>("PanelMaterialBuy", hud, {760, 640}, box);
    buy.settingsData = &settings;
    // The true takes in inactive objects, so the materials panel is found even while hidden. The
    // search runs once, here, so that panel has to be in the HUD already.
    buy.panelMaterials = hud.gameObject().GetComponentInChildren<ThisPanel_Materials>(true);
    Label("Title", box->transform(), Anchor::Top(), {0, -40}, {700, 100}, "BUY", 64);
    buy.spriteWater = platform::SpriteLibrary::Get().Require(GameIcons::Water);
    buy.spritePill = platform::SpriteLibrary::Get().Require(GameIcons::Pill);
    // Water is just the starting picture; the panel holds both sprites from above and can change
    // it.
    buy.imageMaterial = &Icon(box->transform(), GameIcons::Water, {0, 80}, 150);
    buy.buttonDown = &Tappable(Button("ButtonDown", box->transform(), Anchor::Centre(), {-200, -70}, {110, 110}, "-"));
    buy.textMaterialCount = &Label("Count", box->transform(), Anchor::Centre(), {0, -70}, {200, 110}, "1", 64);
    buy.buttonUp = &Tappable(Button("ButtonUp", box->transform(), Anchor::Centre(), {200, -70}, {110, 110}, "+"));
    buy.buttonBuy = &Tappable(
        Button("ButtonBuy", box->transform(), Anchor::Bottom(), {0, 60}, {420, 130}, "BUY", Palette::ButtonAlt));
    // Button makes the caption itself, so it is fetched from the children for the panel to
    // rewrite.
    buy.textButtonBuy = buy.buttonBuy->gameObject().GetComponentInChildren<platform::ui::Text>(true);
    return buy;
}

ThisPanel_MaterialUse& BuildUse(const ContentDataTable& settings, Transform& hud) {
    platform::ui::Image* box = nullptr;
    auto& use = ModalBox<ThisPanel_MaterialUse>("PanelMaterialUse", hud, {760, 700}, box);
    use.settingsData = &settings;
    // This and the info text start empty, as their words depend on the material the popup is
    // opened for.
    use.textName = &Label("Title", box->transform(), Anchor::Top(), {0, -40}, {700, 100}, "", 64);
    use.textInfo = &Label("Info", box->transform(), Anchor::Top(), {0, -160}, {700, 140}, "", 44);
    use.spriteWater = platform::SpriteLibrary::Get().Require(GameIcons::Water);
    use.spritePill = platform::SpriteLibrary::Get().Require(GameIcons::Pill);
    use.imageMaterial = &Icon(box->transform(), GameIcons::Water, {-90, -50}, 150);
    use.textMaterialCount = &Label("Count", box->transform(), Anchor::Centre(), {90, -50}, {200, 110}, "1/0", 64);
    use.buttonUse = &Tappable(
        Button("ButtonUse", box->transform(), Anchor::Bottom(), {0, 60}, {380, 130}, "USE", Palette::ButtonAlt));
    return use;
}

ThisPanel_Resurect& BuildRevive(const ContentDataTable& settings, Transform& hud) {
    platform::ui::Image* box = nullptr;
    auto& revive = ModalBox<ThisPanel_Resurect>("PanelResurect", hud, {760, 640}, box);
    revive.settingsData = &settings;
    Label("Title", box->transform(), Anchor::Top(), {0, -40}, {700, 100}, "REVIVE", 64);
    revive.textInfo = &Label("Info", box->transform(), Anchor::Top(), {0, -150}, {700, 120}, "", 44);
    // The panel keeps no pointer to this icon, only to the text beside it.
    Icon(box->transform(), GameIcons::Can, {-200, -20}, 90);
    revive.textCans = &Label("Cans", box->transform(), Anchor::Centre(), {60, -20}, {420, 100}, "", 60);
    revive.buttonNo = &WideButton("ButtonNo", box->transform(), -180, "GIVE UP", Palette::Warning);
    revive.buttonYes = &WideButton("ButtonYes", box->transform(), 180, "REVIVE", Palette::ButtonAlt);
    return revive;
}

ThisPanel_WannaQuit& BuildWannaQuit(Transform& hud) {
    platform::ui::Image* box = nullptr;
    auto& quit = ModalBox<ThisPanel_WannaQuit>("PanelWannaQuit", hud, {760, 640}, box);
    Label("Title", box->transform(), Anchor::Top(), {0, -40}, {700, 100}, "WANTS TO QUIT", 60);
    quit.textInfo = &Label("Info", box->transform(), Anchor::Top(), {0, -150}, {700, 120}, "", 44);
    Icon(box->transform(), GameIcons::Can, {-60, -20}, 90);
    quit.textTokens = &Label("Cost", box->transform(), Anchor::Centre(), {40, -20}, {120, 100}, "5", 64);
    quit.buttonNo = &WideButton("ButtonNo", box->transform(), -180, "LET GO", Palette::Warning);
    quit.buttonYes = &WideButton("ButtonYes", box->transform(), 180, "KEEP", Palette::ButtonAlt);
    // The manager is looked up when the message is made and not while building, so the can count
    // is the current one. Without a manager it says 0.
    Refuses(*quit.buttonYes, [] {
        const ManagerIncome* income = Static_Managers::ManagerIncome();
        return "Keeping him costs " + std::to_string(ThisPanel_WannaQuit::COST_STAY) +
               " <sprite name=\"can\">, you have " + std::to_string(income ? income->currentCans : 0);
    });
    return quit;
}

}  // namespace

MainGamePopups::Popups MainGamePopups::Build(const ContentLibrary& content, Transform& hud, Static_Panels& panels) {
    const ContentDataTable& settings = content.Table("resourcePopupSettings");
    // Braced values are evaluated from left to right, so the popups join the HUD as buy, use,
    // revive, and then quit below.
    Popups popups{&BuildBuy(settings, hud), &BuildUse(settings, hud), &BuildRevive(settings, hud)};
    panels.panelResurect = popups.revive;
    // Takes nothing from the settings table and isn't in the returned Popups, so the caller finds
    // it in panels.
    panels.panelWannaQuit = &BuildWannaQuit(hud);
    return popups;
}
