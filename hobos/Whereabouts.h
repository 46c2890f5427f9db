#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ManagerObjectHumans;
class ManagerQueue;
class ManagerQueueBack;
class ThisHuman;
class ThisRoom;
class ThisStreet;

// Where one hobo is, as the hobo carries it. inQueue and inStreet are what the save keeps.
struct HoboWhere {
    bool inQueue = false;      // in, or walking to, the entrance queue
    bool inQueueBack = false;  // in the back-door queue after a trip
    bool inStreet = false;     // out on a scavenging trip
    bool goAway = false;       // walking out of the shelter for good
    // The room that holds him; the street while he is out or waits at its back door; none in the
    // entrance queue and once he left.
    platform::Ref<platform::GameObject> room;
};

// Lets only Whereabouts write a hobo's HoboWhere and the places' lists.
class WhereaboutsKey {
    friend class Whereabouts;
    WhereaboutsKey() = default;
};

// Moves a hobo from one place to another: out of the list of the place he was in (his room, the
// back-door queue, the street), into the new one's, with his flags and room set at once and the
// registry refiled. Each place may be missing (a bare test world): its part is skipped. The
// entrance queue holds places rather than a list: the move takes its first free place, and the
// queue lets go of it on its own frame once he left.
class Whereabouts {
public:
    // Into the entrance queue's first free place; false, and nothing changes, when it has none.
    static bool ToQueue(ThisHuman& human, ManagerQueue* queue, ManagerObjectHumans* registry);
    // At the end of the back-door queue; the queue lays its places out again itself.
    static void ToQueueBack(ThisHuman& human, ManagerQueueBack* back, ManagerObjectHumans* registry);
    static void ToStreet(ThisHuman& human, ThisStreet* street, ManagerObjectHumans* registry);
    // Into the room's list (the room checked it has a place for him); with no room he is filed
    // with the shelter only. The room he left, if any.
    static ThisRoom* ToRoom(ThisHuman& human, platform::GameObject* room, ManagerObjectHumans* registry);
    // A room built again as another object takes the occupants as they stand.
    static void Rehouse(ThisRoom& room, const std::vector<platform::Ref<platform::GameObject>>& people);
    // Two hobos of two full rooms about to change places: both leave their rooms' lists, so each
    // room has a place for the other; each keeps his room until his ToRoom that follows.
    static void FreeForSwap(ThisHuman& a, ThisHuman& b);
    // Out of his place and every list for good: walking away, or gone.
    static void Leave(ThisHuman& human, bool walksAway, ManagerObjectHumans* registry);
    // The flags as the save wrote them, before the load puts him in his place.
    static void Restore(ThisHuman& human, bool inQueue, bool inStreet);

private:
    // Out of the list of the place he is in.
    static ThisRoom* Release(ThisHuman& human);
};
