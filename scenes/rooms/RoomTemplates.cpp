#include "scenes/rooms/RoomTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/MainGameCaps.h"
#include "scenes/MainGameProduction.h"
#include "scenes/MainGameSchool.h"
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

enum class Shape { circle, square, triangle, diamond, cross, ring, bars, arrow };

struct Look {
    Room kind;
    Color colour;
    Shape shape;
};

// Each kind's wall colour and icon; schools share the colour of the stat they teach.
const std::array<Look, 13> looks{{
    {Room::transport_0, {0.45f, 0.47f, 0.50f}, Shape::bars},
    {Room::bedroom_0, {0.36f, 0.42f, 0.70f}, Shape::square},
    {Room::warehouse_0, {0.55f, 0.42f, 0.26f}, Shape::diamond},
    {Room::production_0, {0.62f, 0.55f, 0.44f}, Shape::cross},
    {Room::production_1, {0.72f, 0.30f, 0.28f}, Shape::triangle},
    {Room::production_2, {0.40f, 0.58f, 0.30f}, Shape::circle},
    {Room::school_0, {0.62f, 0.55f, 0.44f}, Shape::arrow},
    {Room::school_1, {0.72f, 0.30f, 0.28f}, Shape::arrow},
    {Room::school_2, {0.40f, 0.58f, 0.30f}, Shape::arrow},
    {Room::school_3, {0.80f, 0.70f, 0.25f}, Shape::arrow},
    {Room::school_4, {0.55f, 0.42f, 0.26f}, Shape::arrow},
    {Room::production_3, {0.28f, 0.55f, 0.75f}, Shape::ring},
    {Room::production_4, {0.75f, 0.45f, 0.70f}, Shape::ring},
}};
const Look destilery{Room::destilery_0, {0.50f, 0.30f, 0.45f}, Shape::triangle};

bool Inside(Shape shape, float u, float v) {  // u, v from -1 to 1, v up
    const float r = std::sqrt(u * u + v * v);
    switch (shape) {
        case Shape::circle:
            return r < 0.8f;
        case Shape::square:
            return std::abs(u) < 0.7f && std::abs(v) < 0.5f;
        case Shape::triangle:
            return v > -0.7f && std::abs(u) < (0.8f - v) * 0.55f;
        case Shape::diamond:
            return std::abs(u) + std::abs(v) < 0.85f;
        case Shape::cross:
            return (std::abs(u) < 0.25f || std::abs(v) < 0.25f) && r < 0.85f;
        case Shape::ring:
            return r < 0.8f && r > 0.45f;
        case Shape::bars:
            return std::abs(u) < 0.7f && std::fmod(v + 1.0f, 0.5f) < 0.25f;
        case Shape::arrow:
            return (v > 0 && std::abs(u) < 0.8f - v) || (v <= 0 && v > -0.8f && std::abs(u) < 0.3f);
    }
    return false;
}

std::string IconName(Room kind) { return "room_icon_" + Rooms::RoomName(kind); }

void DrawIcon(platform::SpriteLibrary& library, const Look& look) {
    constexpr int side = 48;
    platform::Image image{side, side, std::vector<std::uint8_t>(side * side * 4, 0)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / side * 2 - 1;
            const float v = 1 - (static_cast<float>(y) + 0.5f) / side * 2;
            const bool disc = u * u + v * v < 0.98f;
            const Color c = Inside(look.shape, u, v) ? Color::White() : disc ? look.colour : Color::Clear();
            std::uint8_t* px = &image.rgba[static_cast<std::size_t>((y * side + x) * 4)];
            px[0] = static_cast<std::uint8_t>(c.r * 255);
            px[1] = static_cast<std::uint8_t>(c.g * 255);
            px[2] = static_cast<std::uint8_t>(c.b * 255);
            px[3] = static_cast<std::uint8_t>(c.a * 255);
        }
    library.Add(IconName(look.kind), std::move(image));
}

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

GameObject& Box(platform::World& world, const std::string& name, Transform* parent, float width, Color colour) {
    GameObject& o = Quad(world, name, parent, {}, {width, RoomTemplates::cellHeight}, colour, 0);
    o.AddComponent<platform::BoxCollider>().size = {width, RoomTemplates::cellHeight, RoomTemplates::roomDepth};
    return o;
}

// The assign highlight: a frame, its verdict arrows and the selection mark, all hidden.
void AddHighlight(platform::World& world, GameObject& room, float width) {
    const float h = RoomTemplates::cellHeight;
    GameObject& selected = world.CreateGameObject("Selected", &room.transform());
    auto& select = selected.AddComponent<ThisRoomSelect>();
    select.scale = width / (2 * RoomTemplates::cellWidth);
    select.colors = {Color::Clear(), {0.3f, 0.9f, 0.35f}, {0.95f, 0.85f, 0.2f}, {0.95f, 0.3f, 0.25f}};
    select.lines =
        &Quad(world, "lines", &selected.transform(), {0, 0, -0.02f}, {width, h}, Color::White().WithAlpha(0.35f), 5);
    select.select =
        &Quad(world, "select", &selected.transform(), {0, -h / 2 + 0.1f, -0.02f}, {width, 0.2f}, Color::White(), 6);
    select.namePanel = &Quad(world, "namePanel", &selected.transform(), {0, h / 2 + 0.3f, -0.02f}, {width * 0.6f, 0.5f},
                             {0.1f, 0.1f, 0.1f, 0.8f}, 6);
    select.skillPanel = &Quad(world, "skillPanel", &selected.transform(), {width / 2 - 0.5f, h / 2 - 0.5f, -0.02f},
                              {0.8f, 0.6f}, {0.1f, 0.1f, 0.1f, 0.8f}, 6);
    const std::array<std::pair<const char*, platform::Ref<GameObject>*>, 3> arrows{
        {{"arrowGreen", &select.arrowGreen}, {"arrowYellow", &select.arrowYellow}, {"arrowRed", &select.arrowRed}}};
    for (std::size_t i = 0; i < arrows.size(); ++i)
        *arrows[i].second = &Quad(world, arrows[i].first, &selected.transform(), {0, 0.3f, -0.03f}, {0.6f, 0.6f},
                                  select.colors[i + 1], 7);
    select.SetUpTurOff();
    selected.SetActive(false);
}

GameObject& BuildRoom(platform::World& world, Transform* parent, const Look& look, int size, int level) {
    const float width =
        (look.kind == Room::transport_0 ? 1.0f : 2.0f * static_cast<float>(size)) * RoomTemplates::cellWidth;
    const float h = RoomTemplates::cellHeight;
    GameObject& room = Box(world, Rooms::RoomName(look.kind), parent, width, look.colour);
    room.tag = "Room";
    room.AddComponent<ThisRoom>().roomId = look.kind;

    // The work places stand on the floor, spread evenly across the room.
    auto& places = room.AddComponent<ThisRoomPlace>();
    const int count = look.kind == Room::transport_0 ? 0 : 2 * size;
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        GameObject& place = world.CreateGameObject("Place_" + std::to_string(i), &room.transform());
        place.transform().localPosition = {x, -h / 2, 0.5f};
        auto& position = place.AddComponent<ThisPosition>();
        position.animationId = 1 + i % 3;  // 0 is no place animation
        position.warpTo = &place;
        position.signBRB = &Quad(world, "BRB", &place.transform(), {0, 1.2f, -0.05f}, {0.5f, 0.3f}, Color::White(), 4);
        position.signBRB->SetActive(false);
        places.roomPlaces.push_back({nullptr, &place});
    }

    auto* icon = Quad(world, "Icon", &room.transform(), {-width / 2 + 0.55f, h / 2 - 0.55f, -0.01f}, {0.8f, 0.8f},
                      Color::White(), 2)
                     .GetComponent<platform::SpriteRenderer>();
    icon->sprite = world.GetService<platform::SpriteLibrary>().Require(IconName(look.kind));
    for (int i = 0; i < level; ++i)  // the level as pips under the icon
        Quad(world, "Level_" + std::to_string(i + 1), &room.transform(),
             {-width / 2 + 0.3f + 0.25f * static_cast<float>(i), h / 2 - 1.1f, -0.01f}, {0.18f, 0.18f},
             {1, 0.85f, 0.3f}, 2);
    GameObject& sign =
        Quad(world, "Electricity", &room.transform(), {0, 0.2f, -0.02f}, {0.7f, 0.7f}, {0.95f, 0.8f, 0.1f}, 3);
    sign.SetActive(false);
    AddHighlight(world, room, width);
    if (Rooms::GetRoomPurpose(look.kind) == Rooms::Purpose::production)
        MainGameProduction::Equip(world, room, look.kind, width, h);
    MainGameCaps::Equip(world, room, look.kind);
    MainGameSchool::Equip(world, room, look.kind);
    return room;
}

void RegisterRoom(platform::World& world, const Look& look) {
    const int sizes = look.kind == Room::transport_0 ? 1 : 3;
    for (int level = 1; level <= RoomTemplates::levels; ++level)
        for (int size = 1; size <= sizes; ++size)
            world.RegisterTemplate(Rooms::GetRoomPrefab(look.kind, size, level),
                                   [look, size, level](platform::World& w, Transform* parent) -> GameObject& {
                                       return BuildRoom(w, parent, look, size, level);
                                   });
}
}  // namespace

void RoomTemplates::Register(platform::World& world) {
    auto& library = world.GetService<platform::SpriteLibrary>();
    for (const Look& look : looks) {
        DrawIcon(library, look);
        RegisterRoom(world, look);
    }
    DrawIcon(library, destilery);
    RegisterRoom(world, destilery);

    // Placeholders: a pale box with a plus for rooms, the lift's bars for lifts.
    auto placeholder = [&](Room kind, float cells, Shape shape) {
        DrawIcon(library, {kind, {0.25f, 0.25f, 0.28f, 0.8f}, shape});
        world.RegisterTemplate(
            Rooms::GetActionPrefab(kind), [cells, kind](platform::World& w, Transform* parent) -> GameObject& {
                GameObject& o = Box(w, Rooms::RoomName(kind), parent, cells * cellWidth, {0.9f, 0.9f, 0.9f, 0.25f});
                Quad(w, "Icon", &o.transform(), {0, 0, -0.01f}, {1, 1}, Color::White(), 2)
                    .GetComponent<platform::SpriteRenderer>()
                    ->sprite = w.GetService<platform::SpriteLibrary>().Require(IconName(kind));
                return o;
            });
    };
    placeholder(Room::free_room, 2, Shape::cross);
    placeholder(Room::free_lift, 1, Shape::bars);
    for (bool open : {true, false})
        world.RegisterTemplate(
            Rooms::GetWallPrefab(open), [open](platform::World& w, Transform* parent) -> GameObject& {
                return Quad(w, open ? "wall_open" : "wall_close", parent, {}, {open ? 0.08f : 0.2f, cellHeight},
                            open ? Color{0.35f, 0.3f, 0.27f} : Color{0.2f, 0.17f, 0.15f}, 1);
            });
    world.RegisterTemplate(entrance, [](platform::World& w, Transform* parent) -> GameObject& {
        GameObject& o = Box(w, "Entrance", parent, 3 * cellWidth, {0.5f, 0.45f, 0.4f});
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
        o.AddComponent<platform::BoxCollider>().size = {cellWidth, cellHeight, roomDepth};
        o.SetActive(false);
        return o;
    });
}
