#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerMoods;
class ManagerObjectHumans;

// After each mood tick, in a band where hobos may quit and once enough hobos live here, one hobo
// may take offence: he walks on to his place or the queue and then waits there, wanting to quit.
class ManagerHoboQuit : public platform::Component {
public:
    // Editor-set; the published managers when left unset.
    platform::Ref<ManagerMoods> m_managerMoods;
    platform::Ref<ManagerObjectHumans> m_managerObjectHumans;

    void OnFirstFrame() override;

    // One roll against the mood's leave chance; a success offends a hobo.
    void TryMakeHoboQuit();

private:
    // One hobo drawn from the living queued and sheltered ones who do not want to quit yet.
    void MakeHoboQuit();
};
