/*
 * Rolls, swings and drops balls on tracks made of many colliders or facets, and checks that the
 * joints between them neither lift, slow nor trip the ball. The builders return a Track with its
 * colliders and the geometry that a slip-free start needs, which Roll turns into matching speed
 * and spin. A Listener counts contacts by collider, while Script hooks sample height or ground
 * contact as the engine runs. Energy then shows what the surface took from the ball on curved
 * ground, where speed alone would mislead.
 */
#include "physics_test_kit.h"

namespace orb::physics_test {
namespace {

constexpr int kPieces = 50;
constexpr float kPieceLength = 2;
constexpr float kTrackLength = kPieces * kPieceLength;
constexpr float kRailRadius = 0.1f, kRailOffset = 0.3f;

struct Track {
    std::vector<Collider*> colliders;
    float height = kRadius;  ///< Of the ball's centre.
    float arm = kRadius;
};

Track Boxes() {
    Track track;
    for (int i = 0; i < kPieces; ++i) {
        // The pieces abut exactly, with their tops at height 0.
        track.colliders.push_back(&AddBox({0, -0.25f, (i + 0.5f) * kPieceLength}, {4, 0.5f, kPieceLength}));
    }
    return track;
}

Track Triangles() {
    // Three columns keep the ball's path at x = 0 inside the middle one, so it crosses the
    // diagonals and row edges of the quads rather than following an edge between columns.
    return {{&AddSheet(3, kPieces, [](float u, float v) { return Vector3(4 * u - 2, 0, v * kTrackLength); })}};
}

Track TwinRails() {
    Track track;
    for (int i = 0; i < kPieces; ++i) {
        for (const float x : {-kRailOffset, kRailOffset}) {
            track.colliders.push_back(
                &Scene::Create("Rail", {x, 0, (i + 0.5f) * kPieceLength})
                     .Add<CapsuleCollider>(kRailRadius, kPieceLength + 2 * kRailRadius, CapsuleCollider::Axis::Z));
        }
    }
    // The centres of ball and rail are 0.6 apart and 0.3 of that is sideways, which leaves
    // sqrt(0.36 - 0.09) = 0.52 of height.
    track.height = std::sqrt(Square(kRadius + kRailRadius) - Square(kRailOffset));
    // The contact lies on the line between the centres, 0.5 of its 0.6 away from the ball's, so
    // its depth is 0.52 * 0.5 / 0.6 = 0.433. Spin computed with the full radius would make the
    // ball slip from the start.
    track.arm = track.height * kRadius / (kRadius + kRailRadius);
    return track;
}

/// Per unit of mass.
float Energy(const RigidBody& ball) {
    // A solid sphere has an inertia of 0.4 * r * r per unit of mass. The halving below covers both
    // kinds of motion.
    const float spin = 0.4f * Square(kRadius) * LengthSquared(ball.AngularVelocity());
    return (LengthSquared(ball.Velocity()) + spin) / 2 - dot(Physics::Gravity(), ball.Position());
}

TEST(Rolling, SeamsNeitherThrowNorSlowTheBall) {
    for (const auto& [name, build] : {std::pair("boxes", &Boxes), {"mesh", Triangles}, {"rails", TwinRails}}) {
        for (const float speed : {5.0f, 15.0f, 23.0f}) {
            SCOPED_TRACE(testing::Message() << name << " at " << speed);
            TestEngine test;
            const Track track = build();
            RigidBody& ball = AddBall({0, track.height, 0.5f});
            Listener& listener = ball.Object().Add<Listener>();
            Roll(ball, speed, track.arm);
            float hop = 0;
            // Sampled in steps, because a hop can be over before a frame shows it.
            AddScript().step = [&] { hop = std::max(hop, ball.Position().y - track.height); };

            ASSERT_TRUE(test.RunUntil([&] { return ball.Position().z > kTrackLength - 1; }, 30));
            EXPECT_LT(hop, 0.005f);
            EXPECT_NEAR(ball.Velocity().z, speed, 0.01f * speed);

            // The ball has to run off the end of the track, or the last piece would never report
            // its end of contact.
            test.RunFor(1);
            const auto toldOnce = [&](const Collider* piece) {
                // A second begin on a piece would mean that the ball had left it and come back.
                return listener.Count(Listener::kBegin, *piece) == 1 && listener.Count(Listener::kEnd, *piece) == 1;
            };
            EXPECT_EQ(std::ranges::count_if(track.colliders, toldOnce), std::ssize(track.colliders));
        }
    }
}

TEST(Rolling, ABankedBendCarriesTheBallRound) {
    constexpr float kBend = 30;
    for (const float speed : {8.0f, 15.0f}) {
        SCOPED_TRACE(speed);
        TestEngine test;
        // At this bank the bend needs no steering; turning the ball's spin takes two fifths more than turning its path.
        const float bank = Degrees(std::atan(1.4f * Square(speed) / (9.81f * kBend)));
        const Vector3 across = AngleAxis(bank, kForward) * kRight, up = cross(kForward, across);
        const Collider& road = AddSheet(4, 200, [&](float u, float v) {
            // The road starts 5 degrees behind the ball and runs 195 degrees ahead, in facets of
            // one degree, so neither end comes into play in the half circle that is tested.
            return AngleAxis(5 - 200 * v, kUp) * (kRight * kBend + across * (16 * u - 8));
        });
        RigidBody& ball = AddBall(kRight * kBend + up * kRadius);
        Listener& listener = ball.Object().Add<Listener>();
        ball.SetVelocity(kForward * speed);
        ball.SetAngularVelocity(across * (speed / kRadius));
        const float energy = Energy(ball);
        int framesInAir = 0;
        AddScript().afterFrame = [&] { framesInAir += !IsGrounded(ball); };

        // z falls below zero only after the half turn, when the ball has come out on the opposite
        // side.
        ASSERT_TRUE(test.RunUntil([&] { return ball.Position().z < -1; }, 20));
        EXPECT_LT(ball.Position().x, -kBend + 5);
        EXPECT_EQ(framesInAir, 0);
        EXPECT_EQ(listener.Count(Listener::kBegin, road), 1);
        // Energy includes height, so drifting up or down the bank does not count as a loss.
        EXPECT_NEAR(Energy(ball) / energy, 1, 0.03f);
    }
}

TEST(Rolling, TheBallSwingsThroughAHalfPipeWithoutLeavingIt) {
    constexpr float kPipe = 3;
    TestEngine test;
    // Angle 0 is the bottom of the pipe, and positive angles climb towards positive x.
    const auto onPipe = [](float angle, float radius) { return AngleAxis(angle, kForward) * kDown * radius; };
    Collider& pipe =
        AddSheet(64, 60, [&](float u, float v) { return onPipe(180 * u - 90, kPipe) + kForward * (120 * v - 2); });
    pipe.material.friction = 2;  // At this speed an ordinary surface lets the ball skid as it swings.
    // Flat facets of 2.8 degrees reach up to 0.0009 inside the true circle; the gap of 0.004 keeps
    // the ball from starting sunk into one.
    RigidBody& ball = AddBall(onPipe(50, kPipe - kRadius - 0.004f));
    Listener& listener = ball.Object().Add<Listener>();
    ball.SetVelocity(kForward * 20.0f);
    // The cross product of the velocity and the direction to the contact gives the axis of
    // slip-free rolling, here 20 / 0.5 = 40 radians per second.
    ball.SetAngularVelocity(cross(kForward * 20.0f, onPipe(50, 1)) / kRadius);
    const float energy = Energy(ball);
    int framesInAir = 0;
    float farSide = 0;
    AddScript().afterFrame = [&] {
        framesInAir += !IsGrounded(ball);
        farSide = std::min(farSide, ball.Position().x);
    };

    test.RunFor(5);
    EXPECT_EQ(framesInAir, 0);
    EXPECT_EQ(listener.Count(Listener::kBegin, pipe), 1);
    // Starting at 50 degrees, the ball has to climb past 42 on the other side, so the swing may
    // lose only a little height.
    EXPECT_LT(farSide, onPipe(-42, kPipe - kRadius).x);
    // Each of some hundred facets takes a little of the spin.
    EXPECT_NEAR(Energy(ball) / energy, 1, 0.05f);
}

TEST(Rolling, AFastBallDoesNotPassThroughThinThings) {
    for (const bool isMesh : {false, true}) {
        TestEngine test;
        if (isMesh) {
            AddMeshFloor();
        } else {
            AddBox({0, -0.1f, 0}, {40, 0.2f, 40});
        }
        // Forty heights cover every phase of a step at which the ball can arrive.
        std::vector<RigidBody*> balls;
        for (int i = 0; i < 40; ++i) {
            const int row = i / 8;
            // At speed 60 a step of 0.02 seconds covers 1.2, more than the ball's diameter. The
            // heights differ by 0.031 and span 1.2 in all. The grid keeps the balls over 2 apart,
            // so they never touch each other.
            balls.push_back(&AddBall({i % 8 * 2.3f - 8, 3 + i * 0.031f, static_cast<float>(row) * 2.7f - 6}));
            balls.back()->SetVelocity(kDown * 60.0f);
        }
        test.RunFor(1);
        for (const RigidBody* ball : balls) EXPECT_NEAR(ball->Position().y, kRadius, 0.01f) << "mesh: " << isMesh;
    }
}

TEST(Rolling, AWallAtTheEdgeOfTheFloorIsNotTakenForASeam) {
    TestEngine test;
    AddFloor();
    // The wall's face is at z = 5 and its top at 0.6, above the ball's centre, so it has to stop
    // the ball while the floor is touched too.
    AddBox({0, 0.3f, 5.1f}, {10, 0.6f, 0.2f});
    RigidBody& ball = AddBall();
    ball.SetVelocity(kForward * 4.0f);
    test.RunFor(3);
    EXPECT_NEAR(ball.Position().z, 5 - kRadius, 0.3f);
}

}  // namespace
}  // namespace orb::physics_test
