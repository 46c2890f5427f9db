#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hobos/People.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class ThisHuman;
class ThisRoom;

// The room vocabulary of the shelter and what follows from a room kind. Holds no state.
// Kind names are texts too (template paths, messages), so the members keep their spelling.
class Rooms {
public:
    Rooms() = delete;

    enum class Room : std::int32_t {
        none = 0,
        free_lift = 1,
        free_room = 2,
        street = 3,
        entrance = 4,
        transport_0 = 5,
        bedroom_0 = 6,
        warehouse_0 = 7,
        production_0 = 8,   // scrap
        production_1 = 9,   // alcohol
        production_2 = 10,  // tabaco
        school_0 = 11,
        school_1 = 12,
        school_2 = 13,
        school_3 = 14,
        school_4 = 15,
        production_3 = 16,  // water
        production_4 = 17,  // pills
        destilery_0 = 18,
        metro = 19,
    };
    enum class Purpose : std::int32_t {
        none = 0,
        transport = 1,
        production = 2,
        warehouse = 3,
        bedroom = 4,
        school = 5
    };
    enum class Material : std::int32_t {
        none = 0,
        alcohol = 1,
        tabaco = 2,
        scrap = 3,
        cans = 4,
        token = 5,
        pill = 6,
        water = 7
    };
    enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    // One cell of the building grid.
    struct Space {
        float mapX = 0;  // world x of the cell's left edge
        float mapY = 0;  // world y of the cell's lower edge
        Room roomId = Room::none;
        platform::Ref<platform::GameObject> room;  // the room, entrance or placeholder on the cell
    };

    // The member name ("production_1"); a value outside the enumeration gives its number.
    static std::string RoomName(Room roomId);
    // The kind of a member name; none for a text that names no kind.
    static std::optional<Room> RoomFromName(std::string_view name);

    static Purpose GetRoomPurpose(Room roomId);
    // The stat a kind works with; a kind without one logs "<kind> don't depends on any human STAT"
    // and gives none.
    static People::Stats GetRoomStat(Room roomId);
    // The sprite path of the kind's icon; none for kinds without one.
    static std::optional<std::string> GetImageFromRoom(Room roomId);
    // The placeholder kind a room is built on; fails for kinds that are not built.
    static Room GetRoomFree(Room roomId);
    // Template names. GetActionPrefab fails for anything but the two placeholder kinds.
    static std::string GetActionPrefab(Room roomId);
    static std::string GetWallPrefab(bool open);
    static std::string GetRoomPrefab(Room roomId, int size, int level);
    // Lifts and bedrooms take no hobos by assignment.
    static bool IsRoomAssignable(Room roomId);
    // The point's x and y within the rectangle of the room's box collider centred on the room,
    // edges included. Fails when the room has no box collider.
    static bool IsMouseInRoom(const platform::GameObject& room, platform::Vector3 point);

    // At no party, alive and not wanting to quit.
    static bool HumanWorking(const ThisHuman& human);
    static int WorkingPeopleCount(const ThisRoom& room);
    // The sum of the working occupants' final stat for the kind's stat.
    static int WorkingPeopleSkill(const ThisRoom& room);

    // While a hobo is dragged or assigned by his card: every filed room shows its verdict on him,
    // and the no-power signs make way for it; a newcomer over a full shelter turns the hobo count
    // red and plays the full-shelter animation. Hide restores the front signs and the count.
    static void HumanAssignRoomsShow(const ThisHuman& human);
    static void HumanAssignRoomsHide();
};
