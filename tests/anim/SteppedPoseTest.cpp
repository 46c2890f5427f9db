#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/SteppedPose.h"

using platform::SteppedPose;

namespace {

// The frames of a second at 60 fps on which a pose at the rate is taken anew, from `start` on.
std::vector<int> DueFrames(SteppedPose& pose, double start, float rate) {
    std::vector<int> due;
    for (int frame = 0; frame < 60; ++frame)
        if (pose.Due(start + frame / 60.0, rate)) due.push_back(frame);
    return due;
}

TEST(SteppedPoseTest, StandingPosesStepOnTheSameFramesForEveryFigure) {
    // Two figures whose poses began at different times.
    SteppedPose early, late;
    early.Due(0.013, 6);
    late.Due(0.4, 6);
    const std::vector<int> a = DueFrames(early, 1.0, 6), b = DueFrames(late, 1.0, 6);
    EXPECT_EQ(a.size(), 6u) << "six poses in the second";
    EXPECT_EQ(a, b) << "on the same frames";
}

TEST(SteppedPoseTest, AnotherMotionPosesAtOnceAndMovingOnesEveryFrame) {
    SteppedPose pose;
    EXPECT_TRUE(pose.Due(5.01, 6)) << "the first pose";
    EXPECT_FALSE(pose.Due(5.02, 6));
    EXPECT_TRUE(pose.Due(5.03, 12)) << "a new motion at its own rate does not wait for a step";
    EXPECT_FALSE(pose.Due(5.04, 12));
    EXPECT_EQ(DueFrames(pose, 6.0, 0).size(), 60u) << "walking poses every frame";
    EXPECT_TRUE(pose.Due(7.0, 6)) << "and standing again poses at once";
}

}  // namespace
