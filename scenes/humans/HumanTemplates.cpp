/*
 * Builds the two human templates and the ghost entirely from code, as trees of nodes, quads, world
 * canvases and components whose pointers are wired to one another. Registration first draws the
 * sprites, because a human looks them up by name while being built, then makes one animation
 * controller for both genders and one wardrobe for each. A build call lays out the figure with an
 * empty hidden node for each clothing model, then the widgets overhead, and last the scripts that
 * drive them. The quads of a model come later, when the body asks for them through its drawing
 * callback, which reads the wardrobe by part, group and index. Wardrobe and content are held by
 * address, so both have to outlive the hobos.
 */
#include "scenes/humans/HumanTemplates.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/HoboFighter.h"
#include "framework/camera/WorldCanvasRaycaster.h"
#include "framework/content/ContentLibrary.h"
#include "hobos/HoboWannaQuitView.h"
#include "hobos/HumanLevelView.h"
#include "hobos/SkillUpView.h"
#include "hobos/ThisGhost.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisAngle.h"
#include "hobos/ThisHumanAnimationTools.h"
#include "hobos/ToolSet.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/ThisHumanCamera.h"
#include "hobos/ThisHumanFigure.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanTouch.h"
#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonAction.h"
#include "scenes/FigureKit.h"
#include "scenes/GameIcons.h"
#include "scenes/UiKit.h"

namespace {
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using Gender = People::Gender;
using Part = ThisHumanBody::Part;

// DrawSprites adds the sprites under these names and the builders look them up by the same ones.
// ICON and STAT_ICON are prefixes: "hobo_icon_" plus "zzz" names one icon, "hobo_stat_" plus "0"
// the first stat's picture.
constexpr const char* DISC = "hobo_disc";
constexpr const char* ICON = "hobo_icon_";
constexpr const char* STAT_ICON = "hobo_stat_";  // by stat number
constexpr const char* ANGEL = "hobo_angel";
constexpr int SHOW_LAYER = 20;  // hobos draw over the rooms and their highlights

// The water button beside the HP bar and the pill button in the bar's place (a partier shows no
// bar): round, with the material's icon, on a world canvas whose raycaster keeps their taps from
// the camera.
void HeadButtons(platform::World& world, Transform& ui, ThisHumanHeadFogs& fogs) {
    // The holder is scaled by 1/200, so the 360 by 120 canvas covers 1.8 by 0.6 world units and a
    // button of 110 is 0.55 wide.
    constexpr float units = 200;  // canvas units per world unit
    GameObject& holder = world.CreateGameObject("Buttons", &ui);
    holder.transform().localPosition = {0, 0.25f, -0.02f};
    holder.transform().localScale = {1 / units, 1 / units, 1};
    auto& canvas = holder.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 13;
    platform::ui::RectTransform::Of(holder).SetSizeDelta({360, 120});
    // The right side of an assignment is evaluated first, so the GraphicRaycaster is added before
    // the WorldCanvasRaycaster that points at it.
    holder.AddComponent<WorldCanvasRaycaster>().raycaster = &holder.AddComponent<platform::ui::GraphicRaycaster>();
    const platform::SpriteLibrary& sprites = platform::SpriteLibrary::Get();
    // Makes one hidden round button at the given x on the canvas. The sprite library and the
    // holder are captured by reference, which is enough because the lambda is used only within
    // this function.
    auto button = [&](const char* name, float x, const char* icon, Color plate) -> platform::ui::Button& {
        auto& b = UiKit::Tappable(
            UiKit::Button(name, holder.transform(), UiKit::Anchor::Centre(), {x, 0}, {110, 110}, "", plate));
        // The cast is unchecked: it relies on UiKit::Button making an Image its target graphic.
        // Without the disc sprite the plate would keep whatever shape UiKit gives it.
        static_cast<platform::ui::Image&>(*b.targetGraphic).sprite = sprites.Require(GameIcons::Disc);
        // With stretched anchors the size is relative to the parent, so -28 leaves a picture of 82
        // inside the plate of 110.
        auto& picture = UiKit::Panel("Icon", b.transform(), UiKit::Anchor::Stretch(), {}, {-28, -28}, Color::White());
        picture.sprite = sprites.Require(icon);
        picture.preserveAspect = true;
        // The picture lies over the plate, so it must let taps through for the button's own
        // graphic to receive them.
        picture.raycastTarget = false;
        b.gameObject().SetActive(false);
        return b;
    };
    // An x of 120 is 0.6 world units, which puts the button's left edge at 0.325, just clear of
    // the HP bar's right edge at 0.31. The pill sits at 0, on the bar's own spot. The fogs get
    // both the button, for its taps, and its object, for showing and hiding.
    fogs.buttonWater = &button("Water", 120, GameIcons::Water, {0.16f, 0.3f, 0.55f, 1});
    fogs.water = &fogs.buttonWater->gameObject();
    fogs.buttonPill = &button("Pill", 0, GameIcons::Pill, {0.5f, 0.2f, 0.42f, 1});
    fogs.containerPill = &fogs.buttonPill->gameObject();
}

// ---- Pictures drawn by code -------------------------------------------------------------------

// A 3 x 5 pixel font: each row is three bits, the top row first.
constexpr std::array<std::pair<char, std::array<int, 5>>, 17> glyphs{{
    {'0', {7, 5, 5, 5, 7}},
    {'1', {2, 6, 2, 2, 7}},
    {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}},
    {'5', {7, 4, 7, 1, 7}},
    {'6', {7, 4, 7, 5, 7}},
    {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}},
    {'9', {7, 5, 7, 1, 7}},
    {'Z', {7, 1, 2, 4, 7}},
    {'+', {0, 2, 7, 2, 0}},
    {'!', {2, 2, 2, 0, 2}},
    {'$', {3, 6, 2, 3, 6}},
    {'^', {2, 7, 2, 2, 2}},
    {'X', {5, 5, 2, 5, 5}},
    {'?', {7, 1, 2, 0, 2}},
}};

using FigureKit::Blank;
using FigureKit::Disc;
using FigureKit::Put;
using FigureKit::Shade;

// Paints a glyph with its top left corner at (left, top), each font pixel becoming a square of
// scale by scale. At scale 4 a glyph is 12 by 20 pixels, so from (6, 2) it covers x 6 to 17 and y
// 2 to 21, the middle of a 24 pixel square. A character without an entry in the font paints
// nothing.
void DrawGlyph(platform::Image& image, char glyph, int left, int top, int scale, Color c) {
    for (const auto& [name, rows] : glyphs) {
        if (name != glyph) continue;
        // The mask 4 >> col reads the row's bits from left to right. Row 1 of 'Z' is 1, so just
        // the right column is painted; row 0 is 7, so all three are.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[static_cast<std::size_t>(row)] & (4 >> col))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            Put(image, left + col * scale + dx, top + row * scale + dy, c);
    }
}

void DrawSprites(platform::SpriteLibrary& library) {
    // The disc is white so that one sprite serves heads, buttons and marks alike, each tinted by
    // the colour of its quad.
    library.Add(DISC, Disc(32, Color::White()));
    // The angel of a dead hobo: a halo over a small body between two wings.
    platform::Image angel = Blank(48, 48);
    // Rows count downwards from the top. The shapes overlap and the first match wins: halo, then
    // head or body, then wings. A pixel in none of them stays as Blank left it.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // The middle of 48 columns, 0 to 47, is 23.5, so the picture comes out symmetrical.
            const float dx = static_cast<float>(x) - 23.5f, dy = static_cast<float>(y);
            // A ring of radius 9 and half-thickness 2.5 round row 4. Stretching the vertical
            // distance by 2.5 flattens it into an ellipse about 3.6 rows high on each side, which
            // fits the eight rows it is given.
            const bool halo = dy < 8 && std::abs(std::hypot(dx, (dy - 4) * 2.5f) - 9) < 2.5f;
            const bool head = std::hypot(dx, dy - 16) < 6;
            // The robe widens downwards: its half-width is 3 at row 20 and 8.75 at row 43.
            const bool body = dy >= 20 && dy < 44 && std::abs(dx) < 3 + (dy - 20) / 4;
            // Each wing starts 6 pixels from the middle and tapers downwards, reaching out to 24
            // at row 18 but just to 6.9 at row 37.
            const bool wings = dy >= 18 && dy < 38 && std::abs(dx) > 6 && std::abs(dx) < 6 + (38 - dy) * 0.9f;
            if (halo) Put(angel, x, y, {1, 0.85f, 0.2f});
            else if (head || body) Put(angel, x, y, Color::White());
            else if (wings) Put(angel, x, y, {0.85f, 0.92f, 1});
        }
    library.Add(ANGEL, std::move(angel));
    // Head icons: a coloured disc with a white sign.
    const std::array<std::tuple<const char*, char, Color>, 7> icons{{
        {"zzz", 'Z', {0.35f, 0.4f, 0.75f}},
        {"learn", '^', {0.3f, 0.7f, 0.35f}},
        {"cans", '$', {0.85f, 0.65f, 0.15f}},
        {"items", '?', {0.6f, 0.35f, 0.75f}},
        {"goaway", 'X', {0.8f, 0.25f, 0.2f}},
        {"fire", '!', {0.9f, 0.4f, 0.1f}},
        {"levelup", '+', {0.95f, 0.8f, 0.1f}},
    }};
    // The first element is the name Build::Icon is called with, so a new head icon needs its row
    // in this table before it can be built.
    for (const auto& [name, glyph, colour] : icons) {
        platform::Image icon = Disc(24, colour);
        DrawGlyph(icon, glyph, 6, 2, 4, Color::White());
        library.Add(std::string(ICON) + name, std::move(icon));
    }
    // The stat-up pictures: scrap, alcohol, tabaco, street, storage.
    const std::array<Color, 5> statColours{
        {{0.55f, 0.55f, 0.6f}, {0.75f, 0.3f, 0.35f}, {0.6f, 0.45f, 0.25f}, {0.3f, 0.6f, 0.8f}, {0.45f, 0.7f, 0.3f}}};
    // The index is the stat number. BuildHuman requires one picture for each entry of
    // People::STATS, so a new stat needs a colour here too. The sign is the same on each, and the
    // colour alone tells them apart.
    for (std::size_t i = 0; i < statColours.size(); ++i) {
        platform::Image icon = Disc(24, statColours[i]);
        DrawGlyph(icon, '^', 6, 2, 4, Color::White());
        library.Add(STAT_ICON + std::to_string(i), std::move(icon));
    }
}

// ---- The animation controller ----------------------------------------------------------------

std::shared_ptr<const platform::AnimatorController> MakeController() {
    using C = platform::AnimatorCondition;
    auto c = std::make_shared<platform::AnimatorController>();
    // These names are the link to the scripts that set the parameters. The four blow and hit
    // triggers also share their names with states, which the loop over the fight moves relies on.
    c->AddInt("workId")
        .AddBool("move")
        .AddBool("work")
        .AddBool("drunk")
        .AddBool("fire")
        .AddBool("fireWater")
        .AddBool("die")
        .AddBool("dieInstant")
        .AddBool("wannaQuit")
        .AddTrigger("levelUp")
        .AddTrigger("skillUp")
        .AddTrigger("kick")
        .AddTrigger("attack")
        .AddTrigger("stomachDmg")
        .AddTrigger("headDmg");
    // Each state names the clip it plays, here by the same name as the state itself.
    c->AddState("idle", {"idle", 2.0f, true})
        .AddState("walk_normal", {"walk_normal", 0.6f, true})
        .AddState("walk_drunk", {"walk_drunk", 1.0f, true})
        .AddState("run", {"run", 0.4f, true})
        .AddState("die", {"die", 1.0f, false})
        .AddState("dieInstant", {"dieInstant", 0.1f, false})
        .AddState("wannaQuit", {"wannaQuit", 1.5f, true})
        .AddState("fight", {"fight", 1.0f, true})
        .AddState("kick", {"kick", 0.5f, false})
        .AddState("attack", {"attack", 0.5f, false})
        .AddState("stomachDmg", {"stomachDmg", 0.35f, false})
        .AddState("headDmg", {"headDmg", 0.35f, false});
    // Places 1 to 3 work, 4 is the dance of a party place.
    for (int id = 1; id <= 4; ++id)
        c->AddState("work_" + std::to_string(id), {"work_" + std::to_string(id), 1.0f, true});

    // Added to the conditions of run, walk, work and idle, so that none of them can pull a dying
    // or quitting hobo out of his state while the flag is set.
    const std::vector<C> living{C::IfNot("die"), C::IfNot("dieInstant"), C::IfNot("wannaQuit")};
    // Takes the list by value, so the shared conditions are appended to the call's own copy and
    // the living list stays as it is.
    auto with = [&](std::vector<C> more) {
        more.insert(more.end(), living.begin(), living.end());
        return more;
    };
    // These three exclude one another by rank: dieInstant beats die, and die beats wannaQuit. With
    // die and wannaQuit both set, just the die transition fits, whatever the order of the list.
    c->AddAnyStateTransition("dieInstant", {C::If("dieInstant")});
    c->AddAnyStateTransition("die", {C::If("die"), C::IfNot("dieInstant")});
    c->AddAnyStateTransition("wannaQuit", {C::If("wannaQuit"), C::IfNot("die"), C::IfNot("dieInstant")});
    // Running depends on the work id alone and ignores the move flag, which may well be set at the
    // same time.
    c->AddAnyStateTransition("run", with({C::Equals("workId", ThisHuman::WORK_ID_RUN)}));
    // Without this a hobo with move set and the run id would meet the conditions of both run and a
    // walk.
    const C notRunning = C::NotEqual("workId", ThisHuman::WORK_ID_RUN);
    // Standing in a fight he plays his blows and hits, each back to the stance.
    const C notFighting = C::NotEqual("workId", HoboFighter::WORK_ID_FIGHT);
    // No any-state transition leads to fight: it is entered from run, or from the end of a blow or
    // hit. The work id therefore has to pass through the run value before it takes the fight
    // value, or the hobo stays in the state he was in.
    c->AddTransition("run", "fight", {C::Equals("workId", HoboFighter::WORK_ID_FIGHT)});
    for (const char* move : {"kick", "attack", "stomachDmg", "headDmg"}) {
        c->AddTransition("fight", move, {C::If(move)});
        // No condition, just an exit time of 1: the move plays to its end and falls back to the
        // stance by itself.
        c->AddTransition(move, "fight", {}, 1.0f);
    }
    // The drunk flag picks between the two walks, so exactly one of them fits. For example move
    // and drunk with work id 2 gives walk_drunk, since work_2 asks for move to be off.
    c->AddAnyStateTransition("walk_drunk", with({C::If("move"), C::If("drunk"), notRunning, notFighting}));
    c->AddAnyStateTransition("walk_normal", with({C::If("move"), C::IfNot("drunk"), notRunning, notFighting}));
    // A standing worker needs an id from 1 to 4. With work set and another id that is neither run
    // nor fight, no transition fits and he keeps his present state.
    for (int id = 1; id <= 4; ++id)
        c->AddAnyStateTransition("work_" + std::to_string(id),
                                 with({C::If("work"), C::IfNot("move"), C::Equals("workId", id)}));
    // Idle is the rest: standing, without work, and with neither of the two fight ids. Leaving
    // notFighting out would pull him from the stance as soon as he stood still.
    c->AddAnyStateTransition("idle", with({C::IfNot("move"), C::IfNot("work"), notRunning, notFighting}));
    return c;
}

// ---- The figure ------------------------------------------------------------------------------

struct Sparkle {
    // The looks are written as plain brace lists, so the order of these members is part of their
    // meaning. Swapping two of the same type would still compile and quietly change the effects.
    float rate, lifetime;
    Vector3 spread, velocity;
    float startSize, endSize;
    Color startColor, endColor;
};

// An aggregate whose inner braces fill the base, as in Build b{{world, SHOW_LAYER}}. Giving it a
// constructor would break that form at the places that use it.
struct Build : FigureKit::Builder {
    // Particles over the hobo, drawn over his widgets.
    platform::ParticleSystem& Sparkles(const std::string& name, Transform& parent, Vector3 at, const Sparkle& look) {
        auto& e = Node(name, parent, at).AddComponent<platform::ParticleSystem>();
        e.rate = look.rate;
        e.lifetime = look.lifetime;
        e.spread = look.spread;
        e.velocity = look.velocity;
        e.startSize = look.startSize;
        e.endSize = look.endSize;
        e.startColor = look.startColor;
        e.endColor = look.endColor;
        e.sortingOrder = SHOW_LAYER + 12;
        return e;
    }
    GameObject& Icon(const std::string& name, Transform& parent, Vector3 at, const char* icon) {
        // The joined sprite name is a temporary that lives until the end of this statement, so
        // Quad may read the pointer during the call but must not keep it. The icon starts hidden
        // and is returned for the widgets to switch.
        GameObject& o = Quad(name, parent, at, {0.36f, 0.36f}, Color::White(), 12, (std::string(ICON) + icon).c_str());
        o.SetActive(false);
        return o;
    }
};

// The go-away icon is a button: a world canvas over it that takes its taps before the hobo does.
void GoAwayButton(GameObject& icon, ThisHuman& human) {
    // The canvas hangs under the icon, so it is active and takes taps only while the icon is
    // shown. The button itself has an alpha of 0.01, which leaves the icon as the visible picture.
    GameObject& holder = icon.GetWorld().CreateGameObject("Button", &icon.transform());
    // Nearer to the viewer, who looks from negative z.
    holder.transform().localPosition = {0, 0, -0.01f};
    holder.transform().localScale = {1 / 100.0f, 1 / 100.0f, 1};
    auto& canvas = holder.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 12;
    // 48 units at 1/100 make a target 0.48 wide, against 0.36 for the icon.
    platform::ui::RectTransform::Of(holder).SetSizeDelta({48, 48});
    holder.AddComponent<WorldCanvasRaycaster>().raycaster = &holder.AddComponent<platform::ui::GraphicRaycaster>();
    // A slightly larger target than the picture, for a finger.
    auto& button = UiKit::Tappable(
        UiKit::Button("ButtonGoAway", holder.transform(), UiKit::Anchor::Stretch(), {}, {}, "", Color{1, 1, 1, 0.01f}));
    // The action holds a reference to the human. That works because the button is part of the same
    // object's tree.
    button.gameObject().AddComponent<ButtonAction>().action = [&human] { human.SetUpGoAwayPanel(); };
}

// Colours of the base clothes and the worn item models; every type has six item models.
constexpr std::array<Color, 4> skins{
    {{0.96f, 0.80f, 0.66f}, {0.85f, 0.65f, 0.48f}, {0.62f, 0.44f, 0.30f}, {0.42f, 0.29f, 0.20f}}};
// Read by index in HairStyle, where the number picks the cut as well as the colour, so reordering
// the entries changes both.
constexpr std::array<Color, 4> hairs{
    {{0.20f, 0.14f, 0.10f}, {0.55f, 0.35f, 0.15f}, {0.75f, 0.72f, 0.68f}, {0.80f, 0.55f, 0.20f}}};
constexpr std::array<Color, 4> jackets{
    {{0.45f, 0.33f, 0.22f}, {0.40f, 0.45f, 0.28f}, {0.42f, 0.42f, 0.44f}, {0.25f, 0.30f, 0.45f}}};
constexpr std::array<Color, 3> trousers{{{0.30f, 0.28f, 0.25f}, {0.28f, 0.32f, 0.42f}, {0.38f, 0.30f, 0.22f}}};
// The beanies take hat numbers 0 to 2 and the bare head follows as 3. A fourth colour here would
// push the bare head to 4, and looks saved with 3 would put on a beanie.
constexpr std::array<Color, 3> beanies{{{0.55f, 0.20f, 0.18f}, {0.25f, 0.40f, 0.30f}, {0.35f, 0.35f, 0.38f}}};
// One colour dresses the hat, jacket and trousers of the same number, so the length of this array
// is the number of item models in each group.
constexpr std::array<Color, 6> itemColours{{{0.90f, 0.20f, 0.20f},
                                            {0.20f, 0.55f, 0.90f},
                                            {0.95f, 0.80f, 0.15f},
                                            {0.60f, 0.25f, 0.75f},
                                            {0.15f, 0.70f, 0.45f},
                                            {0.95f, 0.50f, 0.10f}}};

// Each leg hangs from a node at hip height, so turning that node swings leg and shoe together. The
// leg quad spans 0.02 to 0.5 above the ground and the shoe covers its lower end.
void Legs(Build& b, Transform& parent, Color colour, bool female) {
    for (const auto& [name, x] : {std::pair{"LegL", -0.1f}, std::pair{"LegR", 0.1f}}) {
        GameObject& hip = b.Node(name, parent, {x, 0.5f, 0});
        b.Quad("Leg", hip.transform(), {0, -0.24f, 0}, {female ? 0.12f : 0.15f, 0.48f}, colour, 0);
        b.Quad("Shoe", hip.transform(), {0.02f, -0.48f, 0}, {0.2f, 0.07f}, {0.12f, 0.1f, 0.08f}, 1);
    }
}

void Jacket(Build& b, Transform& parent, Color colour, bool female) {
    const float width = female ? 0.4f : 0.48f;
    b.Quad("Torso", parent, {0, 0.8f, 0}, {width, 0.6f}, colour, 2);
    // Half the torso plus half a sleeve puts the sleeve edge to edge with the torso: for a man
    // 0.24 + 0.05 = 0.29 is the centre of a sleeve 0.1 wide.
    for (const float x : {-1.0f, 1.0f})
        b.Quad("Sleeve", parent, {x * (width / 2 + 0.05f), 0.82f, 0}, {0.1f, 0.46f}, Shade(colour, 0.85f), 3);
    // The skirt spans 0.34 to 0.56 and so overlaps the torso's lower edge at 0.5, leaving no gap
    // above the legs.
    if (female) b.Quad("Skirt", parent, {0, 0.45f, 0}, {0.5f, 0.22f}, Shade(colour, 0.9f), 2);
}

// The number must be below the size of hairs, as it is not checked here. It also sets the extras:
// women with odd numbers get a bun, men with even numbers a beard.
void HairStyle(Build& b, Transform& style, std::size_t i, bool female) {
    const Color c = hairs[i];
    if (female) {
        // Long hair falls behind the head to the shoulders.
        b.Quad("Long", style, {0, 1.17f, 0.01f}, {0.5f, 0.5f}, c, -1);
        b.Quad("Fringe", style, {0, 1.41f, 0}, {0.42f, 0.12f}, c, 5);
        if (i % 2 == 1) b.Quad("Bun", style, {0, 1.52f, 0}, {0.2f, 0.2f}, c, 5, DISC);
    } else {
        b.Quad("Short", style, {0, 1.42f, 0}, {0.42f, 0.1f}, c, 5);
        if (i % 2 == 0) b.Quad("Beard", style, {0, 1.12f, 0}, {0.32f, 0.14f}, c, 5);
    }
}

void Hat(Build& b, Transform& parent, Color colour, int shape) {
    // Base hats pass 0 and are all beanies. Items pass their number plus one, so items 0 to 5 come
    // out as cap, top hat, beanie, cap, top hat, beanie.
    switch (shape % 3) {
        case 0:  // a beanie
            b.Quad("Beanie", parent, {0, 1.46f, 0}, {0.44f, 0.16f}, colour, 6);
            break;
        case 1:  // a cap with its brim
            b.Quad("Cap", parent, {0, 1.46f, 0}, {0.42f, 0.13f}, colour, 6);
            b.Quad("Brim", parent, {0.14f, 1.4f, 0}, {0.3f, 0.05f}, Shade(colour, 0.8f), 7);
            break;
        default:  // a top hat
            b.Quad("Crown", parent, {0, 1.6f, 0}, {0.3f, 0.32f}, colour, 6);
            b.Quad("Brim", parent, {0, 1.44f, 0}, {0.5f, 0.05f}, Shade(colour, 0.8f), 7);
            break;
    }
}

// ---- The models of the figure's groups ------------------------------------------------------

// Draws one model's quads under its node.
using Drawing = std::function<void(Build&, Transform&)>;
// Name and drawing are kept apart because they are used at different times: the name when a hobo's
// nodes are created, the drawing when the model is first worn.
struct Model {
    std::string name;
    Drawing draw;
};
struct ModelGroup {
    std::string name;
    std::vector<Model> models;
};
// The groups of one gender's figure, by body part (ThisHumanBody::Part): body parts, base clothes
// and item models, each in the order the saved looks count them.
using Wardrobe = std::array<std::vector<ModelGroup>, 3>;

// The position of a model in its group is its number in saved looks, so new models belong at the
// end of a group and existing ones must keep their place.
Wardrobe MakeWardrobe(Gender gender) {
    const bool female = gender == Gender::female;
    const auto numbered = [](const char* group, std::size_t i) { return std::string(group) + "_" + std::to_string(i); };
    ModelGroup skin{"Skin", {}}, hair{"Hair", {}};
    // The closures outlive this function, so they capture the colour, the number and the gender by
    // value.
    for (std::size_t i = 0; i < skins.size(); ++i)
        skin.models.push_back({numbered("Skin", i), [c = skins[i]](Build& b, Transform& tone) {
                                   b.Quad("Head", tone, {0, 1.25f, 0}, {0.4f, 0.4f}, c, 4, DISC);
                                   b.Quad("Hands", tone, {0, 0.52f, 0}, {0.62f, 0.09f}, c, 1);
                               }});
    for (std::size_t i = 0; i < hairs.size(); ++i)
        hair.models.push_back(
            {numbered("Hair", i), [i, female](Build& b, Transform& style) { HairStyle(b, style, i, female); }});
    // Groups by item type: hat, jacket, trousers.
    std::vector<ModelGroup> main{{"Hat", {}}, {"Jacket", {}}, {"Trousers", {}}};
    for (std::size_t i = 0; i < beanies.size(); ++i)
        main[0].models.push_back({numbered("Hat", i), [c = beanies[i]](Build& b, Transform& t) { Hat(b, t, c, 0); }});
    // Having no hat is a model like the others, with a valid number and a drawing that does
    // nothing, so neither the saved looks nor the drawing callback need a special case.
    main[0].models.push_back({"Hat_bare", [](Build&, Transform&) {}});
    for (std::size_t i = 0; i < jackets.size(); ++i)
        main[1].models.push_back(
            {numbered("Jacket", i), [c = jackets[i], female](Build& b, Transform& t) { Jacket(b, t, c, female); }});
    for (std::size_t i = 0; i < trousers.size(); ++i)
        main[2].models.push_back(
            {numbered("Trousers", i), [c = trousers[i], female](Build& b, Transform& t) { Legs(b, t, c, female); }});
    std::vector<ModelGroup> items{{"Hat", {}}, {"Jacket", {}}, {"Trousers", {}}};
    for (std::size_t i = 0; i < itemColours.size(); ++i) {
        const Color c = itemColours[i];
        // Starting at 1 makes the first item hat a cap instead of the beanie shape of the base
        // hats.
        const int shape = static_cast<int>(i) + 1;
        items[0].models.push_back({numbered("Hat", i), [c, shape](Build& b, Transform& t) { Hat(b, t, c, shape); }});
        items[1].models.push_back(
            {numbered("Jacket", i), [c, female](Build& b, Transform& t) { Jacket(b, t, c, female); }});
        // The 0.8 shade keeps the trousers distinct from the jacket of the same item number when
        // both are worn.
        items[2].models.push_back(
            {numbered("Trousers", i), [c, female](Build& b, Transform& t) { Legs(b, t, Shade(c, 0.8f), female); }});
    }
    // The order must follow the values of ThisHumanBody::Part, since BuildHuman and the drawing
    // callback turn the part into an index here: body parts, base clothes, items.
    return {{{std::move(skin), std::move(hair)}, std::move(main), std::move(items)}};
}

// The part's groups under its container, a hidden node per model: the body draws a model's quads
// when it first shows it.
void Groups(Build& b, Transform& container, const std::vector<ModelGroup>& groups) {
    // The nodes are created in the wardrobe's order, so a node's place among its siblings equals
    // the index the drawing callback expects. Just the names are read here, and no drawing runs.
    for (const ModelGroup& group : groups) {
        Transform& node = b.Node(group.name, container).transform();
        for (const Model& model : group.models) b.Node(model.name, node).SetActive(false);
    }
}

// Each tool is a hidden node under the hand. The names "1_a" to "4_a" carry the same numbers as
// the work states, so a renamed tool no longer matches its work.
void Tools(Build& b, Transform& hand) {
    auto tool = [&](const char* name) -> Transform& {
        GameObject& o = b.Node(name, hand);
        o.SetActive(false);
        return o.transform();
    };
    Transform& hammer = tool("1_a");
    b.Quad("Handle", hammer, {0, 0.12f, -0.01f}, {0.05f, 0.3f}, {0.5f, 0.35f, 0.2f}, 8);
    b.Quad("Head", hammer, {0, 0.27f, -0.01f}, {0.18f, 0.08f}, {0.55f, 0.57f, 0.6f}, 8);
    Transform& bottle = tool("2_a");
    b.Quad("Glass", bottle, {0, 0.08f, -0.01f}, {0.1f, 0.2f}, {0.3f, 0.6f, 0.35f}, 8);
    b.Quad("Neck", bottle, {0, 0.21f, -0.01f}, {0.04f, 0.08f}, {0.3f, 0.6f, 0.35f}, 8);
    Transform& broom = tool("3_a");
    b.Quad("Stick", broom, {0, 0.05f, -0.01f}, {0.04f, 0.55f}, {0.6f, 0.45f, 0.25f}, 8);
    b.Quad("Bristles", broom, {0, -0.25f, -0.01f}, {0.2f, 0.1f}, {0.8f, 0.7f, 0.35f}, 8);
    Transform& party = tool("4_a");
    b.Quad("Glass", party, {0, 0.08f, -0.01f}, {0.1f, 0.2f}, {0.55f, 0.3f, 0.15f}, 8);
    b.Quad("Neck", party, {0, 0.21f, -0.01f}, {0.04f, 0.08f}, {0.55f, 0.3f, 0.15f}, 8);
    // Two nodes with the same club, so that he holds it under either fight number.
    for (const char* fight : {"19_a", "20_a"})  // running to his slot and standing in it
        b.Quad("Club", tool(fight), {0, 0.15f, -0.01f}, {0.07f, 0.38f}, {0.35f, 0.22f, 0.12f}, 8);
    Transform& hose = tool("fireWater_a");
    b.Quad("Nozzle", hose, {0.08f, 0.05f, -0.01f}, {0.22f, 0.07f}, {0.2f, 0.35f, 0.8f}, 8);
    // The spray beside the hand (not one of its tools), shown while the hose is.
    GameObject& spray = b.Node("Spray", *hand.GetParent(), hand.localPosition + platform::Vector3{0.3f, 0.06f, -0.02f});
    // The spray hangs beside the hand, under the hand's parent, so the hand must already have one
    // when the tools are made. Its place is worked out once from the hand's position at build
    // time.
    auto& drops = spray.AddComponent<platform::ParticleSystem>();
    // The spray is switched by activating its node, so it has to start by itself whenever that
    // happens.
    drops.playOnEnable = true;
    // 14 drops a second living half a second keep about 7 in the air, and at a speed of 1.4 they
    // travel about 0.7 units.
    drops.rate = 14;
    drops.lifetime = 0.5f;
    drops.spread = {0.02f, 0.03f, 0};
    drops.velocity = {1.4f, 0.2f, 0};
    drops.startSize = 0.06f;
    drops.endSize = 0.03f;
    drops.startColor = {0.4f, 0.65f, 1, 0.9f};
    drops.endColor = {0.6f, 0.8f, 1, 0};
    drops.sortingOrder = SHOW_LAYER + 9;
    spray.SetActive(false);
    // The hose carries the link to its spray, since the spray is not its child and would not
    // follow its active state by itself.
    hose.gameObject().AddComponent<ToolSet>().particle = &spray;
}

// The references to content and wardrobe are kept as pointers by the finished hobo, so passing
// temporaries would leave them dangling after the call.
GameObject& BuildHuman(platform::World& world, Transform* parent, Gender gender, const ContentLibrary& content,
                       const std::shared_ptr<const platform::AnimatorController>& controller,
                       const Wardrobe& wardrobe) {
    Build b{{world, SHOW_LAYER}};
    GameObject& root = world.CreateGameObject("Human", parent);
    root.tag = "Human";
    auto& box = root.AddComponent<platform::BoxCollider>();
    // The origin is at the feet, so the box is raised by half the height to stand on the ground.
    box.center = {0, HumanTemplates::height / 2, 0};
    box.size = {0.8f, HumanTemplates::height, 0.4f};
    auto& agent = root.AddComponent<platform::NavMeshAgent>();
    agent.agentTypeID = world.GetService<platform::NavGraph>().AddAgentType("Skiny");
    agent.speed = ThisHuman::MOVE_SPEED_NORMAL;
    agent.stoppingDistance = 0.05f;
    root.AddComponent<platform::Animator>().SetController(controller);

    // The figure: legs, jacket, head with face and hair, hat, the hand with its tools.
    GameObject& model = b.Node("Model", root.transform());
    // The three containers Genetics, Main and Items stay separate because the body is given each
    // of them and switches their models independently.
    GameObject& genetics = b.Node("Genetics", model.transform());
    Groups(b, genetics.transform(), wardrobe[static_cast<std::size_t>(Part::genetics)]);
    // The face is the same for each skin, so it is drawn at once and not through the wardrobe. It
    // lies at the head's height of 1.25 with order 5, just above the head's 4.
    GameObject& face = b.Node("Face", model.transform(), {0, 1.25f, 0});
    for (const float x : {-0.07f, 0.07f})
        b.Quad("Eye", face.transform(), {x, 0.03f, -0.01f}, {0.05f, 0.05f}, {0.1f, 0.1f, 0.1f}, 5);
    b.Quad("Nose", face.transform(), {0, -0.04f, -0.01f}, {0.05f, 0.07f}, {0.75f, 0.5f, 0.4f}, 5);
    GameObject& main = b.Node("Main", model.transform());
    Groups(b, main.transform(), wardrobe[static_cast<std::size_t>(Part::main)]);
    GameObject& items = b.Node("Items", model.transform());
    Groups(b, items.transform(), wardrobe[static_cast<std::size_t>(Part::items)]);
    // The same node is handed on later as the human's animationTools and as the figure's hand, so
    // the tools move with whatever moves the hand.
    GameObject& hand = b.Node("Hand", model.transform());
    Tools(b, hand.transform());

    // The overhead widgets, kept level.
    GameObject& ui = b.Node("UI", root.transform(), {0, HumanTemplates::height + 0.3f, -0.1f});
    auto& widgets = ui.AddComponent<ThisHumanUI>();
    GameObject& level = b.Node("Level", ui.transform());
    GameObject& hp = b.Node("HP", ui.transform(), {0, 0.25f, 0});
    b.Quad("Back", hp.transform(), {0, 0, 0}, {0.62f, 0.1f}, {0.1f, 0.1f, 0.1f}, 10);
    // The fill is 0.04 smaller than the back both ways, which leaves a dark rim of 0.02.
    b.Quad("Fill", hp.transform(), {0, 0, -0.01f}, {0.58f, 0.06f}, {0.3f, 0.85f, 0.3f}, 11);
    hp.SetActive(false);
    auto& fogs = root.AddComponent<ThisHumanHeadFogs>();
    // The fogs component must exist by now, because this call fills its water and pill fields. The
    // bar and the level label are set further down.
    HeadButtons(world, ui.transform(), fogs);

    // The pill's sparkles rise round the head while it acts.
    GameObject& pills = b.Sparkles("ParticlePills", ui.transform(), {0, -0.2f, -0.05f},
                                   {6, 0.9f, {0.3f, 0.1f, 0}, {0, 0.5f, 0}, 0.09f, 0.03f, {0.95f, 0.6f, 0.9f, 1},
                                    {1, 1, 1, 0}})
                             .gameObject();
    // The sparkles are shown by activating their object, so they start on being enabled. At 6 a
    // second and 0.9 seconds of life about 5 are visible at once.
    pills.GetComponent<platform::ParticleSystem>()->playOnEnable = true;
    pills.SetActive(false);
    // Healing: a short burst of green rising from his chest.
    auto& healing = b.Sparkles("ParticleHeal", ui.transform(), {0, -0.8f, -0.05f},
                               {20, 0.8f, {0.3f, 0.3f, 0}, {0, 0.9f, 0}, 0.1f, 0.04f, {0.45f, 0.95f, 0.45f, 1},
                                {0.8f, 1, 0.8f, 0}});
    // One run emits about 12 particles, 20 a second for 0.6 seconds, and the last have faded 1.4
    // seconds after the start.
    healing.loop = false;
    healing.duration = 0.6f;
    // The level-up: a golden burst from the level-up button.
    auto& burst = b.Sparkles("LevelUpConfetti", ui.transform(), {-0.42f, 0.62f, -0.05f},
                             {60, 0.9f, {0.25f, 0.1f, 0}, {0, 1.2f, 0}, 0.08f, 0.04f, {1, 0.85f, 0.2f, 1},
                              {1, 0.5f, 0.3f, 0}});
    // Emits about 24 particles, 60 a second for 0.4 seconds. The jitter gives them differing
    // speeds so that they scatter instead of rising as a block.
    burst.loop = false;
    burst.duration = 0.4f;
    burst.velocityJitter = {0.8f, 0.4f, 0};
    widgets.headFogs = &fogs;
    widgets.particlePills = &pills;
    widgets.particleHeal = &healing.gameObject();
    widgets.m_levelUpConfettiGO = &burst.gameObject();

    fogs.containerHP = &hp;
    fogs.levelLabel = &level;

    auto& human = root.AddComponent<ThisHuman>();
    root.AddComponent<ThisHumanTouch>();
    human.gender = gender;
    // Settings and name tables are pointers into the content library, not copies, and all hobos
    // share them.
    human.humanData = &content.Row("hoboSettings");
    human.humanMaleNames = &content.Table("hoboNamesMale");
    human.humanFemaleNames = &content.Table("hoboNamesFemale");
    human.ui = &widgets;
    human.modelHuman = &model;
    human.animationTools = &hand;
    // Zzz, Learn, Cans, Items and Extinguisher share this one spot, so two of them shown together
    // would cover each other. GoAway and LevelUp stand 0.42 to either side, which leaves a gap of
    // 0.06 between icons 0.36 wide.
    const Vector3 icons{0, 0.62f, 0};
    widgets.headFogZzz = &b.Icon("Zzz", ui.transform(), icons, "zzz");
    widgets.headFogLearn = &b.Icon("Learn", ui.transform(), icons, "learn");
    widgets.headFogCans = &b.Icon("Cans", ui.transform(), icons, "cans");
    widgets.headFogItems = &b.Icon("Items", ui.transform(), icons, "items");
    widgets.headFogGoAway = &b.Icon("GoAway", ui.transform(), {0.42f, 0.62f, 0}, "goaway");
    // Has to come after the icon is created and stored, since the button is built under it.
    GoAwayButton(*widgets.headFogGoAway, human);
    widgets.headFogExtinguisher = &b.Icon("Extinguisher", ui.transform(), icons, "fire");
    // The same place as the level-up confetti, so the burst comes out of this icon.
    widgets.m_levelUpView = &b.Icon("LevelUp", ui.transform(), {-0.42f, 0.62f, 0}, "levelup");
    // The wanna-quit bubble: the sign of leaving on a white disc.
    GameObject& bubble = b.Quad("WannaQuit", ui.transform(), {0.4f, 0.85f, -0.02f}, {0.9f, 0.9f}, Color::White(), 13, DISC);
    b.Quad("Sign", bubble.transform(), {0, 0, -0.01f}, {0.62f, 0.62f}, Color::White(), 14, GameIcons::Quit);
    widgets.m_hoboWannaQuitView = &bubble.AddComponent<HoboWannaQuitView>();
    bubble.SetActive(false);
    // The stat-up pop-up over the head: the stat's picture, a few bits of confetti and "old/cap".
    auto& skillUp = ui.AddComponent<SkillUpView>();
    // The quad has no picture of its own yet: the view gets its renderer and the list of stat
    // pictures. The view sits on the UI node and not on the pop-up, so hiding the pop-up does not
    // switch the view off with it.
    GameObject& popup = b.Quad("SkillUp", ui.transform(), {0, 1.0f, 0}, {0.36f, 0.36f}, Color::White(), 13);
    skillUp.m_view = popup.GetComponent<platform::SpriteRenderer>();
    // The position in the list is the stat number, so the pictures must be added in order without
    // gaps.
    for (int i = 0; i < static_cast<int>(People::STATS.size()); ++i)
        skillUp.m_sprites.push_back(platform::SpriteLibrary::Get().Require(STAT_ICON + std::to_string(i)));
    GameObject& confetti = b.Node("Confetti", popup.transform());
    const std::array<std::pair<Vector3, Color>, 4> bits{{{{-0.24f, 0.16f, 0}, {0.95f, 0.3f, 0.3f}},
                                                         {{0.22f, 0.2f, 0}, {0.3f, 0.8f, 0.4f}},
                                                         {{-0.2f, -0.14f, 0}, {0.95f, 0.85f, 0.2f}},
                                                         {{0.25f, -0.1f, 0}, {0.35f, 0.55f, 0.95f}}}};
    // The bits are still quads under one node, so the view can switch them all through m_confetti.
    for (const auto& [at, colour] : bits) b.Quad("Bit", confetti.transform(), at, {0.06f, 0.06f}, colour, 13);
    skillUp.m_confetti = &confetti;
    GameObject& textHolder = b.Node("Text", popup.transform(), {0, -0.3f, -0.01f});
    textHolder.AddComponent<platform::ui::Canvas>().renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    platform::ui::RectTransform::Of(textHolder).SetSizeDelta({120, 44});
    // 120 by 44 units at 1/200 make a text area of 0.6 by 0.22 world units under the picture.
    textHolder.transform().localScale = {1 / 200.0f, 1 / 200.0f, 1};
    skillUp.m_text = &UiKit::Label("Value", textHolder.transform(), UiKit::Anchor::Stretch(), {}, {}, "", 36,
                                   platform::ui::TextAnchor::MiddleCenter, Color::White());
    skillUp.m_levelUp = &level;
    widgets.m_skillUpView = &skillUp;
    // A flat disc at his feet. Order -2 puts it behind the whole figure, whose lowest quad, the
    // long hair, has -1.
    GameObject& mark =
        b.Quad("Selected", root.transform(), {0, 0.02f, 0.02f}, {0.9f, 0.14f}, {1, 0.9f, 0.3f, 0.85f}, -2, DISC);
    mark.SetActive(false);
    widgets.m_selectedMark = &mark;
    // Half the height, the same point as the centre of the collider, so the camera looks at his
    // middle and not at his feet.
    human.m_cameraFocusPoint = &b.Node("FocusPoint", root.transform(), {0, HumanTemplates::height / 2, 0});

    auto& levelView = level.AddComponent<HumanLevelView>();
    levelView.m_human = &human;
    // The number in the game's font on a dark plate, readable over walls and sky alike.
    GameObject& number = b.Node("Number", level.transform(), {0, 0, -0.01f});
    auto& canvas = number.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 12;
    platform::ui::RectTransform::Of(number).SetSizeDelta({64, 40});
    // 64 by 40 units at 1/120 give a plate of about 0.53 by 0.33 world units.
    number.transform().localScale = {1 / 120.0f, 1 / 120.0f, 1};
    UiKit::Panel("Plate", number.transform(), UiKit::Anchor::Stretch(), {}, {}, {0.08f, 0.08f, 0.1f, 0.7f})
        .raycastTarget = false;
    // Takes its colour from the view, so the view has to be added before the label is made.
    levelView.m_textNumber = &UiKit::Label("Value", number.transform(), UiKit::Anchor::Stretch(), {}, {}, "1", 32,
                                           platform::ui::TextAnchor::MiddleCenter, levelView.m_defaultColor);
    levelView.m_textNumber->font = "DejaVuSans-Bold";

    // The angel, shown over him while he is dead.
    GameObject& angelHolder = b.Node("Angel", root.transform(), {0, HumanTemplates::height + 0.9f, -0.2f});
    b.Quad("Sprite", angelHolder.transform(), {}, {0.7f, 0.7f}, Color::White(), 14, ANGEL);
    human.angle = &angelHolder.AddComponent<ThisAngle>();
    angelHolder.SetActive(false);

    // The portrait camera of the card, in front of the face.
    GameObject& tv = b.Node("CameraTV", root.transform(), {0, 1.05f, -3});
    auto& lens = tv.AddComponent<platform::Camera>();
    // The orthographic size is half the visible height, so from 1.05 the picture reaches from 0.3
    // to 1.8, which takes in the head at 1.25 and the tallest hat at 1.76.
    lens.orthographicSize = 0.75f;
    lens.backgroundColor = {0.55f, 0.6f, 0.65f, 1};
    tv.AddComponent<ThisHumanCamera>();
    human.cameraTV = &tv;

    auto& body = root.AddComponent<ThisHumanBody>();
    // The callback below numbers parts by ThisHumanBody::Part, so these three containers must be
    // the ones filled from the same wardrobe entries above.
    body.humanGenetics = &genetics;
    body.humanMain = &main;
    body.humanItems = &items;
    // The wardrobe is kept by the template, which outlives every hobo made from it.
    body.drawModel = [look = &wardrobe](Part part, int group, int index, Transform& node) {
        // Each at() checks its index, so a number outside the wardrobe throws std::out_of_range
        // instead of reading past the end. Main, group 0, index 3 finds the bare head and draws
        // nothing.
        const ModelGroup& models = look->at(static_cast<std::size_t>(part)).at(static_cast<std::size_t>(group));
        // The builder used for the hobo is gone by the time this runs, so a new one is made with
        // the world taken from the node.
        Build drawer{{node.gameObject().GetWorld(), SHOW_LAYER}};
        models.models.at(static_cast<std::size_t>(index)).draw(drawer, node);
    };
    root.AddComponent<ThisHumanAnimationTools>();
    root.AddComponent<HoboFighter>();
    auto& figure = root.AddComponent<ThisHumanFigure>();
    figure.model = &model;
    figure.face = &face;
    figure.hand = &hand;
    // The animator was added near the top of this function; looking it up before that would find
    // none.
    figure.animator = root.GetComponent<platform::Animator>();
    figure.agent = &agent;
    return root;
}

// The signature is already that of a template function, so it is registered as it stands, without
// a lambda to carry data.
GameObject& BuildGhost(platform::World& world, Transform* parent) {
    Build b{{world, SHOW_LAYER}};
    GameObject& root = world.CreateGameObject("Ghost", parent);
    root.transform().localPosition = {0, 0, -1.5f};  // in front of the rooms it floats over
    root.AddComponent<ThisGhost>();
    // What the exit door's trigger volume sees of it.
    root.AddComponent<platform::BoxCollider>().size = {0.5f, 1, 1};
    // Half transparent, so overlapping quads would show a darker or brighter seam. The body ends
    // at 0.475 and the head begins at 0.49, which keeps them apart.
    const Color glow{0.85f, 0.95f, 1, 0.55f};
    b.Quad("Body", root.transform(), {0, 0.1f, 0}, {0.5f, 0.75f}, glow, 20);
    b.Quad("Head", root.transform(), {0, 0.68f, 0}, {0.38f, 0.38f}, glow, 20, DISC);
    return root;
}

}  // namespace

void HumanTemplates::Register(platform::World& world, const ContentLibrary& content) {
    // The male template stands for all three: they are registered together, so finding it means
    // the sprites and the other templates are there as well.
    if (world.HasTemplate(People::GetHumanPrefab(Gender::male))) return;
    // Has to happen before the first hobo is made, because the builders require the sprites by
    // name.
    DrawSprites(world.GetService<platform::SpriteLibrary>());
    // One immutable controller is shared by both templates and their hobos. The shared pointer
    // keeps it alive after this function returns.
    const auto controller = MakeController();
    // The wardrobe is made once per gender and held through a shared pointer, so copies of the
    // template function still refer to the same object and its address stays valid for the hobos.
    // The content library is captured by reference and must live as long as the templates.
    for (const Gender gender : {Gender::male, Gender::female})
        world.RegisterTemplate(
            People::GetHumanPrefab(gender),
            [gender, &content, controller, wardrobe = std::make_shared<const Wardrobe>(MakeWardrobe(gender))](
                platform::World& w, Transform* parent) -> GameObject& {
                return BuildHuman(w, parent, gender, content, controller, *wardrobe);
            });
    world.RegisterTemplate(ThisHumanTouch::GHOST_TEMPLATE, BuildGhost);
}
