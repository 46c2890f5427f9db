// Coming back to the game puts every hobo back where he belongs, and a body lies down once.

#include <gtest/gtest.h>

#include "platform/nav/NavMeshAgent.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using Room = Rooms::Room;
using savetest::SaveSceneTest;

class FocusReturnTest : public SaveSceneTest {
protected:
    // The first queued hobo, working in a new scrapyard at (3, 0).
    ThisHuman& Worker() {
        building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
        ThisHuman& worker = *queue->queue()[0].human->GetComponent<ThisHuman>();
        EXPECT_TRUE(RoomAt(3, 0)->MoveHumanHere(worker, true, false));
        headless.StepFrames(3);
        return worker;
    }
};

TEST_F(FocusReturnTest, AWorkingHoboWhoseAgentIsOffIsPutBackOnHisSpot) {
    ThisHuman& worker = Worker();
    const ThisHuman::Spot spot = worker.CurrentSpot();
    ASSERT_TRUE(spot.warpTo);
    worker.gameObject().GetComponent<platform::NavMeshAgent>()->SetEnabled(false);
    const float height = worker.transform().GetPosition().y;
    worker.transform().SetPosition({-40, height, 7});

    world().SendFocus(false);
    world().SendFocus(true);
    const platform::Vector3 at = worker.transform().GetPosition();
    const platform::Vector3 to = spot.warpTo->transform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, to.x);
    EXPECT_FLOAT_EQ(at.z, to.z);
    EXPECT_FLOAT_EQ(at.y, spot.freePosition ? to.y : height);
}

TEST_F(FocusReturnTest, ADeadHoboIsPutBackOnHisDeathPlaceAndHisBodySinksOnce) {
    ThisHuman& worker = Worker();
    const float standing = worker.transform().GetPosition().y;
    worker.hpCurrent(0);
    ASSERT_FALSE(worker.isAlive);
    const float lying = worker.transform().GetPosition().y;
    EXPECT_FLOAT_EQ(lying, standing - 0.75f);

    // A second part beside him merges the room: the body moves into the new room and stays down.
    building->BuildRoom({5, 6}, {0, 0}, Room::production_0, 1);
    headless.StepFrames(2);
    ASSERT_EQ(RoomAt(3, 0)->size(), 2);
    EXPECT_FLOAT_EQ(worker.transform().GetPosition().y, lying);

    const platform::Vector3 death = worker.workDestination->transform().GetPosition();
    worker.transform().SetPosition({-40, lying, 7});
    world().SendFocus(false);
    world().SendFocus(true);
    const platform::Vector3 at = worker.transform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, death.x);
    EXPECT_FLOAT_EQ(at.z, death.z);
    EXPECT_FLOAT_EQ(at.y, lying) << "a warp does not lower him again";
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

}  // namespace
