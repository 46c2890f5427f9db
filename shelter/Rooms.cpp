/*
 * Derives what the shelter needs to know about a room kind from one constant table, and walks live
 * rooms for the questions that depend on occupants. The simple lookups go through Find, which
 * yields null for a value outside the enumeration, and each caller picks its own answer to that: a
 * number, none, or an exception. The worker totals share one filter, so count and skill always
 * cover the same hobos. Showing and hiding the assignment verdicts both walk the rooms filed in
 * the registry and are meant to be called as a pair.
 */
#include "shelter/Rooms.h"

#include <array>
#include <stdexcept>

#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "scavenging/ThisGoOut.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"

namespace {

using Room = Rooms::Room;
using Purpose = Rooms::Purpose;
using Stats = People::Stats;

// The facts about one kind. The name also becomes part of template paths, so changing it changes
// which template is asked for.
struct Kind {
    const char* name;
    Purpose purpose;
    Stats stat;
    const char* icon;  // nullptr: no icon
    Room free;         // Room::none: not built on a placeholder
};

// The row index is the numeric value of Rooms::Room, so the rows must keep the order of the
// enumeration: production_3 has the value 16 and stands after school_4. A new kind needs its row
// at its own value and a larger array size. An extra row fails to compile, but a missing one
// leaves a last row with a null name, which RoomName and RoomFromName cannot handle.
constexpr std::array<Kind, 20> kinds{{
    {"none", Purpose::none, Stats::none, nullptr, Room::none},
    {"free_lift", Purpose::none, Stats::none, nullptr, Room::none},
    {"free_room", Purpose::none, Stats::none, nullptr, Room::none},
    {"street", Purpose::none, Stats::none, nullptr, Room::none},
    {"entrance", Purpose::none, Stats::none, nullptr, Room::none},
    {"transport_0", Purpose::transport, Stats::none, nullptr, Room::free_lift},
    {"bedroom_0", Purpose::bedroom, Stats::none, "Graphics/Icons_Square/hobo", Room::free_room},
    {"warehouse_0", Purpose::warehouse, Stats::storage, "Graphics/Icons_Square/scrap_cap", Room::free_room},
    {"production_0", Purpose::production, Stats::scrap, "Graphics/Icons_Square/scrap", Room::free_room},
    {"production_1", Purpose::production, Stats::alcohol, "Graphics/Icons_Square/alcohol", Room::free_room},
    {"production_2", Purpose::production, Stats::tabaco, "Graphics/Icons_Square/tabaco", Room::free_room},
    {"school_0", Purpose::school, Stats::scrap, "Graphics/Icons_Square/scrap_up", Room::free_room},
    {"school_1", Purpose::school, Stats::alcohol, "Graphics/Icons_Square/alcohol_up", Room::free_room},
    {"school_2", Purpose::school, Stats::tabaco, "Graphics/Icons_Square/tabaco_up", Room::free_room},
    {"school_3", Purpose::school, Stats::street, "Graphics/Icons_Square/can_up", Room::free_room},
    {"school_4", Purpose::school, Stats::storage, "Graphics/Icons_Square/scrap_cap_up", Room::free_room},
    {"production_3", Purpose::production, Stats::storage, "Graphics/Icons_Square/water", Room::free_room},
    {"production_4", Purpose::production, Stats::storage, "Graphics/Icons_Square/pill", Room::free_room},
    {"destilery_0", Purpose::none, Stats::none, "Graphics/Icons_Square/hobo", Room::free_room},
    {"metro", Purpose::none, Stats::none, nullptr, Room::none},
}};

// The catalogue entry of a kind; nullptr for a value outside the enumeration.
const Kind* Find(Room roomId) {
    // The sign is tested before the conversion to an unsigned index, since a negative value would
    // otherwise become a huge one.
    const auto i = static_cast<std::int32_t>(roomId);
    return i >= 0 && i < static_cast<std::int32_t>(kinds.size()) ? &kinds[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

std::string Rooms::RoomName(Room roomId) {
    const Kind* kind = Find(roomId);
    return kind ? kind->name : std::to_string(static_cast<std::int32_t>(roomId));
}

std::optional<Rooms::Room> Rooms::RoomFromName(std::string_view name) {
    // The match is exact, case included. The numbers that RoomName gives for unknown values, such
    // as "25", name no row and give none.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (name == kinds[i].name) return static_cast<Room>(i);
    return std::nullopt;
}

Rooms::Purpose Rooms::GetRoomPurpose(Room roomId) {
    const Kind* kind = Find(roomId);
    return kind ? kind->purpose : Purpose::none;
}

People::Stats Rooms::GetRoomStat(Room roomId) {
    const Kind* kind = Find(roomId);
    // An unknown kind and a kind without a stat end the same way, with the message and none.
    if (kind && kind->stat != Stats::none) return kind->stat;
    platform::Log::Message(RoomName(roomId) + " don't depends on any human STAT");
    return Stats::none;
}

std::optional<std::string> Rooms::GetImageFromRoom(Room roomId) {
    const Kind* kind = Find(roomId);
    if (!kind || !kind->icon) return std::nullopt;
    return kind->icon;
}

Rooms::Room Rooms::GetRoomFree(Room roomId) {
    const Kind* kind = Find(roomId);
    // Room::none in the table marks a kind that is not built on a placeholder, so the entrance,
    // the metro and the placeholders themselves throw here, as does an unknown value.
    if (!kind || kind->free == Room::none) throw std::runtime_error(RoomName(roomId) + " don't have free room type");
    return kind->free;
}

std::string Rooms::GetActionPrefab(Room roomId) {
    if (roomId != Room::free_lift && roomId != Room::free_room)
        throw std::runtime_error(RoomName(roomId) + " don't have room action type");
    return "Rooms/Actions/" + RoomName(roomId);
}

std::string Rooms::GetWallPrefab(bool open) {
    return std::string("Rooms/Walls/") + (open ? "wall_open" : "wall_close");
}

// Level 2, production_1 and size 3 give "Rooms/Rooms/L2/production_1_s3". Nothing here checks that
// such a template exists.
std::string Rooms::GetRoomPrefab(Room roomId, int size, int level) {
    return "Rooms/Rooms/L" + std::to_string(level) + "/" + RoomName(roomId) + "_s" + std::to_string(size);
}

// Excludes two kinds and accepts every other value, placeholders and none included, so callers
// must already hold a real room.
bool Rooms::IsRoomAssignable(Room roomId) { return roomId != Room::transport_0 && roomId != Room::bedroom_0; }

bool Rooms::IsMouseInRoom(const platform::GameObject& room, platform::Vector3 point) {
    const auto* collider = room.GetComponent<platform::BoxCollider>();
    if (!collider) throw std::runtime_error("The room '" + room.name + "' has no box collider.");
    // Extents are half the size of the box: a centre at x = 4 with a half width of 1.5 covers 2.5
    // to 5.5. The centre is the room's own position, so an offset of the collider does not count,
    // and z is ignored.
    const platform::Vector3 half = collider->GetBounds().extents;
    const platform::Vector3 centre = room.transform().GetPosition();
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x && point.y >= centre.y - half.y &&
           point.y <= centre.y + half.y;
}

bool Rooms::HumanWorking(const ThisHuman& human) { return !human.roomParty && human.isAlive && !human.m_wannaQuit; }

namespace {
// The occupants of a room that work, in occupant order.
template <class Fn>
void ForEachWorking(const ThisRoom& room, Fn&& fn) {
    // Emptied references and occupants without a ThisHuman are passed over, so the totals can be
    // lower than the length of the list.
    for (const auto& occupant : room.people()) {
        const ThisHuman* human = occupant ? occupant->GetComponent<ThisHuman>() : nullptr;
        if (human && Rooms::HumanWorking(*human)) fn(*human);
    }
}
}  // namespace

int Rooms::WorkingPeopleCount(const ThisRoom& room) {
    int count = 0;
    ForEachWorking(room, [&](const ThisHuman&) { ++count; });
    return count;
}

int Rooms::WorkingPeopleSkill(const ThisRoom& room) {
    // The stat is looked up once, before the walk, so a kind without one logs a single message per
    // call, even when nobody is inside. For a production_1 room with workers of alcohol 3 and 5
    // the result is 8; an empty room gives 0.
    const Stats stat = GetRoomStat(room.roomId);
    int skill = 0;
    ForEachWorking(room, [&](const ThisHuman& human) {
        skill += ThisHuman::StatOf(human.statsFinal, stat);
    });
    return skill;
}

namespace {
// Calls f for each room in the registry's lists, and for none while there is no registry. The
// lists are walked in place, so f must not file or remove rooms.
template <class F>
void ForEachFiledRoom(F&& f) {
    const ManagerObjectRooms* registry = Static_Managers::ManagerObjectRooms();
    if (!registry) return;
    for (const ManagerObjectRooms::RoomList* list : registry->all)
        for (const auto& object : *list)
            if (ThisRoom* room = object ? object->GetComponent<ThisRoom>() : nullptr) f(*room);
}
}  // namespace

void Rooms::HumanAssignRoomsShow(const ThisHuman& human) {
    if (ThisGoOut* door = Static_Objects::s_goOut.Get()) door->HumanAssignShow(&human);
    ForEachFiledRoom([&](ThisRoom& room) {
        room.HumanAssignShow(human);
        // A collect panel would hide the highlight; it comes back with the front sign.
        if (const auto* production = room.gameObject().GetComponent<ThisRoomProduction>(); production && production->panelMaterial)
            production->panelMaterial->PanelClose();
        // Rooms without such a sign are skipped. Hiding it here is undone by RoomFrontPanelSet
        // when the verdicts go.
        if (platform::Transform* sign = room.transform().Find("Electricity")) sign->gameObject().SetActive(false);
    });
    ManagerIncome* income = Static_Managers::ManagerIncome();
    // The warning is for a hobo still in the queue, because one who already lives here takes no
    // further place. With a cap of 10, a count of 9 returns here, while a count of 10 goes on to
    // the warning.
    if (!income || !human.inQueue() || income->currentHumanCap > static_cast<float>(income->currentHumansCount)) return;
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->AnimationShelterIsFullStart(false);
    income->ShowHumansCount("red");
}

// Keeps no record of what the show did: the animation is stopped and the count's colour set back
// even if the shelter was not full. In each room the verdict goes first, and then the front panel
// is set from the room's present state.
void Rooms::HumanAssignRoomsHide() {
    if (ThisGoOut* door = Static_Objects::s_goOut.Get()) door->HumanAssignHide();
    ForEachFiledRoom([](ThisRoom& room) {
        room.HumanAssignHide();
        room.RoomFrontPanelSet();
    });
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->SheletrIsFullAnimationStop();
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->ShowHumansCount("#063200");
}
