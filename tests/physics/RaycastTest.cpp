/*
 * Places box colliders in a fresh world and checks what ray and overlap queries find: their order,
 * the distance limits, and the effect of disabling, moving and destroying objects. The queries
 * take no world as an argument, so they answer for the current one, which the fixture sets up for
 * each test. Most cases share one ray that starts at z -10, so a hit's distance is the z of the
 * box's near face plus 10.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

// A camera on the near side of the world plane looks along +z.
const Ray intoScreen{{0, 0, -10}, {0, 0, 1}};

class RaycastTest : public testsupport::WorldTest {
protected:
    // The box is centred on its position, so at the default size its near face lies half a unit in
    // front of it. The returned reference lets a test change the collider later.
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject& o = world().CreateGameObject(name);
        o.transform().localPosition = position;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    // Follows each hit to its object, so it is meant for fresh hits; after the object is destroyed
    // the handle is null.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->name);
        return out;
    }

    static std::vector<std::string> Names(const std::vector<BoxCollider*>& colliders) {
        std::vector<std::string> out;
        for (const BoxCollider* c : colliders) out.push_back(c->gameObject().name);
        return out;
    }
};

TEST_F(RaycastTest, AllHitsComeNearestFirstWhateverTheCreationOrder) {
    Box("room", {0, 0, 1}, {4, 3, 1});  // enters at z 0.5
    Box("hobo", {0.5f, 0, -0.5f});      // enters at z -1, inside the room's outline
    Box("lift", {0, 0, 3});             // enters at z 2.5
    Box("aside", {5, 0, 0});

    const std::vector<RaycastHit> hits = Physics::RaycastAll(intoScreen);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"hobo", "room", "lift"}));
    // The hobo's near face is at z -1, which gives 9, ahead of the room at 0.5 and the lift at
    // 2.5. The hobo spans x 0 to 1, so the ray runs exactly along its side and still hits.
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_FLOAT_EQ(hits[1].distance, 10.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 12.5f);
    EXPECT_EQ(hits[1].point, Vector3(0, 0, 0.5f));
    EXPECT_EQ(hits[0].collider.Get(), hits[0].gameObject->GetComponent<BoxCollider>());
    EXPECT_EQ(&hits[0].transform(), &hits[0].gameObject->transform());

    const std::optional<RaycastHit> nearest = Physics::Raycast(intoScreen);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->gameObject->name, "hobo");
}

TEST_F(RaycastTest, EqualDistancesKeepTheOrderOfEnabling) {
    Box("first", {0, 0, 0});
    BoxCollider& second = Box("second", {0, 0, 0});
    Box("third", {0, 0, 0});
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen)), (std::vector<std::string>{"first", "second", "third"}));
    // Disabling takes the collider out of the world's order and enabling puts it at the end, so
    // among equal distances it now comes after the third.
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen)), (std::vector<std::string>{"first", "third", "second"}));
}

TEST_F(RaycastTest, MaxDistanceAndDirectionLengthLimitTheHits) {
    Box("near", {0, 0, 0});
    Box("far", {0, 0, 5});
    // The boxes are entered at 9.5 and 14.5. A limit of 14 leaves out the far one, 9.5 still
    // includes the near one because the limit itself counts, and 9.4 or a negative limit finds
    // nothing.
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen, 14)), (std::vector<std::string>{"near"}));
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen, 9.5f)), (std::vector<std::string>{"near"}));
    EXPECT_TRUE(Physics::RaycastAll(intoScreen, 9.4f).empty());
    EXPECT_TRUE(Physics::RaycastAll(intoScreen, -1).empty());
    EXPECT_FALSE(Physics::Raycast(intoScreen, 9.4f));

    // A long direction vector measures distance in world units all the same.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({{0, 0, -10}, {0, 0, 50}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[1].distance, 14.5f);
}

TEST_F(RaycastTest, InactiveAndDisabledCollidersAreNotSeen) {
    BoxCollider& disabled = Box("disabled", {0, 0, 0});
    BoxCollider& inactive = Box("inactive", {0, 0, 1});
    GameObject& parent = world().CreateGameObject("parent");
    GameObject& child = world().CreateGameObject("child", &parent.transform());
    // The child stays active itself and is hidden through its parent. Its object is at the origin,
    // and the collider's own centre puts the box at z 2, between the others.
    child.AddComponent<BoxCollider>().center = {0, 0, 2};
    Box("seen", {0, 0, 3});

    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    parent.SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen)), (std::vector<std::string>{"seen"}));
    // The overlap box reaches 5 units each way and would take in all four colliders, so what is
    // left out is left out for its state.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {5, 5, 5})), (std::vector<std::string>{"seen"}));

    disabled.SetEnabled(true);
    inactive.gameObject().SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(Names(Physics::RaycastAll(intoScreen)),
              (std::vector<std::string>{"disabled", "inactive", "child", "seen"}));
}

TEST_F(RaycastTest, ADestroyedColliderGoesAtTheEndOfItsFrameAndItsHitTurnsNull) {
    BoxCollider& box = Box("doomed", {0, 0, 0});
    const std::optional<RaycastHit> kept = Physics::Raycast(intoScreen);
    ASSERT_TRUE(kept);
    // Destroying is put off to the end of the frame: the collider still answers queries until Step
    // runs. The earlier hit holds handles that turn null then, so a hit kept over a frame must be
    // tested before use.
    world().Destroy(&box.gameObject());
    EXPECT_EQ(Physics::RaycastAll(intoScreen).size(), 1u) << "still there until the frame ends";
    headless.Step();
    EXPECT_TRUE(Physics::RaycastAll(intoScreen).empty());
    EXPECT_FALSE(kept->gameObject);
    EXPECT_FALSE(kept->collider);
}

TEST_F(RaycastTest, CollidersMoveWithTheirObjects) {
    BoxCollider& box = Box("mover", {5, 0, 0});
    EXPECT_TRUE(Physics::RaycastAll(intoScreen).empty());
    // No frame step follows the move, so the query must use the transform as it is at that moment.
    box.transform().localPosition = {0, 0, 0};
    EXPECT_EQ(Physics::RaycastAll(intoScreen).size(), 1u);
}

TEST_F(RaycastTest, OverlapBoxFindsTouchingAndOverlappingColliders) {
    Box("inside", {0, 0, 0});
    Box("touching", {1.5f, 0, 0});
    Box("apart", {1.6f, 0, 0});
    Box("behind", {0, 0, 3});
    // The second argument holds half widths. The touching box starts at 1.5 - 0.5 = 1, right on
    // the query's edge, and counts; the next starts at 1.1 and does not. The one behind begins at
    // z 2.5, past 0.5.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1, 0.5f, 0.5f})), (std::vector<std::string>{"inside", "touching"}));
    EXPECT_TRUE(Physics::OverlapBox({10, 10, 0}, {1, 1, 1}).empty());
}

TEST_F(RaycastTest, EachWorldHasItsOwnColliders) {
    Box("here", {0, 0, 0});
    {
        // Creating a second world makes it the one that queries look at, and leaving the block
        // gives the place back to the first, whose collider is found again.
        testsupport::HeadlessWorld other;
        EXPECT_TRUE(Physics::RaycastAll(intoScreen).empty());
    }
    EXPECT_EQ(Physics::RaycastAll(intoScreen).size(), 1u);
}

}  // namespace
