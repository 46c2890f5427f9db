#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ThisHuman;
class ThisRoom;

// Files every hobo object by where he is. A hobo is in at most one list; one walking out for good
// is in none. Every refiling updates the economy's usage and head count and announces the
// population.
class ManagerObjectHumans : public platform::Component {
public:
    using HumanList = std::vector<platform::Ref<platform::GameObject>>;

    HumanList humansInQueue;
    HumanList humansInQueueBack;
    HumanList humansInStreet;
    HumanList humansInShelter;  // assigned to a room, alive or dead
    // The lists that count as the shelter's population, in this order.
    std::array<HumanList*, 3> humansAllAssigned{&humansInQueueBack, &humansInStreet, &humansInShelter};

    // Street, shelter and back-door queue; the entrance queue does not count.
    int GetTotalHumansCount() const;
    int GetHumansInShelterCount() const;
    void RemoveHumanFromLists(ThisHuman& human);
    void MoveHumanToShelter(ThisHuman& human);
    void MoveHumanToStreet(ThisHuman& human);
    void MoveHumanToQueue(ThisHuman& human);
    void MoveHumanToQueueBack(ThisHuman& human);
    // A queued hobo sent away: out of the entrance queue only, no event.
    void RemoveHumanFromQueue(ThisHuman& human);
    // Some shelter hobo is walking on the room's floor: the room may not go now.
    bool AnyHumanAtRoomPavement(const ThisRoom& room) const;

    // Each hobo of the lists that count, in list order, skipping objects that are gone.
    template <class F>
    void ForEachAssigned(F&& f) const {
        for (const HumanList* list : humansAllAssigned)
            for (const auto& object : *list)
                if (ThisHuman* human = Human(object)) f(*human);
    }

private:
    static ThisHuman* Human(const platform::Ref<platform::GameObject>& object);
    void MoveTo(ThisHuman& human, HumanList& list);
};
