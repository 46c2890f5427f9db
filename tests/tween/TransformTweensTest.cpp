/*
 * Checks the ready-made tweens for a Transform: moves, scaling, turns, jumps, shakes and paths.
 * The object under test sits below a parent that is not at the origin, so a mix-up of world and
 * local coordinates changes the result. Most tests advance in quarter-second frames and check a
 * point on the way as well as the end, where the exact target is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "tests/tween/TweenFixture.h"

using namespace platform;

namespace tweentest {
namespace {

class TransformTweensTest : public TweenTest {
protected:
    GameObject& parent = headless.Create("Parent");
    GameObject& box = headless.Create("Box", &parent.transform());
    Transform& t = box.transform();

    // With the parent at (100, 50), a world position of (110, 60) is a local one of (10, 10).
    void SetUp() override { parent.transform().localPosition = {100, 50, 0}; }
};

// One shortcut: start launches it on a fresh box and check looks at that box when the second is
// over.
struct ShortcutCase {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<void(const Transform&)> check;
};

TEST_F(TransformTweensTest, ShortcutsEndOnTheirValues) {
    // Move and MoveY take world coordinates but are checked in local ones: 70 - 50 = 20 for MoveY,
    // whose x has to stay 0.
    const std::vector<ShortcutCase> cases = {
        {"Move",
         [](Transform& x) {
             return TransformTweens::Move(x, {110, 60, 0}, 1);
         },
         [](const Transform& x) {
             EXPECT_EQ(x.localPosition, (Vector3{10, 10, 0}));
         }},
        {"MoveY", [](Transform& x) { return TransformTweens::MoveY(x, 70, 1); },
         [](const Transform& x) {
             EXPECT_EQ(x.localPosition, (Vector3{0, 20, 0}));
         }},
        {"LocalMove",
         [](Transform& x) {
             return TransformTweens::LocalMove(x, {5, 5, 1}, 1);
         },
         [](const Transform& x) {
             EXPECT_EQ(x.localPosition, (Vector3{5, 5, 1}));
         }},
        {"LocalMoveY", [](Transform& x) { return TransformTweens::LocalMoveY(x, 7, 1); },
         [](const Transform& x) {
             EXPECT_EQ(x.localPosition, (Vector3{0, 7, 0}));
         }},
        {"Scale",
         [](Transform& x) {
             return TransformTweens::Scale(x, {2, 3, 1}, 1);
         },
         [](const Transform& x) {
             EXPECT_EQ(x.localScale, (Vector3{2, 3, 1}));
         }},
        {"UniformScale", [](Transform& x) { return TransformTweens::Scale(x, 0.5f, 1); },
         [](const Transform& x) {
             EXPECT_EQ(x.localScale, (Vector3{0.5f, 0.5f, 0.5f}));
         }},
        {"Rotate", [](Transform& x) { return TransformTweens::Rotate(x, 90, 1); },
         [](const Transform& x) { EXPECT_FLOAT_EQ(x.GetRotation(), 90); }},
        {"LocalRotate", [](Transform& x) { return TransformTweens::LocalRotate(x, -45, 1); },
         [](const Transform& x) { EXPECT_EQ(x.localRotation, -45); }},
    };
    std::vector<GameObject*> boxes;
    for (const ShortcutCase& c : cases) {
        // Each case has its own box, so all of them can run during the same four frames without
        // disturbing each other.
        boxes.push_back(&headless.Create(c.name, &parent.transform()));
        // The returned handle is dropped; the tween plays on without it.
        c.start(boxes.back()->transform());
    }
    Frames(4);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].check(boxes[i]->transform());
    }
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TransformTweensTest, AJumpRisesByItsPowerBetweenHopsAndLandsOnTheEnd) {
    TransformTweens::LocalJump(t, {10, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Frames(2);
    // Halfway through a single hop: half the distance and the full height of 2.
    EXPECT_FLOAT_EQ(t.localPosition.x, 5);
    EXPECT_FLOAT_EQ(t.localPosition.y, 2);
    Frames(2);
    EXPECT_EQ(t.localPosition, (Vector3{10, 0, 0}));

    // Starts at world (110, 50), where the first jump ended. Two hops in one second take 0.5 each,
    // so the first peak comes after one frame and the landing between them after two.
    TransformTweens::Jump(t, {100, 50, 0}, 3, 2, 1).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(t.GetPosition().y, 50 + 3);
    Frames(1);
    EXPECT_FLOAT_EQ(t.GetPosition().y, 50);
    Frames(2);
    EXPECT_EQ(t.GetPosition(), (Vector3{100, 50, 0}));
}

// The upgrade arrow: an endless hop on the spot, completed whenever its panel reopens.
TEST_F(TransformTweensTest, CompletingAnEndlessHopPutsItBackAtRest) {
    t.localPosition = {0, 5, 0};
    TransformTweens::LocalJump(t, t.localPosition, 15, 1, 0.5f).SetLoops(-1);
    // 1.25 seconds are two and a half hops, so the object is in the air.
    Frames(5);
    EXPECT_GT(t.localPosition.y, 5);
    // Gives the number of tweens it ended. An endless tween has no last loop, so completing it
    // means going to the end of a hop, which is the resting place here.
    EXPECT_EQ(TransformTweens::Kill(t, true), 1);
    EXPECT_EQ(t.localPosition, (Vector3{0, 5, 0}));
}

TEST_F(TransformTweensTest, ShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
    t.localPosition = {3, 4, 2};
    t.localRotation = 30;
    t.localScale = {1, 1, 1};
    TransformTweens::ShakePosition(t, 0.5f, 20, 10, 90, true);
    TransformTweens::ShakeRotation(t, 1, 90, 5, 90, true).SetEase(Ease::OutCubic);
    TransformTweens::ShakeScale(t, 0.5f, 0.2f, 10, 90, false);
    float farthest = 0, widestTurn = 0, widestScale = 0;
    // Goes in the default small steps, as quarter seconds would miss most of the shaking. The
    // longest shake lasts one second and ends on the 60th step, taken after the loop.
    for (int i = 0; i < 59; ++i) {
        headless.Step();
        farthest = std::max(farthest, Vector3::Distance(t.localPosition, {3, 4, 2}));
        widestTurn = std::max(widestTurn, std::abs(t.localRotation - 30));
        widestScale = std::max(widestScale, std::abs(t.localScale.x - 1));
        // A position shake keeps to the plane and leaves the depth alone.
        EXPECT_EQ(t.localPosition.z, 2);
    }
    // The lower bounds prove that there was a shake at all, the upper ones that it kept within its
    // strength, with a little room for rounding.
    EXPECT_GT(farthest, 5);
    EXPECT_LE(farthest, 20.001f);
    EXPECT_GT(widestTurn, 10);
    EXPECT_LE(widestTurn, 90.001f);
    EXPECT_GT(widestScale, 0.05f);
    EXPECT_LE(widestScale, 0.2001f);
    headless.Step();
    EXPECT_EQ(t.localPosition, (Vector3{3, 4, 2}));
    EXPECT_EQ(t.localRotation, 30);
    EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TransformTweensTest, APathRunsAtEvenSpeedAlongItsCurveAndEndsOnItsWaypoint) {
    t.SetPosition({0, 0, 0});
    // Both control points near the start: the curve's own parameter crawls there.
    TransformTweens::Path(t, {{10, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    // Points come as the waypoint followed by its two control points. At parameter 0.5 this curve
    // is at (3 * 1 + 3 * 2 + 10) / 8 = 2.375, but half the time must mean half the length, so 5.
    Frames(2);
    EXPECT_NEAR(t.GetPosition().x, 5, 0.1f);
    Frames(2);
    EXPECT_EQ(t.GetPosition(), (Vector3{10, 0, 0}));

    // An arch, symmetric about its middle, which it reaches at half time.
    TransformTweens::Path(t, {{30, 0, 0}, {10, 10, 0}, {30, 10, 0}}, 1).SetEase(Ease::Linear);
    Frames(2);
    // Here the middle of the curve is also the middle of its length: x is (10 + 30 + 90 + 30) / 8
    // = 20 and y is (30 + 30) / 8 = 7.5.
    EXPECT_NEAR(t.GetPosition().x, 20, 0.01f);
    EXPECT_NEAR(t.GetPosition().y, 7.5f, 0.01f);
    Frames(2);
    EXPECT_EQ(t.GetPosition(), (Vector3{30, 0, 0}));
}

TEST_F(TransformTweensTest, APathNeedsItsPointsInThrees) {
    EXPECT_THROW(TransformTweens::Path(t, {{1, 0, 0}, {2, 0, 0}}, 1), std::invalid_argument);
    // No points at all is refused too, although zero divides by three.
    EXPECT_THROW(TransformTweens::Path(t, {}, 1), std::invalid_argument);
    // The points are complete here; it is the 0 after the duration that is refused.
    EXPECT_THROW(TransformTweens::Path(t, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace tweentest
