#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ThisHuman;
class ThisRoom;

// Files every hobo object by where he is; Whereabouts keeps the lists as it moves him. A hobo is in
// at most one list; one walking out for good is in none. Every refiling updates the economy's usage
// and head count and announces the population.
class ManagerObjectHumans : public platform::Component {
public:
    using HumanList = std::vector<platform::Ref<platform::GameObject>>;

    const HumanList& humansInQueue() const { return _inQueue; }
    const HumanList& humansInQueueBack() const { return _inQueueBack; }
    const HumanList& humansInStreet() const { return _inStreet; }
    const HumanList& humansInShelter() const { return _inShelter; }  // assigned to a room, alive or dead
    // The lists that count as the shelter's population, in this order.
    std::array<const HumanList*, 3> humansAllAssigned() const { return {&_inQueueBack, &_inStreet, &_inShelter}; }

    // Street, shelter and back-door queue; the entrance queue does not count.
    int GetTotalHumansCount() const;
    int GetHumansInShelterCount() const;
    // Some shelter hobo is walking on the room's floor: the room may not go now.
    bool AnyHumanAtRoomPavement(const ThisRoom& room) const;

    // Each hobo of the lists that count, in list order, skipping objects that are gone.
    template <class F>
    void ForEachAssigned(F&& f) const {
        for (const HumanList* list : humansAllAssigned())
            for (const auto& object : *list)
                if (ThisHuman* human = Human(object)) f(*human);
    }

private:
    // Whereabouts files a hobo as it moves him.
    friend class Whereabouts;
    static ThisHuman* Human(const platform::Ref<platform::GameObject>& object);
    void MoveTo(ThisHuman& human, HumanList& list);
    // Out of every list, with no event: a hobo who leaves is not counted as a move.
    void RemoveHumanFromLists(ThisHuman& human);

    HumanList _inQueue;
    HumanList _inQueueBack;
    HumanList _inStreet;
    HumanList _inShelter;
};
