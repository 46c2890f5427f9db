/*
 * Checks the world bounds of a box collider on a child object against numbers worked out by hand,
 * then the geometry of Bounds by itself: containment, overlap and the distance at which a ray
 * enters. The two case tables feed the parameterised tests, which build their objects anew for
 * each case. The collider cases need the world that their fixture supplies, while the Bounds tests
 * work on plain values.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

// The rotation is one angle in degrees, in the x-y plane. The sizes are full widths but the
// expected extents are half widths, so an unscaled size of 2 gives an extent of 1.
struct BoundsCase {
    const char* name;
    Vector3 parentPosition, parentScale;
    float parentRotation;
    Vector3 childPosition, childScale;
    Vector3 center, size;
    Vector3 expectedCenter, expectedExtents;
};

// WorldTest is already a test fixture, so the parameter comes in through the interface class;
// TestWithParam would bring a second test base.
class BoxColliderBounds : public testsupport::WorldTest, public ::testing::WithParamInterface<BoundsCase> {};

// Compares each axis with a small tolerance, since turning and scaling leave rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_P(BoxColliderBounds, FollowTheTransformChain) {
    const BoundsCase& c = GetParam();
    GameObject& parent = world().CreateGameObject("parent");
    parent.transform().localPosition = c.parentPosition;
    parent.transform().localScale = c.parentScale;
    parent.transform().localRotation = c.parentRotation;
    GameObject& child = world().CreateGameObject("child", &parent.transform());
    child.transform().localPosition = c.childPosition;
    child.transform().localScale = c.childScale;
    auto& box = child.AddComponent<BoxCollider>();
    box.center = c.center;
    box.size = c.size;

    // The bounds are asked for right after the transforms are set, with no frame step between, so
    // they must follow from the current values.
    const Bounds b = box.GetBounds();
    ExpectNear(b.center, c.expectedCenter, "center");
    ExpectNear(b.extents, c.expectedExtents, "extents");
    ExpectNear(b.Min(), c.expectedCenter - c.expectedExtents, "min");
    ExpectNear(b.Size(), c.expectedExtents * 2, "size");
}

// In ScaledParent the centre is (0.5 + 1) * 2 + 10 = 13 on x and 1 * 3 = 3 on y. A mirrored scale
// of -2 moves the centre to -2, but the extent stays 0.5 * 2 = 1. The quarter turn takes (2, 0, 0)
// to (0, 2, 0) and swaps half widths 2 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxColliderBounds,
    ::testing::Values(
        BoundsCase{"Unscaled", {}, {1, 1, 1}, 0, {3, 4, 5}, {1, 1, 1}, {}, {2, 2, 2}, {3, 4, 5}, {1, 1, 1}},
        BoundsCase{"LocalCenterIsScaled",
                   {},
                   {1, 1, 1},
                   0,
                   {0, 0, 0},
                   {2, 3, 1},
                   {1, 1, 0},
                   {1, 1, 1},
                   {2, 3, 0},
                   {1, 1.5f, 0.5f}},
        BoundsCase{"ScaledParent",
                   {10, 0, 0},
                   {2, 3, 1},
                   0,
                   {1, 1, 0},
                   {1, 1, 1},
                   {0.5f, 0, 0},
                   {1, 1, 1},
                   {13, 3, 0},
                   {1, 1.5f, 0.5f}},
        BoundsCase{"ParentAndChildScalesMultiply", {}, {2, 2, 2}, 0, {}, {3, 0.5f, 1}, {}, {1, 2, 4}, {}, {3, 1, 4}},
        BoundsCase{"MirroredScaleKeepsPositiveExtents",
                   {},
                   {-2, 1, 1},
                   0,
                   {1, 0, 0},
                   {1, 1, 1},
                   {},
                   {1, 1, 1},
                   {-2, 0, 0},
                   {1, 0.5f, 0.5f}},
        BoundsCase{"QuarterTurnSwapsWidthAndHeight",
                   {},
                   {1, 1, 1},
                   90,
                   {2, 0, 0},
                   {1, 1, 1},
                   {},
                   {4, 2, 2},
                   {0, 2, 0},
                   {1, 2, 1}}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

TEST(BoundsTest, ContainsAndIntersectsIncludeTheirEdges) {
    const Bounds a{{0, 0, 0}, {1, 1, 1}};
    EXPECT_TRUE(a.Contains({1, 1, 1}));
    EXPECT_FALSE(a.Contains({1.01f, 0, 0}));
    // Half widths of 1 and 1 make boxes touch when their centres are 2 apart, and touching counts.
    // At 2.01 there is a gap, and 3 apart on z alone is enough to separate them.
    EXPECT_TRUE(a.Intersects({{2, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(a.Intersects({{2.01f, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(a.Intersects({{0, 0, 3}, {1, 1, 1}}));
}

struct RayCase {
    const char* name;
    Ray ray;
    std::optional<float> distance;
};

class BoundsRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(BoundsRay, EntersThroughAFace) {
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    const RayCase& c = GetParam();
    const std::optional<float> d = box.IntersectRay({c.ray.origin, c.ray.direction.Normalized()});
    // Both must agree on whether there is a hit before either distance is read; an empty optional
    // stands for a miss.
    ASSERT_EQ(d.has_value(), c.distance.has_value());
    if (d) {
        EXPECT_NEAR(*d, *c.distance, 1e-5f);
    }
}

// Diagonal enters at (-1, -1, 0), two units away on both axes, hence the root of 8. A ray that
// runs within a face still hits, at -1 after 4 units. Starting inside gives no hit, and neither
// does a zero direction.
INSTANTIATE_TEST_SUITE_P(Cases, BoundsRay,
                         ::testing::Values(RayCase{"StraightIn", {{0, 0, -10}, {0, 0, 1}}, 9.0f},
                                           RayCase{"Diagonal", {{-3, -3, 0}, {1, 1, 0}}, std::sqrt(8.0f)},
                                           RayCase{"AlongAFace", {{1, 0, -5}, {0, 0, 1}}, 4.0f},
                                           RayCase{"PointingAway", {{0, 0, -10}, {0, 0, -1}}, std::nullopt},
                                           RayCase{"PassesBeside", {{2, 0, -10}, {0, 0, 1}}, std::nullopt},
                                           RayCase{"StartsInside", {{0, 0, 0}, {0, 0, 1}}, std::nullopt},
                                           RayCase{"NoDirection", {{0, 0, -10}, {0, 0, 0}}, std::nullopt}),
                         [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST(BoundsTest, AFlatBoxIsHitOnItsPlane) {
    const Bounds flat{{0, 0, 0}, {1, 1, 0}};
    // With no thickness the ray enters and leaves at the same point, z 0, so equal entry and exit
    // distances must count as a hit.
    const std::optional<float> d = flat.IntersectRay({{0.5f, 0.5f, -4}, {0, 0, 1}});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(*d, 4);
}

}  // namespace
