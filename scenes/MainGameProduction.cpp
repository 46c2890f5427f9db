/*
 * Sets up production for the scene and gives production rooms their collect panel. Build stores
 * the two tables in a ProductionContent service of the world, checks them, registers the flying
 * icons and adds a ProductionTick to the managers object. Equip later finds that service, attaches
 * a ThisRoomProduction with the room's row, and has BuildPanel make a world-space canvas for the
 * room. The service is the link between the two, so a room equipped before Build gets nothing
 * added.
 */
#include "scenes/MainGameProduction.h"

#include <stdexcept>

#include "framework/camera/WorldCanvasRaycaster.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "shelter/ProductionTick.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"

using namespace UiKit;
using platform::GameObject;
using platform::Transform;
using Room = Rooms::Room;

namespace {

// Build checks a row for each kind in this list. A new production kind needs an entry here, and a
// case in ResourceOf unless it makes scrap.
constexpr Room productionKinds[] = {Room::production_0, Room::production_1, Room::production_2, Room::production_3,
                                    Room::production_4};
// Canvas units per world unit of the collect panels.
constexpr float panelUnits = 100;
// What each production kind makes, as the icons name it.
const char* ResourceOf(Room kind) {
    // production_0 has no case of its own and gets scrap from the default, as would a kind that
    // isn't listed.
    switch (kind) {
        case Room::production_1: return GameIcons::Alcohol;
        case Room::production_2: return GameIcons::Tabacco;
        case Room::production_3: return GameIcons::Water;
        case Room::production_4: return GameIcons::Pill;
        default: return GameIcons::Scrap;
    }
}

// The tables production rooms read, for the templates drawn in this world.
struct ProductionContent {
    // The world makes the service itself on the first GetService, hence the World parameter, which
    // isn't used.
    explicit ProductionContent(platform::World&) {}
    // Neither table is owned: both must outlive the rooms, which keep pointers into them. They are
    // null until Build fills them, and Equip tests for that.
    const ContentDataTable* rooms = nullptr;
    const ContentDataTable* settings = nullptr;
};

const ContentRow& RowOf(const ContentDataTable& rooms, Room kind) {
    const ContentRow* row = rooms.GetRow(Rooms::RoomName(kind));
    // Throwing here names the missing row and lets callers use the result without a null test.
    if (!row) throw std::runtime_error("The production rooms have no row \"" + Rooms::RoomName(kind) + "\".");
    return *row;
}

// A resource's icon in its colour, square in its box.
platform::ui::Image& Icon(Transform& parent, const char* resource, UiKit::Anchor anchor, platform::Vector2 size) {
    auto& icon = Panel("Image", parent, anchor, {}, size, platform::Color::White());
    icon.sprite = platform::SpriteLibrary::Get().Require(resource);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

void RegisterFlyingIcons(platform::World& world) {
    // The resource pictures come first, since Icon requires them by name when one of the templates
    // below is used.
    GameIcons::Register(world.GetService<platform::SpriteLibrary>());
    const std::pair<const char*, const char*> icons[] = {{"MaterialUI/Scrap", GameIcons::Scrap},
                                                         {"MaterialUI/Alcohol", GameIcons::Alcohol},
                                                         {"MaterialUI/Tabaco", GameIcons::Tabacco}};
    for (const auto& [name, resource] : icons)
        if (!world.HasTemplate(name))
            world.RegisterTemplate(name, [glyph = resource](platform::World&, Transform* parent) -> GameObject& {
                return Icon(*parent, glyph, Anchor::Centre(), {70, 70}).gameObject();
            });
}

// Gives its argument back, so a panel can be made and tagged in one expression.
platform::ui::Image& Tagged(platform::ui::Image& image) {
    image.gameObject().tag = "UI";
    return image;
}

// A holder that pops and shrinks on collection, with a button and its corner badge.
platform::ui::Button& CollectButton(Transform& panel, const char* name, float x, const char* badge,
                                    platform::Ref<GameObject>& holder, platform::Color colour) {
    auto& area = Element(name, panel, Anchor::Bottom(), {x, 20}, {190, 90});
    // The caller gets the area around the button and not the button itself, so the badge pops and
    // shrinks along with it.
    holder = &area.gameObject();
    auto& button = Tappable(Button("Button", area.transform(), Anchor::Stretch(), {}, {}, "COLLECT", colour));
    button.gameObject().GetComponentInChildren<platform::ui::Text>(true)->fontSize = 30;
    auto& mark = Panel("Badge", area.transform(), {{0, 1}, {0, 1}, {0.5f, 0.5f}}, {8, -4}, {64, 44}, Palette::Panel);
    // The badge lies over the button's upper left corner and would otherwise swallow the touches
    // there.
    mark.raycastTarget = false;
    Label("Text", mark.transform(), Anchor::Stretch(), {}, {}, badge, 30);
    return button;
}

void BuildPanel(GameObject& room, Room kind, ThisRoomProduction& production, float width, float height) {
    platform::World& world = platform::World::Get();
    GameObject& holder = world.CreateGameObject("Material", &room.transform());
    auto& canvas = holder.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = 10;
    auto& rect = platform::ui::RectTransform::Of(holder);
    // A room 4 wide gets a canvas of 400 units, and the scale of 1/100 below brings that back to
    // 4. Both lines must use the same panelUnits, or the panel no longer fits the room.
    rect.SetSizeDelta({width * panelUnits, height * panelUnits});
    holder.transform().localPosition = {0, 0, -0.6f};
    holder.transform().localScale = {1 / panelUnits, 1 / panelUnits, 1};
    auto& material = holder.AddComponent<ThisRoomMaterial>();
    // The panel's own raycaster: touches on it are the interface's, not the room's.
    holder.AddComponent<WorldCanvasRaycaster>().raycaster = &holder.AddComponent<platform::ui::GraphicRaycaster>();
    production.panelMaterial = &material;

    // The panel takes the room's upper part, so the hobos at work stay in sight.
    auto& panel = Element("Panel", holder.transform(), Anchor::Top(), {0, -10}, {360, 230});
    material.background = &Tagged(Panel("Background", panel.transform(), Anchor::Stretch(), {}, {}, Palette::PanelLight));

    auto& resource = Element("Resource", panel.transform(), Anchor::Top(), {-85, -10}, {180, 100});
    material.m_resourcePanel = &resource.gameObject();
    material.imageResource = &Icon(resource.transform(), ResourceOf(kind), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {90, 90});
    const platform::ui::TextAnchor left = platform::ui::TextAnchor::MiddleLeft;
    material.value = &Label("Value", resource.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {}, {85, 90}, "0", 52, left);
    // Lies exactly over the value above and starts with the same text, so the two are readable
    // only when one of them is shown at a time.
    material.m_redScrapText = &Label("RedValue", resource.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {}, {85, 90},
                                     "0", 52, left, {0.95f, 0.3f, 0.25f, 1});

    auto& cans = Element("Cans", panel.transform(), Anchor::Top(), {95, -10}, {160, 100});
    material.m_cansPanel = &cans.gameObject();
    Icon(cans.transform(), GameIcons::Can, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {60, 60});
    material.m_cansCountText = &Label("Value", cans.transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {}, {95, 90}, "0", 44,
                                      left, GameIcons::ColourOf(GameIcons::Can));

    // The returned button isn't needed here, since the panel works with the holder in m_button1.
    // The second one is kept because it also carries a ThisButtonAdd.
    CollectButton(panel.transform(), "Button1", -90, "x1", material.m_button1, Palette::Button);
    auto& doubled = CollectButton(panel.transform(), "Button2", 90, "x2", material.m_button2, Palette::ButtonAlt);
    auto& add = doubled.gameObject().AddComponent<ThisButtonAdd>();
    add.button = &doubled;
    add.buttonText = doubled.gameObject().GetComponentInChildren<platform::ui::Text>(true);
    material.buttonAdd = &add;
    RefusesWithoutTokenOrVideo(add);

    // Added after the buttons, so it covers them, yet it takes no touches.
    auto& fader = Panel("ScreenFader", panel.transform(), Anchor::Stretch(), {}, {}, platform::Color::White());
    fader.raycastTarget = false;
    fader.gameObject().SetActive(false);
    material.m_screenFader = &fader;
    // Invisible, but unlike the fader still a target for touches, so while it is on the buttons
    // beneath it can't be pressed.
    auto& blocker = Tagged(Panel("ScreenBlocker", panel.transform(), Anchor::Stretch(), {}, {}, platform::Color::Clear()));
    blocker.gameObject().SetActive(false);
    material.m_screenBlocker = &blocker.gameObject();
    // Hides the inner panel alone. The holder stays active with its canvas, raycaster and
    // ThisRoomMaterial.
    panel.gameObject().SetActive(false);
}

}  // namespace

void MainGameProduction::Build(const ContentDataTable& rooms, const ContentDataTable& settings,
                               GameScenes::MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    // Creates the service if the world has none. The pointers are set before the checks, which
    // read the tables through it.
    auto& tables = world.GetService<ProductionContent>();
    tables.rooms = &rooms;
    tables.settings = &settings;
    // RowOf throws for a missing row before its values are looked at, so both an absent kind and a
    // bad row stop the build here.
    for (Room kind : productionKinds) ThisRoomProduction::ValidateRoomData(RowOf(*tables.rooms, kind));
    ThisRoomProduction::ValidateSettings(*tables.settings);
    RegisterFlyingIcons(world);

    auto& tick = parts.managers->gameObject().AddComponent<ProductionTick>();
    // The three managers are copied as they stand now, so they must already be set on
    // parts.managers.
    tick.managerIncome = parts.managers->managerIncome;
    tick.managerBuilding = parts.managers->managerBuilding;
    tick.managerObjectRooms = parts.managers->managerObjectRooms;
}

void MainGameProduction::Equip(platform::World& world, GameObject& room, Room kind, float width, float height) {
    // FindService doesn't create the service as GetService does, so in a world where Build hasn't
    // run it gives null and the room is left as it was.
    const ProductionContent* tables = world.FindService<ProductionContent>();
    if (!tables || !tables->rooms) return;
    auto& production = room.AddComponent<ThisRoomProduction>();
    // Points into the table instead of copying the row. A kind without a row throws, so callers
    // pass production kinds only.
    production.roomData = &RowOf(*tables->rooms, kind);
    production.settings = tables->settings;
    BuildPanel(room, kind, production, width, height);
}
