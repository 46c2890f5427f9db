/*
 * Checks the measurements that rooms take from their objects: the rectangle that catches the
 * mouse, the capacity that follows from the size, the floor offset and panic spots taken from a
 * sample room, and the height of a lift's floor. Objects are built by hand with just the
 * transforms and colliders needed, so expected values can be worked out from the numbers in the
 * fixtures. Objects that lack a collider must raise an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomSample.h"
#include "shelter/ThisRoomTransport.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Vector3;

class RoomGeometry : public testsupport::WorldTest {
protected:
    // A room object at (10, 4) whose collider is 6 wide and 3 high, off-centre on purpose: the
    // test rectangle is centred on the room, not on the collider.
    platform::GameObject& MakeRoom() {
        platform::GameObject& room = headless.Create("room");
        room.transform().localPosition = {10, 4, 0};
        auto& box = room.AddComponent<platform::BoxCollider>();
        box.center = {1, 0, 0};
        box.size = {6, 3, 2};
        return room;
    }
};

// Half of 6 by 3 around (10, 4) gives x 7 to 13 and y 2.5 to 5.5. Centred on the collider at x 11
// it would run from 8 to 14, so the points at 7 and 13.01 tell the two apart. The point at z -50
// shows that depth is ignored.
TEST_F(RoomGeometry, MouseInRoomCountsTheEdgesAndNothingBeyond) {
    const platform::GameObject& room = MakeRoom();
    const struct {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{10, 4, 0}, true},      {{7, 2.5f, 0}, true},   {{13, 5.5f, 0}, true},   {{13, 4, -50}, true},
        {{13.01f, 4, 0}, false}, {{6.99f, 4, 0}, false}, {{10, 5.51f, 0}, false}, {{10, 2.49f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Rooms::IsMouseInRoom(room, c.point), c.inside);
    }
    EXPECT_THROW(Rooms::IsMouseInRoom(headless.Create("bare"), {0, 0, 0}), std::runtime_error);
}

TEST_F(RoomGeometry, RoomSizeSetsTheCapacityAndRefusesOtherSizes) {
    ThisRoom& room = headless.Create("room").AddComponent<ThisRoom>();
    EXPECT_EQ(room.size(), 1);
    EXPECT_EQ(room.humansCap, 2);
    for (int size : {1, 2, 3}) {
        room.size(size);
        EXPECT_EQ(room.humansCap, 2 * size);
    }
    for (int size : {0, 4, -1}) {
        try {
            room.size(size);
            ADD_FAILURE() << "size " << size << " taken";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Available humans in room, calculated by this room size not implemented.");
        }
        EXPECT_EQ(room.size(), size);  // stored all the same
        // The setter stores the size before it refuses it, so the capacity keeps the 6 from size 3
        // and no longer matches size().
        EXPECT_EQ(room.humansCap, 6);
    }
}

class SampleFloor : public RoomGeometry {
protected:
    SampleFloor() {
        platform::GameObject& sampleObject = headless.Create("sample");
        sampleObject.transform().localPosition = {100, 50, 0};
        platform::GameObject& floor = headless.Create("floor", &sampleObject.transform());
        // The floor's centre in the world is (102, 49, 3), so position and offset differ on every
        // axis and a swapped sign or a missing parent shows up.
        floor.transform().localPosition = {2, -1, 3};
        auto& box = floor.AddComponent<platform::BoxCollider>();
        box.size = {8, 0.5f, 4};
        sample = &sampleObject.AddComponent<ThisRoomSample>();
        sample->floor = &floor;
    }
    ThisRoomSample* sample = nullptr;
};

TEST_F(SampleFloor, FloorLocalPositionIsTheOffsetOfTheFloorCentre) {
    // The offset runs from the floor to the sample, (100, 50, 0) - (102, 49, 3), which is why
    // callers subtract it from a room's position to find its floor.
    EXPECT_EQ(sample->FloorLocalPosition(), Vector3(-2, 1, -3));
}

TEST_F(SampleFloor, PanicSpotsLieAQuarterRoomWidthAsideAtVaryingDepth) {
    // A fixed seed on the shared generator makes the depths repeat from run to run.
    platform::Random::Shared().Seed(99);
    ThisRoom& room = headless.Create("room2").AddComponent<ThisRoom>();
    room.transform().localPosition = {20, 8, 0};
    room.size(2);
    // Worked out as (20, 8, 0) - (-2, 1, -3).
    const Vector3 floorCentre{22, 7, 3};  // the room's position minus the sample's floor offset
    std::set<float> depths;
    for (bool right : {true, false, true, false, true, false}) {
        const Vector3 spot = sample->FloorPositionRandLeftRight(room, right);
        EXPECT_FLOAT_EQ(spot.x, floorCentre.x + (right ? 4.0f : -4.0f));  // half the 8-wide floor
        EXPECT_FLOAT_EQ(spot.y, floorCentre.y);
        EXPECT_LE(spot.z, floorCentre.z);
        // The floor is 4 deep, so the spots stay in the half from its centre, z 3, down to its
        // edge at z 1.
        EXPECT_GE(spot.z, floorCentre.z - 2.0f);
        depths.insert(spot.z);
    }
    // Two different depths among the six are enough to show that the depth is not constant.
    EXPECT_GT(depths.size(), 1u);
}

TEST_F(SampleFloor, AFloorWithoutColliderFailsClearly) {
    // Replaces the fixture's floor with an object that has no BoxCollider to measure.
    sample->floor = &headless.Create("flat");
    EXPECT_THROW(sample->FloorLocalPosition(), std::runtime_error);
}

TEST_F(RoomGeometry, LiftFloorHeightIsTheMarkersWorldHeight) {
    platform::GameObject& lift = headless.Create("lift");
    lift.transform().localPosition = {0, -12, 0};
    platform::GameObject& marker = headless.Create("floorY", &lift.transform());
    marker.transform().localPosition = {0, -1.5f, 0};
    ThisRoomTransport& transport = lift.AddComponent<ThisRoomTransport>();
    transport.floorY = &marker;
    // The marker's local -1.5 is added to the lift's -12; returning the local value would put
    // every lift floor near the surface.
    EXPECT_FLOAT_EQ(transport.FloorGetPosY(), -13.5f);
}

}  // namespace
