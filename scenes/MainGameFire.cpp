/*
 * Puts fires into the main scene: the manager with its settings, the fire places of a room and the
 * popup for choking a flame. Equip gives a room one hidden fire place per size unit plus a shared
 * hidden smoke emitter, and leaves them all with the room's ThisRoom through ThisPlacesFire.
 * Nothing burns after building; flames and smoke have their emitters set to play when enabled, so
 * lighting a fire comes down to activating its objects. The emitters share one soft round sprite
 * and differ only in the numbers of their Look.
 */
#include "scenes/MainGameFire.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/camera/WorldCanvasRaycaster.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisPanel_ChokeFire.h"
#include "hobos/ThisPanel_TopBackglihtFire.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameIcons.h"
#include "scenes/ModalBox.h"
#include "scenes/UiKit.h"
#include "shelter/ThisRoom.h"

using namespace UiKit;
using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Transform;

namespace {

// Canvas units per world unit of the fire buttons.
constexpr float buttonUnits = 100;
// Flames and water draw over the hobos, smoke over everything in the room.
constexpr int FIRE_ORDER = 40;

// One emitter's settings. The calls below fill it by position, so moving a field here shifts the
// numbers of every emitter, often without a compile error, since many of the fields are plain
// floats.
struct Look {
    float rate, lifetime;
    platform::Vector3 spread, velocity, jitter;
    float startSize, endSize;
    Color startColor, endColor;
    int order;
};

constexpr const char* PUFF = "particle_puff";

// A white disc that fades out towards its rim: flames, smoke and water drops are soft round blobs.
std::shared_ptr<const platform::Sprite> Puff() {
    platform::SpriteLibrary& library = platform::SpriteLibrary::Get();
    if (auto found = library.Find(PUFF)) return found;
    return library.Add(PUFF, Picture(32, [](float x, float y) {
        // t is 1 in the centre and 0 at the rim; the clamp keeps the corners, which lie beyond the
        // rim, at 0. The cubic then smooths both ends: at a distance of 0.25 from the centre t is
        // 0.5 and so is the alpha, while at 0.4 t is 0.2 and the alpha about 0.1.
        const float t = 1 - std::min(1.0f, 2 * std::hypot(x - 0.5f, y - 0.5f));
        return Color{1, 1, 1, t * t * (3 - 2 * t)};
    }));
}

// Returns the emitter so that the caller can set what a Look does not hold, such as looping,
// duration and the particle limit.
ParticleSystem& Emitter(GameObject& holder, const Look& look) {
    auto& e = holder.AddComponent<ParticleSystem>();
    e.sprite = Puff();
    e.rate = look.rate;
    e.lifetime = look.lifetime;
    e.spread = look.spread;
    e.velocity = look.velocity;
    e.velocityJitter = look.jitter;
    e.startSize = look.startSize;
    e.endSize = look.endSize;
    e.startColor = look.startColor;
    e.endColor = look.endColor;
    e.sortingOrder = look.order;
    return e;
}

GameObject& Child(platform::World& world, const char* name, Transform& parent, platform::Vector3 at) {
    GameObject& o = world.CreateGameObject(name, &parent);
    o.transform().localPosition = at;
    return o;
}

void BuildFirePlace(platform::World& world, ThisPlacesFire& places, platform::Vector3 at) {
    GameObject& place = Child(world, "Fire", places.transform(), at);
    auto& fire = place.AddComponent<ThisFire>();

    GameObject& flame = Child(world, "Flame", place.transform(), {});
    auto& glow = flame.AddComponent<platform::SpriteRenderer>();
    glow.sprite = Puff();
    glow.size = {1.3f, 1.6f};
    glow.color = {1, 0.45f, 0.1f, 0.55f};
    glow.sortingOrder = FIRE_ORDER;
    // This moves the flame object itself, so the tongues added under it come along: their own 0.2
    // puts them 0.75 above the foot of the fire place.
    glow.transform().localPosition = {0, 0.55f, 0};
    GameObject& tongues = Child(world, "Tongues", flame.transform(), {0, 0.2f, -0.01f});
    Emitter(tongues, {16, 0.8f, {0.35f, 0.05f, 0}, {0, 1.4f, 0}, {0.3f, 0.4f, 0}, 0.6f, 0.15f, {1, 0.85f, 0.2f, 1},
                      {0.9f, 0.15f, 0.05f, 0}, FIRE_ORDER + 1})
        .playOnEnable = true;
    fire.fire = &flame;

    GameObject& pour = Child(world, "Water", place.transform(), {0, 2.0f, -0.02f});
    ParticleSystem& water = Emitter(pour, {30, 0.6f, {0.3f, 0.05f, 0}, {0, -3.2f, 0}, {0.2f, 0.3f, 0}, 0.24f, 0.16f,
                                           {0.35f, 0.65f, 1, 0.95f}, {0.6f, 0.8f, 1, 0.2f}, FIRE_ORDER + 2});
    // One pour per use: 30 drops a second for 1.2 seconds make about 36. At 3.2 units a second
    // over a life of 0.6 a drop falls about 1.9, so from its start at 2.0 it fades just above the
    // floor.
    water.loop = false;
    water.duration = 1.2f;
    fire.water = &water;

    // The flame's button and the water button over it, on a world canvas of their own.
    GameObject& holder = Child(world, "Buttons", place.transform(), {0, 0.6f, -0.05f});
    auto& canvas = holder.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 12;
    platform::ui::RectTransform::Of(holder).SetSizeDelta({200, 260});
    // Brings canvas units down to world units: the 200 by 260 canvas covers 2 by 2.6 units of the
    // room.
    holder.transform().localScale = {1 / buttonUnits, 1 / buttonUnits, 1};
    holder.AddComponent<WorldCanvasRaycaster>().raycaster = &holder.AddComponent<platform::ui::GraphicRaycaster>();
    // Almost clear, so the flame shows through while the button still takes the tap. It reaches
    // from -60 to 60 in height, and the water button starts at 60, so the two do not share any
    // area.
    auto& onFlame = Tappable(Button("ButtonFire", holder.transform(), Anchor::Centre(), {0, 0}, {110, 120}, "",
                                    Color{1, 1, 1, 0.01f}));
    onFlame.gameObject().tag = "UI";
    fire.buttonFire = &onFlame;
    auto& water_ = Tappable(Button("ButtonWater", holder.transform(), Anchor::Centre(), {0, 100}, {190, 80}, "WATER",
                                   Color{0.25f, 0.55f, 0.95f, 1}));
    water_.gameObject().tag = "UI";
    water_.gameObject().GetComponentInChildren<platform::ui::Text>(true)->fontSize = 34;
    fire.buttonWater = &water_;

    places.fireInRoom.emplace_back(&fire);
    // Switched off only after it is complete and listed in fireInRoom, which is how the fire place
    // is reached later.
    place.SetActive(false);
}

}  // namespace

void MainGameFire::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts) {
    const ContentDataTable& settings = content.Table("fireSettings");
    ManagerEventsTabaco::ValidateSettings(settings);
    auto& tabaco = parts.managers->gameObject().AddComponent<ManagerEventsTabaco>();
    tabaco.settingsData = &settings;
    parts.tabaco = &tabaco;
}

void MainGameFire::Equip(platform::World& world, GameObject& room, Rooms::Room kind, float width, float height) {
    // Only rooms of these four purposes burn; any other kind returns here and its roomFire is left
    // untouched.
    switch (Rooms::GetRoomPurpose(kind)) {
        case Rooms::Purpose::production:
        case Rooms::Purpose::warehouse:
        case Rooms::Purpose::bedroom:
        case Rooms::Purpose::school: break;
        default: return;
    }
    GameObject& holder = Child(world, "Fires", room.transform(), {0, 0, 0});
    auto& places = holder.AddComponent<ThisPlacesFire>();
    // One fire place per size unit, on the floor in front of the work places.
    const int count = static_cast<int>(width / 4 + 0.5f);
    for (int i = 0; i < count; ++i)
        BuildFirePlace(world, places, {-width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count),
                                       -height / 2, -0.3f});
    GameObject& smoke = Child(world, "Smoke", holder.transform(), {0, height / 2 - 0.4f, -0.4f});
    ParticleSystem& puffs = Emitter(smoke, {5, 2.5f, {width / 3, 0.1f, 0}, {0.2f, 0.6f, 0}, {0.3f, 0.2f, 0}, 0.8f, 2.0f,
                                            {0.35f, 0.35f, 0.37f, 0.8f}, {0.5f, 0.5f, 0.52f, 0}, FIRE_ORDER + 3});
    puffs.playOnEnable = true;
    // Room to spare: 5 puffs a second living 2.5 seconds keep about 12 in the air.
    puffs.maxParticles = 16;
    places.smoke = &smoke;
    smoke.SetActive(false);
    // The room must already have its ThisRoom when Equip is called, as the result is used
    // unchecked.
    room.GetComponent<ThisRoom>()->roomFire = &places;
}

ThisPanel_TopBackglihtFire& MainGameFire::BuildPopup(Transform& hud) {
    platform::ui::Image* box = nullptr;
    // ModalBox sets box to the panel that the contents go on, so it has to run before anything
    // below is placed.
    auto& choke = ModalBox<ThisPanel_ChokeFire>("PanelChokeFire", hud, {760, 560}, box);
    Label("Title", box->transform(), Anchor::Top(), {0, -40}, {700, 100}, "PUT OUT THE FIRE", 60);
    auto& bottle = Panel("Bottle", box->transform(), Anchor::Centre(), {-90, 20}, {140, 140}, platform::Color::White());
    bottle.sprite = platform::SpriteLibrary::Get().Require(GameIcons::Water);
    bottle.preserveAspect = true;
    bottle.raycastTarget = false;
    choke.textMaterialCount = &Label("Count", box->transform(), Anchor::Centre(), {90, 20}, {200, 110}, "1/0", 64);
    choke.buttonUse = &Tappable(
        Button("ButtonUse", box->transform(), Anchor::Bottom(), {0, 60}, {380, 130}, "USE", Palette::ButtonAlt));
    // The holder of the popup's backlight and view.
    return choke.transform().GetParent()->gameObject().AddComponent<ThisPanel_TopBackglihtFire>();
}
