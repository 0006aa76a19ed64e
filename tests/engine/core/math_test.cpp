/*
 * Pins down the conventions the maths relies on, such as handedness, rotation order, signed ray
 * distances and half-open random ranges, along with edge cases like parallel directions and steep
 * angles. Random rotations come from a fixed seed, so a failure repeats.
 */
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "support/matchers.h"

namespace orb {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(IsNear(Euler(0, 0, 90) * kRight, kUp));
    // Right turns to up about z, up to forward about x, and forward to right about y. Another
    // order would end elsewhere.
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * kRight, kRight));
}

TEST(Rotations, AnglesReadBackAndRightAnglesAreExact) {
    // At a pitch of 90 yaw and roll turn about the same line, so reading back exactly {90, 30, 0}
    // takes a fixed choice between them.
    for (const Vector3& angles : {Vector3{0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 30, 0}}) {
        EXPECT_EQ(EulerAngles(Euler(angles)), angles);
    }
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        const Quaternion rotation = AngleAxis(random.Range(0.0f, 360.0f), random.Direction());
        // Compares the rotations and not the angles, since different angles can describe the same
        // rotation.
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.01f);
    }
}

TEST(Rotations, DegenerateDirectionsStayFinite) {
    // Up and down run along the usual up direction, and backwards is the exact opposite of
    // forward, so a plain cross product gives no axis in these cases.
    for (const Vector3& forward : {kUp, kDown, -kForward, Normalized(Vector3{1, 2, 3})}) {
        EXPECT_TRUE(IsNear(LookRotation(forward) * kForward, forward));
        EXPECT_TRUE(IsNear(FromToRotation(kForward, forward) * kForward, forward));
    }
    EXPECT_EQ(LookRotation(kZero), Quaternion{});
    // A turn of 350 degrees is shorter as -10, so a step of 4 goes to -4.
    EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 350, 0), 4), Euler(0, -4, 0)), 0, 0.01f);
}

TEST(Geometry, RaysMeetPlanesOnEitherSideAndBoundsFollowATurn) {
    const Plane floor{kUp, {5, 2, 5}};
    EXPECT_EQ(floor.Intersect({{0, 5, 0}, kDown}), 3);
    // The distance is signed: the plane at height 2 lies 3 behind a ray that leaves height 5
    // upwards. Only a parallel ray has no answer.
    EXPECT_EQ(floor.Intersect({{0, 5, 0}, kUp}), -3);
    EXPECT_FALSE(floor.Intersect({{0, 5, 0}, kRight}));

    // The centre (0, 0, 1) turns to (1, 0, 0) and moves up by 1, while the sizes along x and z
    // change places.
    const Bounds turned = Bounds{kForward, {2, 1, 6}}.Transformed(Compose(kUp, Euler(0, 90, 0)));
    EXPECT_TRUE(IsNear(turned.center, {1, 1, 0}));
    EXPECT_TRUE(IsNear(turned.size, {6, 1, 2}));
}

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
    const Curve line = Curve::Linear({{0, 0}, {1, 4}, {3, 0}});
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.25f, 1}, {1, 4}, {2.5f, 1}, {9, 0}}) {
        EXPECT_NEAR(line.Evaluate(time), value, 1e-5f) << time;
    }
    // Without Linear the curve eases out of its first key, so it lies below the 1 that a straight
    // line gives here.
    EXPECT_LT((Curve{{0, 0}, {1, 4}}).Evaluate(0.25f), 1);
}

TEST(Random, CoversItsRangeWithoutItsEnd) {
    Random random(3);
    int hits[4] = {};
    // Adding 1 maps -1, 0 and 1 to the first three counters. The fourth would catch the excluded
    // end, 2.
    for (int i = 0; i < 3000; ++i) ++hits[random.Range(-1, 2) + 1];
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(hits[i], 1000, 100);
    EXPECT_EQ(hits[3], 0);
}

}  // namespace
}  // namespace orb
