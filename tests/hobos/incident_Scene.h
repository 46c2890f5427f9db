#pragma once

#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "tests/save/SaveSceneWorld.h"

namespace incidenttest {

// The game's own main scene for parties and fires: hobos taken from the entrance queue, and the
// game clock running.
class IncidentScene : public savetest::SaveSceneTest {
protected:
    // A hobo waiting in the entrance queue, a new one when none waits; the queue lets go of the
    // hobos who left it one a frame.
    ThisHuman* Queued() {
        for (const auto& space : queue->queue())
            if (ThisHuman* hobo = space.human ? space.human->GetComponent<ThisHuman>() : nullptr; hobo && hobo->inQueue())
                return hobo;
        for (int frame = 0; frame < 10; ++frame) {
            if (ThisHuman* hobo = queue->AddNewToQueue()) return hobo;
            headless.Step();
        }
        return nullptr;
    }
    // The next start of the game, up to its load frame.
    void LoadAgain() {
        world().LoadScene("MainGame");
        headless.Step();
        building = Static_Managers::ManagerBuilding();
        income = Static_Managers::ManagerIncome();
        humans = Static_Managers::ManagerObjectHumans();
        ASSERT_TRUE(building && income && humans);
    }
    // The queue settles and the clock becomes valid.
    void Settle() {
        headless.StepFrames(12);
        for (int frame = 0; frame < 120 && !ManagerTime::IsValid(); ++frame) headless.Step();
        ASSERT_TRUE(ManagerTime::IsValid());
    }
};

}  // namespace incidenttest
