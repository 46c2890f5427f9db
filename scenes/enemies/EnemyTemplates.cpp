/*
 * Registers the world templates for combat and builds their objects when one is instantiated:
 * rats, crocodiles, policemen, nests and a room's combat controller. Register is the entry point;
 * it adds the shared disc sprite, then stores closures that hold a copy of a look and share an
 * animation controller per kind. When such a closure runs, BuildEnemy assembles the agent,
 * animator, drawn parts, HP bar and fighter component, while BuildRoomCombat lays out places,
 * groups and slots. Has answers from the same tables that Register reads.
 */
#include "scenes/enemies/EnemyTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatGroup.h"
#include "combat/CombatPlace.h"
#include "combat/CombatSlot.h"
#include "combat/CrocodileFighter.h"
#include "combat/EnemyFigure.h"
#include "combat/Fighter.h"
#include "combat/PolicemanFighter.h"
#include "combat/RatFighter.h"
#include "combat/RoomCombatController.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/FigureKit.h"
#include "scenes/UiKit.h"
#include "scenes/rooms/RoomTemplates.h"

namespace {
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// The sprite name round parts refer to; Register adds the picture before it registers any template
// that uses it.
constexpr const char* DISC = "enemy_disc";
constexpr int SHOW_LAYER = 20;  // with the hobos, over the rooms
constexpr int SLOTS_PER_GROUP = 8;

// Indexed by room size minus one, so size 1 uses the first name.
constexpr std::array<const char*, EnemyTemplates::roomSizes> roomCombat{
    {"Combat/RoomCombat_1", "Combat/RoomCombat_2", "Combat/RoomCombat_3"}};

using FigureKit::Shade;

// The figures' parts: quads, round ones and turned ones, and legs the figure swings.
struct Build : FigureKit::Builder {
    // A round part uses the disc sprite stretched to the size, so unequal sides give an ellipse;
    // other parts pass no sprite. Higher orders are drawn over lower ones.
    GameObject& Part(const std::string& name, Transform& parent, Vector3 at, Vector2 size, Color colour, int order,
                     bool round = false, float turn = 0) {
        GameObject& o = Quad(name, parent, at, size, colour, order, round ? DISC : nullptr);
        o.transform().localRotation = turn;
        return o;
    }
    // The pivot sits at the hip and the shin hangs with its centre half a length below, so turning
    // the pivot swings the leg from its top. A hip at the same height as the leg's length puts the
    // foot at 0: a policeman's 0.5 leg is centred at 0.25.
    void Leg(Transform& parent, Vector3 hip, Vector2 size, Color colour, int order) {
        GameObject& pivot = Node("Leg", parent, hip);
        Part("Shin", pivot.transform(), {0, -size.y / 2, 0}, size, colour, order);
    }
};

// ---- The animation controllers ---------------------------------------------------------------

std::shared_ptr<const platform::AnimatorController> EnemyController(float entry) {
    using C = platform::AnimatorCondition;
    // The parameter names are the contract with the code that drives the animator; renaming one
    // here breaks the calls that set it.
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddBool("Walk").AddBool("Death").AddTrigger("Hit").AddTrigger("Attack");
    // The entry time is the length of Spawn, which plays once and has to run out before the figure
    // can idle, walk or fight.
    c->AddState("Spawn", {"Spawn", entry, false})
        .AddState("Idle", {"Idle", 1.2f, true})
        .AddState("Walk", {"Walk", 0.5f, true})
        .AddState("Attack", {"Attack", 0.6f, false})
        .AddState("Hit", {"Hit", 0.35f, false})
        .AddState("Death", {"Death", 0.9f, false});
    // Death can interrupt any state, the entrance included. No transition leads out of it, so the
    // figure stays there.
    c->AddAnyStateTransition("Death", {C::If("Death")});
    c->AddTransition("Spawn", "Idle", {}, 1.0f);
    c->AddTransition("Idle", "Walk", {C::If("Walk")});
    c->AddTransition("Walk", "Idle", {C::IfNot("Walk")});
    // Attack and Hit start from Idle alone, so a walking figure needs Walk cleared before either
    // can play.
    c->AddTransition("Idle", "Attack", {C::If("Attack")});
    c->AddTransition("Idle", "Hit", {C::If("Hit")});
    // With no condition and an exit time of 1, the state plays to its end and then falls back to
    // Idle: 0.6 seconds for an attack, 0.35 for a hit.
    c->AddTransition("Attack", "Idle", {}, 1.0f);
    c->AddTransition("Hit", "Idle", {}, 1.0f);
    return c;
}

std::shared_ptr<const platform::AnimatorController> NestController() {
    // A nest idles in a loop until Despawn is triggered; that state plays once and has no way
    // back.
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddTrigger("Despawn");
    c->AddState("Idle", {"Idle", 1.0f, true}).AddState("Despawn", {"Despawn", 0.6f, false});
    c->AddTransition("Idle", "Despawn", {platform::AnimatorCondition::If("Despawn")});
    return c;
}

// ---- The enemies -----------------------------------------------------------------------------

struct EnemyLook {
    // The name is also the last part of the template's name and is what Has compares, so it must
    // be unique across the tables.
    std::string name;
    // Applies to the drawn parts and to the height of the HP bar, but not to the agent's speed.
    float scale;
    Color body;
    Color detail;
};

const std::array<EnemyLook, 2> rats{{{"Rat1", 1.0f, {0.52f, 0.5f, 0.5f}, {0.75f, 0.72f, 0.7f}},
                                     {"Rat2", 1.3f, {0.36f, 0.28f, 0.22f}, {0.6f, 0.5f, 0.42f}}}};
const std::array<EnemyLook, 2> crocodiles{{{"Crocodile1", 0.9f, {0.3f, 0.5f, 0.25f}, {0.7f, 0.72f, 0.45f}},
                                           {"Crocodile2", 1.1f, {0.2f, 0.36f, 0.3f}, {0.62f, 0.6f, 0.4f}}}};
const std::array<EnemyLook, 4> police{{{"Policeman1", 1.0f, {0.2f, 0.3f, 0.6f}, {0.9f, 0.8f, 0.3f}},
                                       {"Policeman2", 1.05f, {0.16f, 0.24f, 0.5f}, {0.9f, 0.8f, 0.3f}},
                                       {"Policeman3", 1.1f, {0.15f, 0.18f, 0.3f}, {0.85f, 0.85f, 0.9f}},
                                       {"Policeman4", 1.15f, {0.12f, 0.12f, 0.16f}, {0.9f, 0.3f, 0.25f}}}};
// Register picks these by position: the first is built as a hole in the wall, the second as a
// pipe.
constexpr std::array<const char*, 2> nests{"RatNest", "CrocodilePipe"};

// Draws the rat facing right with its feet at 0. Sizes are those before the look's scale is
// applied.
void Rat(Build& b, Transform& model, const EnemyLook& look) {
    const Color pink{0.9f, 0.6f, 0.62f};
    b.Part("Tail", model, {-0.55f, 0.2f, 0}, {0.5f, 0.05f}, pink, 0, false, 20);
    for (const float x : {-0.22f, 0.2f}) {
        // Each pass makes a front or back pair. The far leg is darker and has order 0, behind the
        // body at 1; the near leg has order 2, in front of it.
        b.Leg(model, {x - 0.04f, 0.16f, 0.01f}, {0.06f, 0.16f}, Shade(look.body, 0.7f), 0);
        b.Leg(model, {x + 0.04f, 0.16f, 0}, {0.06f, 0.16f}, Shade(look.body, 0.8f), 2);
    }
    b.Part("Body", model, {0, 0.3f, 0}, {0.75f, 0.38f}, look.body, 1, true);
    b.Part("Belly", model, {0.05f, 0.24f, -0.01f}, {0.45f, 0.16f}, look.detail, 2, true);
    b.Part("Head", model, {0.38f, 0.38f, 0}, {0.32f, 0.28f}, look.body, 3, true);
    b.Part("Ear", model, {0.3f, 0.55f, 0.01f}, {0.14f, 0.14f}, pink, 0, true);
    b.Part("Eye", model, {0.44f, 0.43f, -0.01f}, {0.05f, 0.05f}, {0.9f, 0.15f, 0.1f}, 4, true);
    b.Part("Nose", model, {0.55f, 0.36f, -0.01f}, {0.06f, 0.06f}, pink, 4, true);
    b.Part("Tooth", model, {0.5f, 0.29f, -0.01f}, {0.04f, 0.05f}, Color::White(), 4);
}

// Faces right like the rat, with the same layering of far and near legs around the body.
void Crocodile(Build& b, Transform& model, const EnemyLook& look) {
    for (const float x : {-0.4f, 0.35f}) {
        b.Leg(model, {x - 0.05f, 0.18f, 0.01f}, {0.09f, 0.18f}, Shade(look.body, 0.7f), 0);
        b.Leg(model, {x + 0.05f, 0.18f, 0}, {0.09f, 0.18f}, Shade(look.body, 0.85f), 2);
    }
    b.Part("Tail", model, {-0.95f, 0.26f, 0}, {0.6f, 0.14f}, look.body, 1, false, 8);
    b.Part("Body", model, {0, 0.3f, 0}, {1.3f, 0.34f}, look.body, 1, true);
    b.Part("Belly", model, {0, 0.22f, -0.01f}, {0.95f, 0.12f}, look.detail, 2, true);
    // Four scales 0.22 apart, from -0.35 to 0.31. They are drawn behind the body, so only the tips
    // that rise above its back show.
    for (int i = 0; i < 4; ++i)
        b.Part("Scale", model, {-0.35f + 0.22f * static_cast<float>(i), 0.48f, 0.01f}, {0.12f, 0.1f},
               Shade(look.body, 0.7f), 0, true);
    b.Part("Snout", model, {0.85f, 0.3f, 0}, {0.6f, 0.16f}, look.body, 2);
    b.Part("Jaw", model, {0.82f, 0.2f, 0}, {0.55f, 0.08f}, Shade(look.body, 0.8f), 2);
    // The teeth run from 0.65 to 1.01, within the snout's length, at the height where snout and
    // jaw meet.
    for (int i = 0; i < 4; ++i)
        b.Part("Tooth", model, {0.65f + 0.12f * static_cast<float>(i), 0.25f, -0.01f}, {0.04f, 0.05f},
               Color::White(), 3);
    b.Part("Eye", model, {0.6f, 0.42f, -0.01f}, {0.09f, 0.09f}, {0.95f, 0.85f, 0.2f}, 3, true);
}

// The parts stack up from the ground: legs to 0.5, torso to 1.1, head to 1.45 and cap to 1.52.
// That is about the height of 1.5 which Register passes for the HP bar.
void Policeman(Build& b, Transform& model, const EnemyLook& look) {
    const Color skin{0.9f, 0.74f, 0.6f};
    for (const float x : {-0.1f, 0.1f}) b.Leg(model, {x, 0.5f, 0}, {0.15f, 0.5f}, Shade(look.body, 0.6f), 0);
    b.Part("Torso", model, {0, 0.8f, 0}, {0.5f, 0.6f}, look.body, 2);
    b.Part("Belt", model, {0, 0.53f, -0.01f}, {0.5f, 0.06f}, {0.1f, 0.1f, 0.1f}, 3);
    b.Part("Badge", model, {0.12f, 0.92f, -0.01f}, {0.08f, 0.1f}, look.detail, 3);
    b.Part("Head", model, {0, 1.25f, 0}, {0.4f, 0.4f}, skin, 4, true);
    b.Part("Eye", model, {0.1f, 1.28f, -0.01f}, {0.05f, 0.05f}, {0.1f, 0.1f, 0.1f}, 5);
    b.Part("Cap", model, {0, 1.45f, 0}, {0.44f, 0.14f}, Shade(look.body, 0.8f), 5);
    b.Part("Peak", model, {0.16f, 1.39f, -0.01f}, {0.26f, 0.05f}, {0.1f, 0.1f, 0.12f}, 6);
    b.Part("CapBadge", model, {0, 1.46f, -0.01f}, {0.08f, 0.08f}, look.detail, 6, true);
    b.Part("Arm", model, {0.28f, 0.78f, -0.01f}, {0.11f, 0.44f}, Shade(look.body, 0.85f), 3);
    b.Part("Baton", model, {0.36f, 0.62f, -0.02f}, {0.06f, 0.42f}, {0.08f, 0.08f, 0.08f}, 4, false, -30);
}

// The HP bar over an enemy: a world-space canvas, hidden until the first blow.
void HpBar(Build& b, GameObject& root, float height) {
    // The canvas hangs on the root and not on the scaled model, so the caller has to pass a height
    // that already includes the look's scale. A Rat2 gives 0.55 × 1.3 = 0.715, which puts the bar
    // at 0.965.
    GameObject& canvas = b.Node("EnemyCanvasHP", root.transform(), {0, height + 0.25f, -0.1f});
    canvas.AddComponent<platform::ui::Canvas>().renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    platform::ui::RectTransform::Of(canvas).SetSizeDelta({140, 26});
    // Converts canvas units to world units: 140 by 26 becomes 0.7 by 0.13.
    canvas.transform().localScale = {1 / 200.0f, 1 / 200.0f, 1};
    auto& container = UiKit::Element("containerHP", canvas.transform(), UiKit::Anchor::Stretch(), {}, {});
    auto& slider = UiKit::Bar("SliderHP", container.transform(), UiKit::Anchor::Stretch(), {}, {},
                              {0.85f, 0.2f, 0.18f, 1});
    // Bar puts its background image on the slider's own object, so the lookup finds it; with this
    // off, the bar does not catch touches.
    slider.gameObject().GetComponent<platform::ui::Image>()->raycastTarget = false;
    slider.SetValue(1);
    // The bar starts full but invisible; raising the group's alpha shows background and fill
    // together.
    slider.gameObject().AddComponent<platform::ui::CanvasGroup>().alpha = 0;
}

// Builds one enemy of the given fighter type, with the draw function and look deciding its
// appearance. The world must already offer the NavGraph service, since the agent type is taken
// from it.
template <class Kind>
GameObject& BuildEnemy(platform::World& world, Transform* parent, const EnemyLook& look,
                       void (*draw)(Build&, Transform&, const EnemyLook&), float height, float speed,
                       const std::shared_ptr<const platform::AnimatorController>& controller) {
    Build b{{world, SHOW_LAYER}};
    GameObject& root = world.CreateGameObject(look.name, parent);
    auto& agent = root.AddComponent<platform::NavMeshAgent>();
    agent.agentTypeID = world.GetService<platform::NavGraph>().AddAgentType("Skiny");
    agent.speed = speed;
    auto& animator = root.AddComponent<platform::Animator>();
    animator.SetController(controller);
    GameObject& model = b.Node("Model", root.transform());
    // Two nested nodes keep movement and size apart: the figure gets Model, while the look's scale
    // stays on Drawn, so scaling or turning Model does not overwrite it.
    GameObject& drawn = b.Node("Drawn", model.transform());
    drawn.transform().localScale = {look.scale, look.scale, 1};
    draw(b, drawn.transform(), look);
    HpBar(b, root, height * look.scale);
    // The fighter and the figure are added last, when the agent, animator, parts and HP bar are
    // already in place.
    root.AddComponent<Kind>();
    auto& figure = root.AddComponent<EnemyFigure>();
    figure.model = &model;
    figure.animator = &animator;
    figure.agent = &agent;
    return root;
}

// A nest has an animator and a figure but no agent, fighter or HP bar. The closure keeps the name
// as a bare pointer, so it must be a string that lives as long as the template, as the literals in
// the table do.
void Nest(platform::World& world, const char* name, bool pipe,
          const std::shared_ptr<const platform::AnimatorController>& controller) {
    world.RegisterTemplate(std::string("Combat/") + name, [name, pipe, controller](platform::World& w,
                                                                                  Transform* parent) -> GameObject& {
        Build b{{w, SHOW_LAYER}};
        GameObject& root = w.CreateGameObject(name, parent);
        root.AddComponent<platform::Animator>().SetController(controller);
        GameObject& model = b.Node("Model", root.transform());
        if (pipe) {  // a burst sewer pipe under the ceiling, dripping on a puddle
            // The negative orders put the nest's parts behind the enemies' parts, which start at
            // 0, so an enemy in front of the hole covers it.
            b.Part("Pipe", model.transform(), {0, 2.4f, 0.05f}, {0.9f, 0.3f}, {0.35f, 0.38f, 0.36f}, -3);
            b.Part("Hole", model.transform(), {0, 2.24f, 0.04f}, {0.55f, 0.1f}, {0.08f, 0.09f, 0.08f}, -2, true);
            b.Part("Puddle", model.transform(), {0, 0.03f, 0.04f}, {1.2f, 0.1f}, {0.25f, 0.42f, 0.35f, 0.8f}, -2,
                   true);
        } else {  // a gnawed hole at the foot of the wall with its heap of rubbish
            b.Part("Heap", model.transform(), {0, 0.2f, 0.05f}, {1.0f, 0.5f}, {0.42f, 0.33f, 0.22f}, -3, true);
            b.Part("Hole", model.transform(), {0, 0.22f, 0.04f}, {0.5f, 0.34f}, {0.06f, 0.05f, 0.04f}, -2, true);
        }
        auto& figure = root.AddComponent<EnemyFigure>();
        figure.model = &model;
        figure.animator = root.GetComponent<platform::Animator>();
        return root;
    });
}

// ---- The rooms' combat controllers -------------------------------------------------------------

// Each pair of work places gets a combat place: hobos stand on the left, enemies on the right.
GameObject& BuildRoomCombat(platform::World& world, Transform* parent, int size) {
    // The room's origin is its middle, so the floor is half a cell below it. A size counts two
    // cells and gives two places, one for each cell.
    const float width = 2.0f * static_cast<float>(size) * RoomTemplates::cellWidth;
    const float floor = -RoomTemplates::cellHeight / 2;
    GameObject& root = world.CreateGameObject("RoomCombatController", parent);
    const int places = 2 * size;
    for (int p = 0; p < places; ++p) {
        // Centres each place in its share of the width. For size 1 they fall half a cell left and
        // right of the middle; for size 2 at -1.5, -0.5, 0.5 and 1.5 cells.
        const float centre = -width / 2 + width * (static_cast<float>(p) + 0.5f) / static_cast<float>(places);
        GameObject& place = world.CreateGameObject("CombatPlace_" + std::to_string(p), &root.transform());
        place.transform().localPosition = {centre, floor, 0.4f};
        for (const SlotGroup side : {SlotGroup::AllyGroup, SlotGroup::EnemyGroup}) {
            const bool ally = side == SlotGroup::AllyGroup;
            GameObject& group = world.CreateGameObject(ally ? "AllyGroup" : "EnemyGroup", &place.transform());
            for (int s = 0; s < SLOTS_PER_GROUP; ++s) {
                GameObject& slot = world.CreateGameObject("Slot_" + std::to_string(s), &group.transform());
                // Later fighters stand a little further back, one behind the other.
                const float x = 0.42f + 0.3f * static_cast<float>(s);
                // Both sides mirror around the place's centre. The first slot is 0.42 away and the
                // eighth 2.52, with the depth growing from 0 to 0.07.
                slot.transform().localPosition = {ally ? -x : x, 0, 0.01f * static_cast<float>(s)};
                slot.AddComponent<CombatSlot>();
            }
            // Components go on from the inside out: the group after its slots, the place after its
            // groups and the controller after its places, so each is added to a finished subtree.
            group.AddComponent<CombatGroup>();
        }
        place.AddComponent<CombatPlace>();
    }
    GameObject& nest = world.CreateGameObject("Nest", &root.transform());
    // The nest stands on the floor 0.7 in from the room's right end, the side the enemies face
    // from.
    nest.transform().localPosition = {width / 2 - 0.7f, floor, 0.45f};
    root.AddComponent<RoomCombatController>().nestTransform = &nest;
    return root;
}

}  // namespace

// Takes sizes from 1 to roomSizes. Anything else makes at() throw std::out_of_range, 0 included,
// because -1 turns into a huge index.
const char* EnemyTemplates::RoomCombatTemplate(int size) { return roomCombat.at(static_cast<std::size_t>(size - 1)); }

void EnemyTemplates::Register(platform::World& world) {
    // The first room template stands for the whole set: if it is there, a repeated call changes
    // nothing.
    if (world.HasTemplate(roomCombat[0])) return;
    world.GetService<platform::SpriteLibrary>().Add(DISC, FigureKit::Disc(32, Color::White()));
    for (int size = 1; size <= roomSizes; ++size)
        world.RegisterTemplate(roomCombat[static_cast<std::size_t>(size - 1)],
                               [size](platform::World& w, Transform* parent) -> GameObject& {
                                   // The size is captured by value, because the closure runs long
                                   // after the loop variable is gone.
                                   return BuildRoomCombat(w, parent, size);
                               });
    // The entry states time the entrances: a rat's jump out of its nest, a crocodile's drop.
    const auto ratController = EnemyController(0.6f);
    // One controller serves all looks of a kind, since the kinds differ only in the length of
    // Spawn. The closures share its ownership and so keep it alive after Register returns.
    const auto crocodileController = EnemyController(0.9f);
    const auto policeController = EnemyController(0.3f);
    for (const EnemyLook& look : rats)
        world.RegisterTemplate("Combat/" + look.name, [look, ratController](platform::World& w, Transform* p) -> GameObject& {
            // The last numbers are the unscaled height for the HP bar and the agent's speed.
            // Policemen are the fastest at 4, then rats at 3.5 and crocodiles at 2.5.
            return BuildEnemy<RatFighter>(w, p, look, Rat, 0.55f, 3.5f, ratController);
        });
    for (const EnemyLook& look : crocodiles)
        world.RegisterTemplate("Combat/" + look.name,
                               [look, crocodileController](platform::World& w, Transform* p) -> GameObject& {
                                   return BuildEnemy<CrocodileFighter>(w, p, look, Crocodile, 0.55f, 2.5f,
                                                                       crocodileController);
                               });
    for (const EnemyLook& look : police)
        world.RegisterTemplate("Combat/" + look.name,
                               [look, policeController](platform::World& w, Transform* p) -> GameObject& {
                                   return BuildEnemy<PolicemanFighter>(w, p, look, Policeman, 1.5f, 4.0f,
                                                                       policeController);
                               });
    const auto nest = NestController();
    Nest(world, nests[0], false, nest);
    Nest(world, nests[1], true, nest);
}

// Expects the bare name, such as Rat1, without the Combat/ prefix. It reads the tables and not the
// world, so it works before Register too; the names of the room controllers are not recognised.
bool EnemyTemplates::Has(const std::string& name) {
    auto in = [&](const auto& list) {
        return std::ranges::any_of(list, [&](const EnemyLook& look) { return look.name == name; });
    };
    return in(rats) || in(crocodiles) || in(police) ||
           std::ranges::any_of(nests, [&](const char* nest) { return name == nest; });
}
