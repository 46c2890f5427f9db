#pragma once

#include <cstddef>
#include <vector>

#include "hobos/Whereabouts.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class ContentDataTable;
class ThisHuman;

// The back-door queue: scavengers back from a trip wait here with their loot until they are
// assigned to a room or sent out again. The places run from queueStart along -x.
class ManagerQueueBack : public platform::Component {
public:
    const std::vector<platform::Ref<platform::GameObject>>& queue() const { return _queue; }  // front first

    // Editor-set.
    const ContentDataTable* settings = nullptr;  // "queuePadding"
    platform::Ref<platform::GameObject> street;           // the room of every hobo queued here
    platform::Ref<platform::GameObject> queueStart;       // where place 0 is
    platform::Ref<platform::GameObject> squareHumanSeed;  // its box's width is one hobo's footprint
    platform::Ref<platform::GameObject> managerObjects;   // carries ManagerObjectHumans

    float queuePadding = 0;  // world units between places

    // Before the load replays the queue, which runs after every other first frame.
    void OnFirstFrame() override;

    // Moves the hobo to the end of the queue and lays the places out again, at once or by walking.
    void QueueAdd(ThisHuman& human, bool instant);
    // The list's side of a move (Whereabouts): he is appended; he is taken out with his loot
    // handed in and his trip ended, and the ones behind him walk one place forward.
    void Admit(ThisHuman& human, WhereaboutsKey);
    void Release(ThisHuman& human, WhereaboutsKey);
    void MoveQueue();
    void MoveQueueInstant();

private:
    platform::Vector3 Place(std::size_t index) const;

    std::vector<platform::Ref<platform::GameObject>> _queue;
};
