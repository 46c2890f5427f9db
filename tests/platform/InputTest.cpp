/*
 * Feeds raw presses, moves, wheel turns and keys into an input state and checks what each frame
 * sees of them. Events given between frames become visible at the next BeginFrame, which also
 * moves touches to their next phase and drops what lasts one frame only.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

using namespace platform;

namespace {

TEST(InputTest, TouchPhasesFollowPressMoveAndRelease) {
    InputState in;
    in.Press(0, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.MoveTo(0, {15, 12});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The difference between the two positions: 15 - 10 = 5 and 12 - 10 = 2.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(5, 2));
    in.Release(0);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, so that its release can be read, and goes with
    // the next.
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(InputTest, ATapWithinOneFrameShowsItsPressThenItsRelease) {
    InputState in;
    in.Press(0, {1, 1});
    in.Release(0);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // The release arrived before the first frame but is held back until this one; otherwise the
    // press or the release would go unseen.
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(InputTest, WheelAndKeysLastOneFrame) {
    InputState in;
    in.Wheel(1);
    in.Wheel(0.5f);
    in.KeyDown(Key::Escape);
    in.BeginFrame();
    // Wheel turns between two frames add up: 1 + 0.5.
    EXPECT_FLOAT_EQ(in.ScrollWheel(), 1.5f);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.GetKeyDown(Key::Return));
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.ScrollWheel(), 0);
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
}

TEST(InputTest, TwoFingersAreListedByFingerId) {
    InputState in;
    // Pressed in reverse, so a list in order of arrival would fail below.
    in.Press(1, {5, 5});
    in.Press(0, {1, 1});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
}

} // namespace
