/*
 * Builds the main scene's on-screen controls in code and links them to the managers that fill and
 * drive them. BuildHub comes first and yields the UI manager and the canvas, which Build then
 * takes. Order matters inside Build: icons are registered before a builder looks one up, the build
 * mode gets its managers before the build panel reads them, and the builders leave their texts and
 * bars in ThisPanelTopMain before ManagerIncome takes them over. Siblings are drawn in the order
 * they are made, so what is built later covers what was built earlier.
 */
#include "scenes/MainGameHud.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/ButtonRefusal.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectMoveFromOusideOfScreen.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/ButtonAction.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "shelter/ButtonBuild.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_Material.h"
#include "shelter/ThisPanel_Materials.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {
// The card root, the viewport and the scrolled row all take their size from these two. The
// viewport is three cards wide, 3 * 320 = 960, inside a box of 1040, so a wider card also needs a
// wider box.
constexpr float cardWidth = 320;
constexpr float cardHeight = 640;
// A picture's colour multiplies its sprite, so this turns an icon into a dark, slightly blue
// shape, where white would leave it as drawn.
constexpr platform::Color lockedTint{0.35f, 0.35f, 0.38f, 1};
// The light plate under the hobo count.
constexpr platform::Color hoboPlate{0.93f, 0.88f, 0.76f, 1};

// A card's picture: the room kind's icon on a dark disc.
platform::ui::Image& IconOnPlate(const platform::SpriteLibrary& sprites, Transform& face, platform::Color tint) {
    // The picture stays inside the disc: half the diagonal of a 124 square is about 88, and the
    // disc's radius is 90. Neither takes touches, so a tap on them reaches the card behind. The
    // returned image has no sprite yet; the caller keeps it as the card's mainImage.
    auto& plate = Panel("ImagePlate", face, Anchor::Top(), {0, -85}, {180, 180}, {0.2f, 0.15f, 0.11f, 1});
    plate.sprite = sprites.Require(GameIcons::Disc);
    plate.raycastTarget = false;
    auto& image = Panel("Image", plate.transform(), Anchor::Centre(), {}, {124, 124}, tint);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A slide of target from below the screen to where it rests now, played when holder is enabled; or, out, the
// slide back down, played on request.
UIAppearEffectMoveFromOusideOfScreen& SlideFromBelow(GameObject& holder, GameObject& target, float pixels, bool out) {
    // Each call adds one more effect to the holder, so a panel that slides both ways calls this
    // twice with the same target. Place the target first, since its position at rest is the one
    // the slide is measured from.
    auto& effect = holder.AddComponent<UIAppearEffectMoveFromOusideOfScreen>();
    effect.SetTarget(platform::ui::RectTransform::Of(target));
    effect.m_appearFromDirection = UIAppearEffectMoveFromOusideOfScreen::Directions::Down;
    effect.m_movePixels = pixels;
    // One flag sets both fields: an entrance runs forward and starts by itself on enable, while an
    // exit runs in reverse and must not start on enable, or the two would pull the same target in
    // opposite directions.
    effect.m_reverse = out;
    effect.m_activateOnEnable = !out;
    return effect;
}

// The builders below run later, when a card or a line is created, so they capture nothing from
// here and take the sprite library from the world they are given.
void RegisterCardTemplates(platform::World& world) {
    // The build card is registered last of the two, so finding it means the info line is there as
    // well and neither is registered twice.
    if (world.HasTemplate(MainGameHud::buildCardTemplate)) return;
    world.RegisterTemplate(MainGameHud::infoLineTemplate, [](platform::World&, Transform* parent) -> GameObject& {
        auto& line = Element("Line", *parent, Anchor::Centre(), {}, {280, 44});
        Label("Text", line.transform(), Anchor::Stretch(), {}, {}, "", 28, platform::ui::TextAnchor::MiddleLeft,
              Palette::TextDark);
        return line.gameObject();
    });
    // The root holds two faces of the same size, the open one and the locked one. Both card
    // components sit on the root, which stays active whichever face is shown.
    world.RegisterTemplate(MainGameHud::buildCardTemplate, [](platform::World& w, Transform* parent) -> GameObject& {
        const auto& sprites = w.GetService<platform::SpriteLibrary>();
        auto& root = Element("BuildCard", *parent, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {cardWidth, cardHeight});
        auto& card = root.gameObject().AddComponent<ThisCardBuild>();
        auto& locked = root.gameObject().AddComponent<ThisCardBuildLocked>();

        // Stretched and 20 smaller than the root, the face is 300 by 620, which leaves a gap of 20
        // between neighbouring cards although the roots touch.
        auto& face = Panel("Card", root.transform(), Anchor::Stretch(), {}, {-20, -20}, {0.93f, 0.85f, 0.70f, 1});
        face.gameObject().tag = "UI";
        card.thisCardPanel = &face.gameObject();
        card.nameText = &Label("Name", face.transform(), Anchor::Top(), {0, -15}, {280, 60}, "", 36,
                               platform::ui::TextAnchor::MiddleCenter, Palette::TextDark);
        card.mainImage = &IconOnPlate(sprites, face.transform(), platform::Color::White());
        // Measured from the top of the 620 high face, the info block runs from 285 to 485 and the
        // buy button from 500 to 600. Four lines of 44 take 176 of the 200, so a fifth would run
        // into the button.
        auto& info = Element("Info", face.transform(), Anchor::Top(), {0, -285}, {280, 200});
        auto& layout = info.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
        // Lines keep their own height and stack from the top instead of being spread over the
        // block.
        layout.childForceExpandHeight = false;
        card.panelInfo = &info.gameObject();
        card.textLineTemplate = MainGameHud::infoLineTemplate;
        auto& buy = Tappable(Button("ButtonBuy", face.transform(), Anchor::Bottom(), {0, 20}, {260, 100}, ""));
        card.button = &buy;
        // The search includes inactive children, and the next line uses the result at once, so
        // Button has to make a Text child even for an empty caption.
        card.buttonText = buy.gameObject().GetComponentInChildren<platform::ui::Text>(true);
        card.buttonText->spriteAsset = GameIcons::CansAsset(sprites);  // "<sprite=0> 150": a can
        // The callback lives on after this builder returns, so it holds a Ref that it can test,
        // not a bare reference to the card.
        platform::Ref<ThisCardBuild> owner = &card;
        // The price and the stock are read when the tap is refused, not when the card is made, so
        // the message follows later changes. With a price of 150 and 90 cans it says that the room
        // costs 150 and you have 90.
        Refuses(buy, [owner]() -> std::string {
            const ManagerIncome* income = Static_Managers::ManagerIncome();
            if (!owner || !income) return "";
            return "This room costs " + std::to_string(owner->roomPirceCurrent) + " <sprite name=\"can\">, you have " +
                   std::to_string(income->currentCans);
        });

        auto& back = Panel("CardLocked", root.transform(), Anchor::Stretch(), {}, {-20, -20}, Palette::PanelLight);
        back.gameObject().tag = "UI";
        card.thisCardPanelLocked = &back.gameObject();
        locked.nameText = &Label("Name", back.transform(), Anchor::Top(), {0, -15}, {280, 60}, "", 36);
        locked.mainImage = &IconOnPlate(sprites, back.transform(), lockedTint);
        locked.humansText = &Label("Humans", back.transform(), Anchor::Bottom(), {0, 40}, {260, 80}, "", 44);
        // A new card starts with its open face showing; this one waits until the card is found to
        // be locked.
        back.gameObject().SetActive(false);
        return root.gameObject();
    });
}

// The templates are found by these names, so a name changed here must change where the icons are
// created too. Note that "MaterialUI/Items" shows the hobo glyph.
void RegisterFlyingIcons(platform::World& world) {
    const std::pair<const char*, const char*> icons[] = {{"MaterialUI/Cans", GameIcons::Can},
                                                         {"MaterialUI/Items", GameIcons::Hobos},
                                                         {"MaterialUI/Pill", GameIcons::Pill},
                                                         {"MaterialUI/Water", GameIcons::Water}};
    // Each name is checked by itself, so one that already exists is kept and the others are still
    // added. The lambda copies the glyph pointer, because the array is gone by the time a template
    // runs.
    for (const auto& [name, resource] : icons)
        if (!world.HasTemplate(name))
            world.RegisterTemplate(name, [glyph = resource](platform::World& w, Transform* parent) -> GameObject& {
                auto& icon = Panel("FlyingIcon", *parent, Anchor::Centre(), {}, {70, 70}, platform::Color::White());
                icon.sprite = w.GetService<platform::SpriteLibrary>().Require(glyph);
                // The icon passes over buttons on its way and must not catch their taps.
                icon.raycastTarget = false;
                return icon.gameObject();
            });
}

// A resource's icon: its glyph in its own colour, kept square.
platform::ui::Image& Icon(Transform& parent, const char* resource, Vector2 at, float size,
                          Anchor anchor = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}) {
    // The sprite is looked up at once, so the icons must be registered in the library before this
    // is called; Build does that first.
    auto& icon = Panel("Icon", parent, anchor, at, {size, size}, platform::Color::White());
    icon.sprite = platform::SpriteLibrary::Get().Require(resource);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

// Returns the bar's component half filled: the water and pill fields are set later by
// BuildMaterialList, and Build then hands the texts and bars on to ManagerIncome.
ThisPanelTopMain& BuildTopBar(const ContentLibrary& content, Transform& hud, ManagerUI& ui) {
    auto& bar = Panel("PanelTopMain", hud, Anchor::TopStretch(), {}, {0, 230}, Palette::Panel);
    bar.gameObject().tag = "UI";
    auto& top = bar.gameObject().AddComponent<ThisPanelTopMain>();
    const Anchor left{{0, 1}, {0, 1}, {0, 0.5f}};
    const Anchor middleLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    // Makes one counter and writes its icon and text into the two fields passed by reference. The
    // text begins at 88, just past the 80 wide icon, and takes the rest of the width: a holder of
    // 220 leaves it 132.
    auto counter = [&](const char* name, const char* resource, float x, float width, platform::Ref<GameObject>& icon,
                       platform::Ref<platform::ui::Text>& text) -> platform::ui::RectTransform& {
        auto& holder = Element(name, bar.transform(), left, {x, -62}, {width, 100});
        icon = &Icon(holder.transform(), resource, {}, 80).gameObject();
        text = &Label("Amount", holder.transform(), middleLeft, {88, 0}, {width - 88, 90}, "0", 44,
                      platform::ui::TextAnchor::MiddleLeft);
        return holder;
    };
    // The hobo count is written in dark ink (green after an assignment, red when full): it sits on a light plate.
    auto& hobos = counter("Hobo Panel", GameIcons::Hobos, 16, 250, top.imageHumans, top.textAmmountHumans);
    auto& plate = Panel("Plate", hobos.transform(), middleLeft, {84, 0}, {166, 76}, hoboPlate);
    plate.raycastTarget = false;
    // The holder's children are the icon (0), the amount (1) and this plate (2). Moved to 1, the
    // plate is drawn before the amount; left last, it would hide the number.
    plate.transform().SetSiblingIndex(1);
    top.textAmmountHumans->color = Palette::TextDark;
    top.textAmmountHumans->alignment = platform::ui::TextAnchor::MiddleCenter;
    // The text is given the plate's exact rectangle, so that centring it centres the number on the
    // plate.
    platform::ui::RectTransform::Of(top.textAmmountHumans->gameObject()).SetSizeDelta({166, 76});
    platform::ui::RectTransform::Of(top.textAmmountHumans->gameObject()).SetAnchoredPosition({84, 0});
    counter("Cans Panel", GameIcons::Can, 290, 220, top.imageCan, top.textAmmountCans);
    counter("Token Panel", GameIcons::Token, 524, 180, top.imageToken, top.textAmmountTokens);
    // The three stock bars; the glow under each shows its zone: short, fine, plenty.
    const ContentDataTable& bars = content.Table("stockBars");
    // One string serves as sprite name, colour key and row of the stockBars table, so a resource
    // added here needs an entry under the same name in all three.
    auto stock = [&](const char* name, const char* row, float x, platform::Ref<GameObject>& icon,
                     platform::Ref<GameObject>& barObject) {
        auto& holder = Element(name, bar.transform(), left, {x, -170}, {340, 80});
        icon = &Icon(holder.transform(), row, {}, 64).gameObject();
        const platform::Color colour = GameIcons::ColourOf(row);
        const Anchor right{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        // The glow is made before the bar and so lies behind it. It is 272 by 52 against 260 by
        // 40, and the bar is inset by 6, which leaves a rim of 6 showing on every side.
        auto& glow = Panel("Glow", holder.transform(), right, {0, 0}, {272, 52}, platform::Color::Black());
        glow.raycastTarget = false;
        auto& slider = Bar("Bar", holder.transform(), right, {-6, 0}, {260, 40}, colour);
        auto& stockBar = slider.gameObject().AddComponent<ThisBar>();
        stockBar.barData = bars.GetRow(row);
        stockBar.glow = {&glow};
        stockBar.initGlow = Palette::PanelLight;
        // The order is that of the zones: red for short, amber for fine, green for plenty.
        stockBar.glowColor = {platform::Color{0.85f, 0.25f, 0.2f, 1}, platform::Color{0.9f, 0.75f, 0.2f, 1},
                              platform::Color{0.3f, 0.8f, 0.35f, 1}};
        barObject = &slider.gameObject();
    };
    stock("Alcohol Panel", GameIcons::Alcohol, 20, top.imageAlcohol, top.barAlcohol);
    stock("Tabaco Panel", GameIcons::Tabacco, 370, top.imageTabaco, top.barTabaco);
    stock("Scrap Panel", GameIcons::Scrap, 720, top.imageScrap, top.barScrap);
    ui.mainTopPanel = &bar.gameObject();
    // The function stays with the UI manager and may be called after the bar is gone; the Ref then
    // tests false and the caller gets null.
    ui.topBarIcons = [icons = platform::Ref<ThisPanelTopMain>(&top)](const std::string& resource) {
        return icons ? icons->IconOf(resource) : nullptr;
    };
    return top;
}

// The side list of materials at the top bar's right end: water on top, pills and tokens below when
// unrolled. Its entries are the counters that the economy writes and bought stock flies to. A tap on
// the first entry rolls or unrolls it, a tap anywhere else rolls it, a plus buys more.
ThisPanel_Materials& BuildMaterialList(Transform& hud, ThisPanelTopMain& top, ManagerIncome* income) {
    const Anchor topLeft{{0, 1}, {0, 1}, {0, 1}};
    constexpr float entryHeight = 110;
    // A clear button over the whole canvas, made before the list so that it lies beneath it: taps
    // on the entries still reach the entries, and taps beside them land here.
    auto& back = Button("PanelMaterialsBack", hud, Anchor::Stretch(), {}, {}, "", platform::Color::Clear());
    back.gameObject().tag = "UI";
    auto& root = Element("PanelMaterials", hud, topLeft, {716, 0}, {350, 400});
    auto& list = root.gameObject().AddComponent<ThisPanel_Materials>();
    list.panelBack = &back.gameObject();
    list.buttonBack = &back;
    // Three entries of 110 plus 8 make 338, so the plate runs from 6 to 344 below the top, while
    // the lowest entry ends at 332.
    auto& plate = Panel("Back", root.transform(), Anchor::Top(), {0, -6}, {350, 3 * entryHeight + 8}, Palette::Panel);
    // Rolled it is flattened to no height, and a flat picture still counts as hit over its width.
    plate.raycastTarget = false;
    list.panelMaterialBack = &plate.gameObject();
    auto& holder = Element("Materials", root.transform(), Anchor::Stretch(), {}, {});
    list.materials = &holder.gameObject();
    const std::tuple<const char*, Rooms::Material, const char*> kinds[] = {
        {"Token", Rooms::Material::token, GameIcons::Token},
        {"Pill", Rooms::Material::pill, GameIcons::Pill},
        {"Water", Rooms::Material::water, GameIcons::Water}};
    const Anchor middleLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    const Anchor right{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        const auto& [name, material, resource] = kinds[i];
        // Entry 0 (the last child) stands on top, on the top bar's row of counters.
        auto& entry = Panel(name, holder.transform(), topLeft, {0, -12 - entryHeight * static_cast<float>(2 - i)},
                            {340, 100}, platform::Color::Clear());
        entry.gameObject().tag = "UI";
        auto& counter = entry.gameObject().AddComponent<ThisPanel_Material>();
        counter.materialType = material;
        auto& icon = Icon(entry.transform(), resource, {10, 0}, 80);
        counter.textAmmount = &Label("Amount", entry.transform(), middleLeft, {98, 0}, {150, 90}, "0", 44,
                                     platform::ui::TextAnchor::MiddleLeft);
        if (material == Rooms::Material::token) {
            // Tokens are bought in the shop, not here: no plus.
            if (income) income->textAmmountTokensList = counter.textAmmount;
            continue;
        }
        auto& plus = Tappable(Button("ButtonPlus", entry.transform(), right, {-14, 0}, {72, 72}, "", Palette::ButtonAlt));
        // The cast is unchecked and relies on Button using an Image as its target graphic.
        static_cast<platform::ui::Image&>(*plus.targetGraphic).sprite = platform::SpriteLibrary::Get().Require(GameIcons::Disc);
        Icon(plus.transform(), GameIcons::Plus, {}, 56, Anchor::Centre());
        counter.plus = &plus.gameObject();
        // The popup shows the tokens in the first entry's place: the list rolls first, at once.
        OnClick(plus, [&list, kind = material] {
            list.PanelClose(true);
            // The popup is looked up at the moment of the tap, so it may be built after this list.
            // While there is none, the tap just rolls the list.
            if (ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get()) buy->PanelOpen(kind);
        });
        if (material == Rooms::Material::water) {
            // The arrow has the same place and size as the water entry's plus, so only one of them
            // should show at a time. It starts hidden.
            counter.arrow = &Icon(entry.transform(), GameIcons::ChevronDown, {-14, 0}, 72, right).gameObject();
            counter.arrow->SetActive(false);
            top.imageWater = &icon.gameObject();
            top.textAmmountWater = counter.textAmmount;
            // The whole entry is the toggle, with its clear panel as the surface that is hit. The
            // plus is a child lying over it and takes the taps on its own area.
            auto& toggle = entry.gameObject().AddComponent<platform::ui::Button>();
            toggle.targetGraphic = &entry;
            list.buttonToggle = &Tappable(toggle);
        } else {
            top.imagePill = &icon.gameObject();
            top.textAmmountPills = counter.textAmmount;
        }
    }
    // While the list is rolled, this would swallow every tap meant for the bars and the scene, so
    // it starts off.
    back.gameObject().SetActive(false);
    return list;
}

// The build mode must already hold its building, which is read near the end to pass on the card
// row. The panel keeps the addresses of content tables, so the content library has to outlive it.
ThisPanelBuilding& BuildPanel(const ContentLibrary& content, Transform& hud, ManagerBuildMode& buildMode,
                              ManagerCamera* camera) {
    auto& view = Element("BuildPanel", hud, Anchor::Stretch(), {}, {});
    auto& dim = Button("Backlight", view.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.55f});
    dim.gameObject().tag = "UI";
    buildMode.backlightPanel = &dim.gameObject();
    // Between the bottom bar and the top of a landscape window (1080 canvas units high).
    auto& box = Panel("Box", view.transform(), Anchor::Bottom(), {0, 205}, {1040, 860}, Palette::Panel);
    box.gameObject().tag = "UI";
    Label("Title", box.transform(), Anchor::Top(), {0, -20}, {800, 90}, "Build", 60);

    auto& panel = view.gameObject().AddComponent<ThisPanelBuilding>();
    auto& viewport = Element("Viewport", box.transform(), Anchor::Centre(), {0, -30}, {3 * cardWidth, cardHeight});
    viewport.gameObject().AddComponent<platform::ui::RectMask2D>();
    // A clear picture gives the viewport a surface to hit, so that a drag can also begin in the
    // gaps between the cards.
    viewport.gameObject().AddComponent<platform::ui::Image>().color = platform::Color::Clear();
    viewport.gameObject().tag = "UI";
    const auto& names = content.Table("buildCardNames");
    // One card width for each row of the name table: 7 rows give 2240, of which the viewport shows
    // 960. The width is fixed here, before any card exists.
    const float width = cardWidth * static_cast<float>(names.data.size());
    auto& cards = Element("Content", viewport.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {}, {width, cardHeight});
    // The cards come when the scene starts; the row lays them out side by side.
    auto& row = cards.gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Cards keep their own 320 by 640; with control or expansion on, the row would resize or
    // spread them and their places would no longer be multiples of the card width.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll.content = &cards;
    scroll.viewport = &viewport;
    // The row moves sideways only, and without inertia it doesn't glide on after the finger lifts.
    scroll.vertical = false;
    scroll.inertia = false;
    auto& swipe = viewport.gameObject().AddComponent<ScrollSwipeHandler>();

    panel.buildMode = &buildMode;
    panel.managerCamera = camera;
    panel.content = &cards.gameObject();
    panel.buildCard = MainGameHud::buildCardTemplate;
    panel.buildCardNames = &names;
    panel.roomNames = &content.Table("roomNames");
    panel.iconPrefix = GameIcons::RoomIconPrefix;
    panel.scrollRect = &scroll;
    panel.swipeHandler = &swipe;
    // The box rises from below the screen when the panel opens and sinks back when it closes.
    SlideFromBelow(view.gameObject(), box.gameObject(), 1200, false);
    // The top of the box stands at 205 + 860 = 1065, so a slide of 1200 takes it wholly below the
    // screen's lower edge. Both effects sit on the view but move the box, so the dimmed background
    // stays in place.
    panel.m_dissapearEffect = &SlideFromBelow(view.gameObject(), box.gameObject(), 1200, true);

    // The Build button makes the same call to open the panel. The background can be tapped only
    // while the panel is shown, so here the call closes it.
    OnClick(dim, [&panel] { panel.ShowOrHideBuildingPanel(); });
    dim.gameObject().AddComponent<UseButtonOnKeyPress>();  // the back key closes the panel
    OnClick(ArrowButton("ButtonLeft", box.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {4, -30}, 80, true),
            [&panel] { panel.NextCardL(); });
    OnClick(ArrowButton("ButtonRight", box.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-4, -30}, 80, false),
            [&panel] { panel.NextCardR(); });

    if (ManagerBuilding* building = buildMode.managerBuilding.Get()) building->buildPanelCards = &cards.gameObject();
    // Hidden last, once everything is wired; the entrance slide plays when the view is next
    // enabled.
    view.gameObject().SetActive(false);
    return panel;
}

// Over every panel, under the top bar: why a tapped button did nothing.
void BuildHintLine() {
    // On a canvas of its own, so its place above the HUD comes from the sorting order 50 and not
    // from when it is built. The line starts 250 down, 20 below the 230 high top bar.
    auto& canvas = Canvas("Canvas_Hint", 50);
    auto& line = Element("HintLine", canvas.transform(), Anchor::TopStretch(), {0, -250}, {-60, 120});
    auto& plate = Panel("Plate", line.transform(), Anchor::Stretch(), {}, {}, {0.08f, 0.07f, 0.06f, 0.94f});
    plate.raycastTarget = false;
    // The component sits on the line, which stays active, and only the plate is hidden; on the
    // plate it would be switched off together with what it has to show.
    auto& hint = line.gameObject().AddComponent<HintLine>();
    hint.plate = &plate.gameObject();
    hint.text = &Label("Text", plate.transform(), Anchor::Stretch(), {}, {-40, -10}, "", 38);
    plate.gameObject().SetActive(false);
}

// The building is required, while income and camera are passed on as pointers that may be null.
// The caller registers the returned popup.
ThisPanelDestroyBuilding& BuildDestroyPopup(Transform& hud, ManagerBuilding& building,
                                            ManagerIncome* income, ManagerCamera* camera) {
    auto& view = Element("PanelDestroyBuilding", hud, Anchor::Stretch(), {}, {});
    auto& dim = Button("Backlight", view.transform(), Anchor::Stretch(), {}, {}, "", {0, 0, 0, 0.6f});
    dim.gameObject().tag = "UI";
    auto& box = Panel("Box", view.transform(), Anchor::Centre(), {}, {820, 620}, Palette::Panel);
    box.gameObject().tag = "UI";
    // The effect starts from the view but scales the box alone, so the dimmed background covers
    // the screen at full size from the start.
    view.gameObject().AddComponent<UIAppearEffectScaleUp>().m_target = &box.gameObject();
    Label("Question", box.transform(), Anchor::Top(), {0, -50}, {740, 120}, "Destroy this room?", 58);
    Label("Refund", box.transform(), Anchor::Top(), {-90, -200}, {300, 100}, "You get back", 40);
    auto& popup = view.gameObject().AddComponent<ThisPanelDestroyBuilding>();
    popup.cansText = &Label("Cans", box.transform(), Anchor::Top(), {150, -200}, {200, 100}, "0", 56,
                            platform::ui::TextAnchor::MiddleLeft, GameIcons::ColourOf(GameIcons::Can));
    Icon(box.transform(), GameIcons::Can, {85, -215}, 70, Anchor::Top());
    auto& pay =
        Tappable(Button("ButtonDestroy", box.transform(), Anchor::Bottom(), {0, 70}, {420, 140}, "", Palette::Warning));
    // No click handler is attached here, unlike on the close button: the button is handed to this
    // component, and the component to the popup.
    auto& add = pay.gameObject().AddComponent<ThisButtonAdd>();
    add.button = &pay;
    add.buttonText = pay.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    popup.buttonAdd = &add;
    RefusesWithoutTokenOrVideo(add);
    popup.backlightPanel = &dim.gameObject();
    popup.managerBuilding = &building;
    popup.managerCamera = camera;
    popup.managerIncome = income;
    auto& close =
        Tappable(Button("ButtonClose", box.transform(), {{1, 1}, {1, 1}, {1, 1}}, {-20, -20}, {100, 100}, "X"));
    OnClick(close, [&popup] { popup.HidePanel(); });
    OnClick(dim, [&popup] { popup.HidePanel(); });
    // The key is bound to the close button and not to the background as well, so that one press
    // closes the popup once.
    close.gameObject().AddComponent<UseButtonOnKeyPress>();  // the back key closes it
    view.gameObject().SetActive(false);
    return popup;
}
}  // namespace

// Kept apart from Build so that the UI manager and the canvas exist before the rest of the
// interface is made. parts.managers must already be set.
MainGameHud::Hub MainGameHud::BuildHub(GameScenes::MainGameParts& parts) {
    auto& ui = platform::World::Get().CreateGameObject("UI").AddComponent<ManagerUI>();
    parts.managers->managerUI = &ui;
    auto& hud = Canvas("Canvas_HUD");
    // With false the canvas keeps its local placement under the new parent instead of being
    // recalculated to hold its place in the world.
    hud.transform().SetParent(&ui.transform(), false);
    return {ui, hud};
}

// Needs the managers and the building in place; the building is dereferenced without a test. The
// income manager may be absent: the controls are still built, but no counter is linked to it.
void MainGameHud::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, ManagerUI& ui,
                        Transform& hud) {
    platform::World& world = platform::World::Get();
    GameIcons::Register(world.GetService<platform::SpriteLibrary>());
    RegisterCardTemplates(world);
    RegisterFlyingIcons(world);
    ManagerCamera* camera = parts.camera.Get();
    ManagerBuilding& building = *parts.managers->managerBuilding;
    ui.canvas = &hud.gameObject();
    // Filled before any panel is built, because BuildPanel reads managerBuilding from it and the
    // code below takes the income manager from it.
    auto& buildMode = ui.gameObject().AddComponent<ManagerBuildMode>();
    buildMode.managerUI = &ui;
    buildMode.managerCamera = camera;
    buildMode.managerBuilding = &building;
    buildMode.managerIncome = parts.managers->managerIncome;
    parts.managers->managerBuildMode = &buildMode;

    ThisPanelTopMain& top = BuildTopBar(content, hud, ui);
    BuildHintLine();
    auto& bottom = Panel("PanelBottomBar", hud, {{0, 0}, {1, 0}, {0.5f, 0}}, {}, {0, 200}, Palette::Panel);
    bottom.gameObject().tag = "UI";
    auto& bottomBar = bottom.gameObject().AddComponent<ThisPanelBottomBar>();
    // Holder and target are the same object here, so the bar slides itself. It is 200 high, and
    // 260 takes it clear of the edge.
    SlideFromBelow(bottom.gameObject(), bottom.gameObject(), 260, false);
    bottomBar.dissapearEffect = &SlideFromBelow(bottom.gameObject(), bottom.gameObject(), 260, true);
    // Over both bars, so that a tap anywhere beside the unrolled list rolls it.
    BuildMaterialList(hud, top, buildMode.managerIncome.Get());
    // Must come after both BuildTopBar and BuildMaterialList: the first sets the hobo, can and
    // token texts and the three bars, the second the pill and water texts. Run earlier, it would
    // copy empty references.
    if (ManagerIncome* income = buildMode.managerIncome.Get()) {
        income->textAmmountHumans = top.textAmmountHumans;
        income->textAmmountCans = top.textAmmountCans;
        income->textAmmountTokens = top.textAmmountTokens;
        income->textAmmountPills = top.textAmmountPills;
        income->textAmmountWater = top.textAmmountWater;
        income->barAlcohol = top.barAlcohol->GetComponent<ThisBar>();
        income->barTabaco = top.barTabaco->GetComponent<ThisBar>();
        income->barScrap = top.barScrap->GetComponent<ThisBar>();
    }

    ThisPanelBuilding& panel = BuildPanel(content, hud, buildMode, camera);
    // Without a Static_Panels component the panel still opens from its button, but code that looks
    // it up there won't find it.
    if (auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>()) panels->panelBuilding = &panel;

    auto& buildButton = Tappable(Button("ButtonBuild", bottom.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-30, 0},
                                        {300, 150}, "Build", Palette::ButtonAlt));
    OnClick(buildButton, [&panel] { panel.ShowOrHideBuildingPanel(); });
    // Centred near the button's upper right corner. As a child of the button it disappears with it
    // when Cancel takes the button's place.
    auto& badge = Panel("Notification", buildButton.transform(), {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-10, -10}, {70, 70},
                        Palette::Warning);
    auto& badgeCount = Label("Amount", badge.transform(), Anchor::Stretch(), {}, {}, "0", 40);
    auto& buttonBuild = buildButton.gameObject().AddComponent<ButtonBuild>();
    buttonBuild.notification = &badge.gameObject();
    buttonBuild.amountText = &badgeCount;
    buttonBuild.managerIncome = buildMode.managerIncome;
    buttonBuild.managerBuilding = buildMode.managerBuilding;
    badge.gameObject().SetActive(false);
    // Same place and size as the Build button, so only one of the two may show. The build mode
    // gets both below, and Cancel starts hidden.
    auto& cancel = Tappable(Button("ButtonBuildCancel", bottom.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-30, 0},
                                   {300, 150}, "Cancel", Palette::Warning));
    OnClick(cancel, [&buildMode] { buildMode.FreePlacesForBuildingHide(); });
    cancel.gameObject().SetActive(false);
    buildMode.buildButton = &buildButton.gameObject();
    buildMode.buildButtonCancel = &cancel.gameObject();

    // Over the bar's left end, where the Quests button sits: it shows only while a lift is selected.
    auto& destroyLift = Tappable(Button("ButtonDestroyLift", bottom.transform(), {{0, 1}, {0, 1}, {0, 0}},
                                        {30, 20}, {300, 120}, "Destroy lift", Palette::Warning));
    destroyLift.gameObject().SetActive(false);
    buildMode.buttonDestroyLift = &destroyLift.gameObject();

    // Built last on this canvas, so its background and box cover the bars, the materials list and
    // the build panel.
    ThisPanelDestroyBuilding& destroyPopup = BuildDestroyPopup(hud, building, buildMode.managerIncome.Get(), camera);
    if (auto* panels = parts.managers->gameObject().GetComponent<Static_Panels>())
        panels->panelDestroyBuilding = &destroyPopup;
}
