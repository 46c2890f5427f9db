/*
 * Registers builder functions under template names, so that a room, wall or placeholder is put
 * together from coloured quads when its template is instantiated. Register hands each look to
 * RegisterRoom, whose lambdas call BuildRoom with a fixed kind, size and level. BuildRoom makes
 * the box and its work places first, then the badge, pips and highlight, and last lets the Equip
 * functions add to the room. Positions are local to the centre of the box, with y up and smaller z
 * nearer the front, and sorting orders from 0 for the wall to 8 for text settle what covers what.
 */
#include "scenes/rooms/RoomTemplates.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameIcons.h"
#include "scenes/MainGameCaps.h"
#include "scenes/MainGameFire.h"
#include "scenes/MainGameParty.h"
#include "scenes/MainGameProduction.h"
#include "scenes/MainGameSchool.h"
#include "scenes/UiKit.h"
#include "scenes/rooms/PlaceProps.h"
#include "shelter/Rooms.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"
#include "shelter/ThisRoomSelect.h"

namespace {
using platform::Color;
using platform::GameObject;
using platform::Transform;
using Room = Rooms::Room;

struct Look {
    Room kind;
    Color colour;
};

// Each kind's wall colour; schools share the colour of the stat they teach.
const std::array<Look, 13> looks{{
    {Room::transport_0, {0.45f, 0.47f, 0.50f}},
    {Room::bedroom_0, {0.36f, 0.42f, 0.70f}},
    {Room::warehouse_0, {0.55f, 0.42f, 0.26f}},
    {Room::production_0, {0.62f, 0.55f, 0.44f}},
    {Room::production_1, {0.72f, 0.30f, 0.28f}},
    {Room::production_2, {0.40f, 0.58f, 0.30f}},
    {Room::school_0, {0.62f, 0.55f, 0.44f}},
    {Room::school_1, {0.72f, 0.30f, 0.28f}},
    {Room::school_2, {0.40f, 0.58f, 0.30f}},
    {Room::school_3, {0.80f, 0.70f, 0.25f}},
    {Room::school_4, {0.55f, 0.42f, 0.26f}},
    {Room::production_3, {0.28f, 0.55f, 0.75f}},
    {Room::production_4, {0.75f, 0.45f, 0.70f}},
}};
// Goes through RegisterRoom in a call of its own after the array, so it gets the same three sizes
// and three levels.
const Look destilery{Room::destilery_0, {0.50f, 0.30f, 0.45f}};
// The position is local to the parent. The sprite gets no image here, so a caller that wants a
// picture sets it on the returned object.
GameObject& Quad(platform::World& world, const std::string& name, Transform* parent, platform::Vector3 at,
                 platform::Vector2 size, Color colour, int order) {
    GameObject& o = world.CreateGameObject(name, parent);
    o.transform().localPosition = at;
    auto& sprite = o.AddComponent<platform::SpriteRenderer>();
    sprite.size = size;
    sprite.color = colour;
    sprite.sortingOrder = order;
    return o;
}

// A room kind's icon on its dark plate, centred at the point.
void Badge(platform::World& world, Transform& parent, Room kind, platform::Vector3 at, float size) {
    // The icon is 0.68 of the plate, so a plate of 0.8 carries an icon of 0.544. It lies 0.005
    // nearer and one sorting order higher, which keeps it on top of the plate.
    auto& sprites = world.GetService<platform::SpriteLibrary>();
    Quad(world, "IconPlate", &parent, at, {size, size}, {0.12f, 0.1f, 0.09f, 0.8f}, 2)
        .GetComponent<platform::SpriteRenderer>()
        ->sprite = sprites.Require(GameIcons::Disc);
    Quad(world, "Icon", &parent, {at.x, at.y, at.z - 0.005f}, {size * 0.68f, size * 0.68f}, Color::White(), 3)
        .GetComponent<platform::SpriteRenderer>()
        ->sprite = sprites.Require(GameIcons::RoomIcon(kind));
}

// The collider has the sprite's width and height, so the area that can be hit matches the wall
// that is seen.
GameObject& Box(platform::World& world, const std::string& name, Transform* parent, float width, Color colour) {
    GameObject& o = Quad(world, name, parent, {}, {width, RoomTemplates::cellHeight}, colour, 0);
    o.AddComponent<platform::BoxCollider>().size = {width, RoomTemplates::cellHeight, RoomTemplates::roomDepth};
    return o;
}

// A text on a world-space canvas at the point, its canvas units 1/100 of a world unit.
platform::ui::Text& WorldLabel(GameObject& holder, platform::Vector2 size, float fontSize) {
    GameObject& o = platform::World::Get().CreateGameObject("Text", &holder.transform());
    o.transform().localPosition = {0, 0, -0.005f};
    // The scale undoes the factor of 100 below: a panel 3.6 wide gets a canvas of 360 units, which
    // is 3.6 world units again, and a font size of 36 comes out as 0.36.
    o.transform().localScale = {0.01f, 0.01f, 1};
    auto& canvas = o.AddComponent<platform::ui::Canvas>();
    canvas.renderMode = platform::ui::Canvas::RenderMode::WorldSpace;
    // Above the highest quad order used here, the 7 of the verdict arrows, so text is not covered
    // by its own panel.
    canvas.sortingOrder = 8;
    platform::ui::RectTransform::Of(o).SetSizeDelta({size.x * 100, size.y * 100});
    auto& text = UiKit::Label("Value", o.transform(), UiKit::Anchor::Stretch(), {}, {}, "", fontSize);
    text.wordWrapping = false;
    return text;
}

// The assign highlight: a veil in the verdict's colour with its sign, the room's name over it and
// what the dragged hobo adds to its stat, and the selection mark, all hidden.
void AddHighlight(platform::World& world, GameObject& room, float width) {
    const float h = RoomTemplates::cellHeight;
    auto& sprites = world.GetService<platform::SpriteLibrary>();
    GameObject& selected = world.CreateGameObject("Selected", &room.transform());
    auto& select = selected.AddComponent<ThisRoomSelect>();
    // Relative to a room of two cells: a lift gives 0.5, a size 3 room 3, the entrance 1.5 and the
    // metro 2.
    select.scale = width / (2 * RoomTemplates::cellWidth);
    // The order matters: entry 0 is the clear colour, and the arrows below take entries 1 to 3 as
    // green, yellow and red.
    select.colors = {Color::Clear(), {0.3f, 0.9f, 0.35f}, {0.95f, 0.85f, 0.2f}, {0.95f, 0.3f, 0.25f}};
    select.lines =
        &Quad(world, "lines", &selected.transform(), {0, 0, -0.02f}, {width, h}, Color::White().WithAlpha(0.22f), 5);
    select.select =
        &Quad(world, "select", &selected.transform(), {0, -h / 2 + 0.1f, -0.02f}, {width, 0.2f}, Color::White(), 6);
    // The name along the room's top right of its icon, the gain beside the verdict's sign: both inside.
    const float nameLeft = -width / 2 + 1.05f, nameRight = width / 2 - 0.1f;
    // The icon plate ends 0.95 from the left edge, so starting at 1.05 leaves a gap of 0.1. A room
    // 4 wide has -0.95 to 1.9 free and gets a panel of 2.85; a room 8 wide has 6.85 free and is
    // held to 3.6, centred in that span at 0.475.
    const float nameWidth = std::min(nameRight - nameLeft, 3.6f);
    select.namePanel = &Quad(world, "namePanel", &selected.transform(), {(nameLeft + nameRight) / 2, h / 2 - 0.4f, -0.02f},
                             {nameWidth, 0.6f}, {0.1f, 0.1f, 0.1f, 0.85f}, 6);
    select.nameText = &WorldLabel(*select.namePanel, {nameWidth, 0.6f}, 36);
    // Spans 0.7 to 1.6 in x, clear of the arrow, which is 1 wide around the centre and ends at
    // 0.5.
    select.skillPanel =
        &Quad(world, "skillPanel", &selected.transform(), {1.15f, -0.4f, -0.02f}, {0.9f, 0.6f}, {0.1f, 0.1f, 0.1f, 0.85f}, 6);
    select.skillText = &WorldLabel(*select.skillPanel, {0.9f, 0.6f}, 40);
    const std::array<std::tuple<const char*, platform::Ref<GameObject>*, const char*>, 3> arrows{
        {{"arrowGreen", &select.arrowGreen, GameIcons::VerdictFree},
         {"arrowYellow", &select.arrowYellow, GameIcons::VerdictSwap},
         {"arrowRed", &select.arrowRed, GameIcons::VerdictNo}}};
    // Each row carries the address of the field it fills. The row's index also picks the colour,
    // so rows and colours have to be reordered together.
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const auto& [name, field, icon] = arrows[i];
        *field = &Quad(world, name, &selected.transform(), {0, -0.4f, -0.03f}, {1, 1}, select.colors[i + 1], 7);
        (*field)->GetComponent<platform::SpriteRenderer>()->sprite = sprites.Require(icon);
    }
    // Called once all the parts above are assigned; switching off the holder afterwards hides them
    // together.
    select.SetUpTurOff();
    selected.SetActive(false);
}

GameObject& BuildRoom(platform::World& world, Transform* parent, const Look& look, int size, int level) {
    // A lift is one cell wide whatever the size; other rooms take two cells per size, so size 3 is
    // 6 cells or 12 units.
    const float width =
        (look.kind == Room::transport_0 ? 1.0f : 2.0f * static_cast<float>(size)) * RoomTemplates::cellWidth;
    const float h = RoomTemplates::cellHeight;
    GameObject& room = Box(world, Rooms::RoomName(look.kind), parent, width, look.colour);
    room.tag = "Room";
    room.AddComponent<ThisRoom>().roomId = look.kind;

    // The work places stand on the floor, spread evenly across the room.
    auto& places = room.AddComponent<ThisRoomPlace>();
    // Two places per size, thus one per cell, and none in a lift.
    const int count = look.kind == Room::transport_0 ? 0 : 2 * size;
    for (int i = 0; i < count; ++i) {
        // The half step centres each place in its share of the width: a room 8 wide with 4 places
        // gets -3, -1, 1 and 3, the middles of its cells.
        const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        GameObject& place = world.CreateGameObject("Place_" + std::to_string(i), &room.transform());
        // Half the height down is the floor line, as the room's origin is its centre; the positive
        // z sets the place behind the wall's plane.
        place.transform().localPosition = {x, -h / 2, 0.5f};
        auto& position = place.AddComponent<ThisPosition>();
        // Cycles through 1, 2, 3 from left to right, so a size 3 room with six places uses each id
        // twice.
        position.animationId = 1 + i % 3;  // 0 is no place animation
        position.warpTo = &place;
        position.signBRB = &Quad(world, "BRB", &place.transform(), {0, 1.2f, -0.05f}, {0.5f, 0.3f}, Color::White(), 4);
        position.signBRB->SetActive(false);
        places.roomPlaces.push_back({nullptr, &place});
    }

    // The plate reaches 0.4 from its centre, which leaves a margin of 0.15 to the left and top
    // edges.
    Badge(world, room.transform(), look.kind, {-width / 2 + 0.55f, h / 2 - 0.55f, -0.01f}, 0.8f);
    // Pips 0.18 wide sit 0.25 apart, leaving gaps of 0.07; level 3 puts them 0.3, 0.55 and 0.8
    // from the left edge.
    for (int i = 0; i < level; ++i)  // the level as pips under the icon
        Quad(world, "Level_" + std::to_string(i + 1), &room.transform(),
             {-width / 2 + 0.3f + 0.25f * static_cast<float>(i), h / 2 - 1.1f, -0.01f}, {0.18f, 0.18f},
             {1, 0.85f, 0.3f}, 2);
    GameObject& sign =
        Quad(world, "Electricity", &room.transform(), {0, 0.2f, -0.02f}, {0.7f, 0.7f}, {0.95f, 0.8f, 0.1f}, 3);
    sign.SetActive(false);
    AddHighlight(world, room, width);
    if (Rooms::GetRoomPurpose(look.kind) == Rooms::Purpose::production) {
        MainGameProduction::Equip(world, room, look.kind, width, h);
        // Must come after the loop that fills roomPlaces, because the presses are built from that
        // list.
        PlaceProps::Equip(world, room);
    }
    // These run for every kind, not just production, and are told which kind they have.
    MainGameCaps::Equip(world, room, look.kind);
    MainGameParty::Equip(room, look.kind);
    MainGameFire::Equip(world, room, look.kind, width, h);
    MainGameSchool::Equip(world, room, look.kind);
    return room;
}

void RegisterRoom(platform::World& world, const Look& look) {
    // Lifts have a single size, so they get 3 templates, one per level, where other kinds get 9.
    const int sizes = look.kind == Room::transport_0 ? 1 : 3;
    for (int level = 1; level <= RoomTemplates::levels; ++level)
        for (int size = 1; size <= sizes; ++size)
            world.RegisterTemplate(Rooms::GetRoomPrefab(look.kind, size, level),
                                   [look, size, level](platform::World& w, Transform* parent) -> GameObject& {
                                       // Runs at instantiation, long after this loop has ended, so
                                       // look, size and level are captured by value.
                                       return BuildRoom(w, parent, look, size, level);
                                   });
}
}  // namespace

void RoomTemplates::Register(platform::World& world) {
    auto& library = world.GetService<platform::SpriteLibrary>();
    // The builders fetch their icons from the library when they run, so the icons have to be in it
    // before the first template is instantiated.
    GameIcons::Register(library);
    for (const Look& look : looks) RegisterRoom(world, look);
    RegisterRoom(world, destilery);

    // Placeholders: a pale box with a plus on its plate.
    auto placeholder = [&](Room kind, float cells) {
        // The inner lambda is kept by the world and copies its values; the outer one captures by
        // reference because it is used only within this call.
        world.RegisterTemplate(
            Rooms::GetActionPrefab(kind), [cells, kind](platform::World& w, Transform* parent) -> GameObject& {
                GameObject& o = Box(w, Rooms::RoomName(kind), parent, cells * cellWidth, {0.9f, 0.9f, 0.9f, 0.25f});
                Badge(w, o.transform(), kind, {0, 0, -0.01f}, 1);
                return o;
            });
    };
    // Two cells, the footprint of a size 1 room, while a lift's placeholder takes one.
    placeholder(Room::free_room, 2);
    placeholder(Room::free_lift, 1);
    for (bool open : {true, false})
        world.RegisterTemplate(
            Rooms::GetWallPrefab(open), [open](platform::World& w, Transform* parent) -> GameObject& {
                // Walls are plain quads without a collider; an open one is 0.08 wide and a closed
                // one 0.2.
                return Quad(w, open ? "wall_open" : "wall_close", parent, {}, {open ? 0.08f : 0.2f, cellHeight},
                            open ? Color{0.35f, 0.3f, 0.27f} : Color{0.2f, 0.17f, 0.15f}, 1);
            });
    world.RegisterTemplate(entrance, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& o = Box(w, "Entrance", parent, 3 * cellWidth, {0.5f, 0.45f, 0.4f});
        // Built directly rather than through BuildRoom, so it has a room id and a highlight but no
        // work places, badge or pips.
        o.AddComponent<ThisRoom>().roomId = Room::entrance;
        // Row 0's floor starts at the entrance's lower left corner, at the front of the rooms.
        w.CreateGameObject("FloorBakePos", &o.transform()).transform().localPosition = {
            -1.5f * cellWidth, -cellHeight / 2, -roomDepth / 2};
        AddHighlight(w, o, 3 * cellWidth);
        return o;
    });
    world.RegisterTemplate(metro, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& o = Box(w, "Metro", parent, 4 * cellWidth, {0.3f, 0.32f, 0.38f});
        o.AddComponent<ThisRoom>().roomId = Room::metro;
        AddHighlight(w, o, 4 * cellWidth);
        return o;
    });
    world.RegisterTemplate(squareSeed, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& o = w.CreateGameObject("SquareSeed", parent);
        // Exactly one cell in size and without a sprite, so there is nothing to draw even when it
        // is switched on.
        o.AddComponent<platform::BoxCollider>().size = {cellWidth, cellHeight, roomDepth};
        o.SetActive(false);
        return o;
    });
}
