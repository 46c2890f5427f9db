/*
 * Builds a scene in which a fire can be started at once: a shaft, a scrap room and three hobos
 * moved into it. Tests then drive the manager in fires and read the announced stages in order.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/events/FireGameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisPlacesFire.h"
#include "tests/hobos/incident_Scene.h"

namespace firetest {

// The game's own main scene with a size-2 scrap room on row 1 and three hobos at work in it.
class FireScene : public incidenttest::IncidentScene {
protected:
    void SetUp() override {
        IncidentScene::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        building->BuildRoom({0}, {1}, Rooms::Room::transport_0, 1);
        // x = 1 covers cells 1-2 and x = 3 covers cells 3-4, both on row 1.
        for (int x : {1, 3}) building->BuildRoom({x, x + 1}, {1, 1}, Rooms::Room::production_0, 1);
        for (int i = 0; i < 3; ++i) {
            ThisHuman* hobo = Queued();
            ASSERT_TRUE(hobo);
            ASSERT_TRUE(Room().MoveHumanHere(*hobo, true, false));
            hobos.push_back(hobo);
        }
        Settle();
        if (HasFatalFailure()) return;
        Rewire();
    }
    // Call it again after each scene load, since fires is looked up afresh here; hobos is not
    // refilled.
    void Rewire() {
        fires = Static_Managers::ManagerEventsTobacco();
        ASSERT_TRUE(fires);
        Static_Managers::GameEventBus()->Register(GameEventType::FIRE, GameEventCallback::From([this](GameEvent& e) {
            stages.push_back(static_cast<FireGameEvent&>(e).stage);
        }));
    }
    ThisRoom& Room() { return *RoomAt(1, 1); }
    ThisPlacesFire& Places() { return *Room().roomFire; }
    ThisFire& Place(std::size_t i) { return *Places().fireInRoom.at(i); }

    std::vector<ThisHuman*> hobos;
    std::vector<std::string> stages;
    ManagerEventsTabaco* fires = nullptr;
};

}  // namespace firetest
