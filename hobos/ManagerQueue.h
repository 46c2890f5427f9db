#pragma once

#include <string>
#include <vector>

#include "hobos/People.h"
#include "hobos/Whereabouts.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class ContentDataTable;
class ManagerObjectHumans;
class ThisHuman;

// The entrance queue: a fixed row of places in front of the shelter where newcomers wait until the
// player drags them into a room. Every frame it lets go of one hobo who left and moves everyone
// behind a gap up by one place.
class ManagerQueue : public platform::Component {
public:
    struct QueueSpace {
        platform::Vector3 position;
        platform::Ref<platform::GameObject> human;  // reads empty once the hobo is gone
    };

    const std::vector<QueueSpace>& queue() const { return _queue; }  // front first

    // Editor-set.
    const ContentDataTable* settings = nullptr;  // "queueLength", "queuePadding", "queueStart"
    platform::Ref<platform::GameObject> managerObject;    // carries ManagerObjectHumans
    platform::Ref<platform::GameObject> squareHumanSeed;  // its box's width is one hobo's footprint
    platform::Ref<platform::GameObject> allHumans;        // parent of every hobo
    platform::Ref<platform::GameObject> queueStart;       // where place 0 is

    int queueLength = 0;
    float queuePadding = 0;  // place spacing in footprints
    // Set by the scene for a new game (no save to load): the start queue is made on the first frame.
    bool startQueueOnFirstFrame = false;

    // Fails naming the table and key when the settings cannot make a queue: at least one place,
    // and a start queue that fits into it.
    static void ValidateSettings(const ContentDataTable& table);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The first empty place, front first; -1 when every place is taken.
    int GetLastIndex() const;
    bool IsFreeSpaceInQueue() const;
    int HumansInQueueCount() const;

    // Each takes the first empty place and does nothing when there is none.
    void AddToQueue(ThisHuman& human);  // placed there at once
    void GoToQueue(ThisHuman& human);   // walks there
    // The queue's side of a move (Whereabouts): he takes the first empty place.
    void Admit(ThisHuman& human, WhereaboutsKey);
    // A new random hobo in the first empty place; nullptr, and nobody is made, when the queue is full.
    ThisHuman* AddNewToQueue();

    // The queue of a new game, from the settings row "queueStart".
    void InitStartQueue();
    // Lays the places out from queueStart along +x.
    void InitQueue();
    // Destroys every queued hobo and lays the places out again, before a save is replayed.
    void DeleteAllQueue();

    // The template name of the gender's hobo.
    std::string ChooseHuman(People::Gender gender) const;
    // A new hobo of the gender's template under parent at position, with a random body and his agent
    // off: the caller places him and switches it on.
    ThisHuman& CreateHuman(People::Gender gender, platform::GameObject* parent, platform::Vector3 position) const;

private:
    ManagerObjectHumans& Humans() const;
    // Moves him into the first empty place; nullptr, and nothing changes, when there is none.
    const QueueSpace* Enter(ThisHuman& human);
    void RemoveLeftHuman();
    void MoveUp();

    std::vector<QueueSpace> _queue;
};
