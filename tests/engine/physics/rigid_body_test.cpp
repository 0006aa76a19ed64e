/*
 * Drives rigid bodies and hinge joints through simulated time and compares the outcome with
 * physics worked out by hand. A test creates a TestEngine, adds objects with the kit's helpers,
 * sets velocities, forces or joints, and then advances the engine by frames, by seconds or until a
 * condition holds. Script hooks push bodies or check poses in between. Where a test loops over
 * cases, the engine is created inside the loop, so each case starts with its own scene.
 */
#include "engine/core/random.h"
#include "engine/physics/hinge_joint.h"
#include "physics_test_kit.h"

namespace orb::physics_test {
namespace {

// Without gravity it can fall asleep in mid-air, and it keeps a velocity it is given without
// needing a floor.
RigidBody& AddFloatingBall() {
    RigidBody& ball = AddBall(kZero);
    ball.useGravity = false;
    return ball;
}

TEST(RigidBody, ForceModes) {
    // Ten units on a mass of 5; the continuous ones last for one step.
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.04f),
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 2},
                                      {ForceMode::VelocityChange, 10}}) {
        TestEngine test;
        RigidBody& ball = AddFloatingBall();
        // The pushes have to reach a body that is already asleep, so this also checks that they
        // wake it.
        ASSERT_TRUE(test.RunUntil([&] { return ball.IsSleeping(); }));
        // Both pushes must add up to 10. With a mass of 5 and a step of 0.02 seconds, Force gives
        // 10 / 5 * 0.02 = 0.04, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 5 = 2 and
        // VelocityChange the whole 10.
        ball.AddForce(kRight * 4.0f, mode);
        ball.AddForce(kRight * 6.0f, mode);
        // Ten steps pass here, so a force that outlived its first step would show as a multiple of
        // the expected speed.
        test.RunFor(0.2);
        EXPECT_TRUE(IsNear(ball.Velocity(), kRight * speed)) << int(mode);
    }
}

TEST(RigidBody, ForcesOfAPauseAreDropped) {
    TestEngine test;
    RigidBody& ball = AddFloatingBall();
    Time::SetScale(0);
    // The push is zero once time runs again, so any speed at the end could only come from forces
    // saved up during the pause.
    AddScript().afterFrame = [&] { ball.AddForce(Time::Scale() == 0 ? kRight * 100.0f : kZero); };
    test.RunFor(1);
    Time::SetScale(1);
    test.RunFor(0.2);
    EXPECT_EQ(ball.Velocity(), kZero);
}

TEST(RigidBody, DragTorqueSpinLimitAndFrozenAxes) {
    TestEngine test;
    RigidBody& ball = AddBall();
    ball.drag = 1;
    ball.maxAngularVelocity = 7;
    // There is no floor: the frozen y axis alone has to hold the ball against gravity and against
    // the upward 10 it is given below.
    ball.freezePosition.y = ball.freezeRotation.z = true;
    ball.SetVelocity({10, 10, 0});
    AddScript().step = [&] { ball.AddTorque({0, 1, 1}); };

    test.RunFor(1);
    // A drag of 1 lets the speed decay by a factor of e each second, from 10 to about 3.68.
    EXPECT_TRUE(IsNear(ball.Velocity(), kRight * (10 / std::exp(1.0f)), 0.1f));
    EXPECT_EQ(ball.Position().y, kRadius);
    // The moment of inertia is 0.4 * 5 * 0.25 = 0.5, so a torque of 1 gives 2 radians per second
    // after one second. The z part of the torque must leave no trace.
    EXPECT_TRUE(IsNear(ball.AngularVelocity(), kUp / (0.4f * ball.mass * Square(kRadius)), 0.05f));
    test.RunFor(4);
    // Five seconds of torque would make 10, so the limit of 7 has to cut in.
    EXPECT_TRUE(IsNear(ball.AngularVelocity(), kUp * 7.0f));
}

TEST(RigidBody, FramesSeeEvenMotionAndStepsTheTruePose) {
    TestEngine test;
    RigidBody& ball = AddFloatingBall();
    ball.SetVelocity(kRight * 6.0f);
    test.RunFrames(3);
    float last = ball.Object().Position().x;
    Script& script = AddScript();
    // Within a step the object must stand at the body's true pose, not at the smoothed one that
    // frames see.
    script.step = [&] { EXPECT_EQ(ball.Object().Position(), ball.Position()); };
    script.frame = [&] {
        const float x = ball.Object().Position().x;
        // At speed 6 a frame of 1/60 second covers 0.1, while a step covers 0.12. Showing the raw
        // pose would move the ball by 0.12 in some frames and not at all in others.
        EXPECT_NEAR(x - std::exchange(last, x), 0.1f, 1e-3f);
    };
    test.RunFrames(20);

    script.frame = {};
    // A teleport must show at once instead of being blended with the old place. The ball then goes
    // on at 0.1 a frame, which is why the tolerance below grows with the frame number.
    ball.Object().SetPosition({0, 100, 0});
    EXPECT_EQ(ball.Position(), Vector3(0, 100, 0));
    for (int frame = 1; frame <= 3; ++frame) {
        test.RunFrames();
        EXPECT_TRUE(IsNear(ball.Object().Position(), {0, 100, 0}, 0.11f * frame));
    }
    EXPECT_EQ(ball.Velocity(), kRight * 6.0f);
}

TEST(RigidBody, ATeleportCancelsAPendingMove) {
    TestEngine test;
    RigidBody& ball = AddBall();
    ball.SetKinematic(true);
    ball.MovePosition({5, 0, 0});
    ball.Object().SetPosition({0, 9, 0});
    test.RunFor(0.1);
    EXPECT_EQ(ball.Object().Position(), Vector3(0, 9, 0));

    ball.SetKinematic(false);
    test.RunFor(1);
    // Free fall for one second covers 9.81 / 2 = 4.9, which also shows that no velocity was left
    // over from the cancelled move.
    EXPECT_NEAR(ball.Position().y, 9 - 9.81f / 2, 0.2f);
}

TEST(RigidBody, ABallAtRestIsExactlyStillUntilItsFloorGoes) {
    TestEngine test;
    Collider& floor = AddFloor();
    RigidBody& ball = AddBall({0.3f, 1, 0.7f});
    // The force shrinks with the speed and is exactly zero at rest, so being called with nothing
    // every frame must not keep the ball awake.
    AddScript().afterFrame = [&] { ball.AddForce(kDown * (2 * length(ball.Velocity())), ForceMode::Acceleration); };
    test.RunFor(2);
    // An unchanged version proves that the pose is not even rewritten, which a comparison of
    // positions could not tell.
    const uint32_t version = ball.Object().PoseVersion();
    test.RunFor(2);
    EXPECT_EQ(ball.Object().PoseVersion(), version);
    EXPECT_EQ(ball.Velocity(), kZero);
    EXPECT_TRUE(IsNear(ball.Position(), {0.3f, kRadius, 0.7f}, 0.002f));

    // Losing its support has to wake the sleeping ball. One second of fall takes it to about -4.4.
    floor.SetEnabled(false);
    test.RunFor(1);
    EXPECT_LT(ball.Position().y, -3);
}

TEST(RigidBody, CratesHullsAndCompoundsComeToRest) {
    // The triangles cover the four sides only, yet the body has to rest on its open base, with its
    // origin at height 0.
    const Mesh pyramid{.vertices = {{{-1, 0, -1}}, {{1, 0, -1}}, {{1, 0, 1}}, {{-1, 0, 1}}, {{0, 1, 0}}},
                       .submeshes = {{0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0}}};
    for (const bool onMesh : {false, true}) {
        SCOPED_TRACE(onMesh ? "on a mesh" : "on a box");
        TestEngine test;
        onMesh ? void(AddMeshFloor()) : void(AddFloor());
        std::vector<std::pair<RigidBody*, Vector3>> bodies;
        // The factor 1.05 leaves small gaps, so the crates drop onto each other before the stack
        // settles at the exact heights.
        for (const float y : {0.5f, 1.5f, 2.5f}) bodies.push_back({&AddCrate({0.3f, y * 1.05f, 0}), {0.3f, y, 0}});

        SceneObject& hull = Scene::Create("Hull", {5, 0.2f, 0});
        hull.Add<MeshCollider>(std::make_shared<Mesh>(pyramid));
        bodies.push_back({&hull.Add<RigidBody>(), {5, 0, 0}});

        // At scale 2 the legs become unit cubes centred 0.5 below the origin, so their undersides
        // lie 1 below it and the bench rests at height 1.
        SceneObject& bench = Scene::Create("Bench", {-5, 1.2f, 0}).SetLocalScale(kOne * 2.0f);
        for (const float x : {-0.5f, 0.5f}) bench.AddChild("Leg", {x, -0.25f, 0}).Add<BoxCollider>(kOne / 2.0f);
        bodies.push_back({&bench.Add<RigidBody>(), {-5, 1, 0}});

        test.RunFor(4);
        for (const auto& [body, place] : bodies) {
            EXPECT_TRUE(body->IsSleeping()) << body->Object().name;
            EXPECT_TRUE(IsNear(body->Position(), place, 0.05f));
        }
    }
}

TEST(RigidBody, ACrateSlidesOverAMeshWithoutTripping) {
    TestEngine test;
    // Minimum makes the 0.1 count whatever higher friction the crate brings, so it slows by 0.1 *
    // 9.81 = 0.981 a second, from 8 to about 5.06 in three seconds. On the way it crosses about
    // ten rows of quads.
    AddMeshFloor().material = {.friction = 0.1f, .frictionCombine = PhysicsMaterial::Combine::Minimum};
    RigidBody& crate = AddCrate({0.3f, 0.5f, -15});
    test.RunFor(0.2);
    crate.SetVelocity(kForward * 8.0f);
    test.RunFor(3);
    EXPECT_TRUE(IsNear(crate.Velocity(), kForward * (8 - 3 * 0.981f), 0.3f));
    EXPECT_GT(crate.Object().Up().y, 0.99f);
}

TEST(RigidBody, ATiltedCrateFallsOntoAMeshAndSettlesOnAFace) {
    TestEngine test;
    AddMeshFloor();
    RigidBody& crate = AddCrate({0.3f, 2, 0.2f});
    crate.Object().SetRotation(Euler(35, 20, 10));
    crate.SetAngularVelocity({3, 0, 2});
    test.RunFor(5);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    const SceneObject& object = crate.Object();
    // It may land on any face, so it is enough that one of its axes, in either direction, points
    // straight up.
    EXPECT_GT(std::max({std::abs(object.Up().y), std::abs(object.Right().y), std::abs(object.Forward().y)}), 0.999f);
}

TEST(RigidBody, BouncesByTheCombinedMaterials) {
    TestEngine test;
    AddFloor().material = {.bounciness = 0.5f, .bounceCombine = PhysicsMaterial::Combine::Maximum};
    RigidBody& ball = AddBall({0, 1, 0});
    ball.useGravity = false;
    ball.SetVelocity(kDown * 10.0f);
    test.RunFor(0.5);
    // Maximum picks the floor's 0.5, so 10 comes back as 5, and without gravity that speed lasts
    // until it is read.
    EXPECT_NEAR(ball.Velocity().y, 5, 0.1f);
}

TEST(RigidBody, TwoRunsWithOneSeedEndTheSame) {
    const auto run = [](uint64_t seed) {
        TestEngine test(seed);
        AddMeshFloor();
        SceneObject& arm = AddBox({0, 0.5f, 0}, {8, 1, 0.3f}).Object();
        // The arm has no body of its own, so this turns a plain collider through the pile by 2
        // degrees a frame.
        AddScript().frame = [&] { arm.Rotate(Euler(0, 2, 0)); };
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 20; ++i) {
            const Vector3 place(Random::Shared().Range(-2.0f, 2.0f), 2 + i, Random::Shared().Range(-2.0f, 2.0f));
            bodies.push_back(i % 2 ? &AddBall(place) : &AddCrate(place));
        }
        test.RunFor(4);
        std::vector<Vector3> places;
        for (const RigidBody* body : bodies) places.push_back(body->Position());
        return places;
    };
    const std::vector<Vector3> first = run(7);
    // Another seed has to give another result, or the equality below would prove nothing. Places
    // are compared without tolerance.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

HingeJoint& AddSeesaw() {
    // The quarter turn lays the plank's long side along the world's x axis, so a ball at x = 2 or
    // -2 tips it.
    SceneObject& plank = AddBox({0, 5, 0}, {2, 0.5f, 8}).Object().SetRotation(Euler(0, 90, 0));
    plank.Add<RigidBody>().mass = 2;
    HingeJoint& hinge = plank.Add<HingeJoint>();
    hinge.useLimits = true;
    hinge.limits = {-10, 15};
    return hinge;
}

TEST(HingeJoint, TipsToItsLimitsUnderTheBallAndOutlastsAFreeze) {
    for (const auto& [side, limit] : {std::pair(1.0f, 15.0f), {-1, -10}}) {
        TestEngine test;
        HingeJoint& hinge = AddSeesaw();
        RigidBody& plank = hinge.Object().Require<RigidBody>();
        // At 5.75 the ball just touches the plank's top: 5 + 0.25 + 0.5. With x frozen it cannot
        // roll off as the plank tilts.
        AddBall({side * 2, 5.75f, 0}).freezePosition.x = true;
        test.RunFor(0.1);
        // The plank has begun to tip by now. Angles must still count from the level pose after the
        // freeze, or the world rotation checked below would be off.
        plank.SetKinematic(true);
        test.RunFor(0.1);
        plank.SetKinematic(false);

        test.RunFor(2);
        EXPECT_NEAR(hinge.Angle(), limit, 0.2f);
        EXPECT_LT(Angle(plank.Rotation(), Euler(limit, 90, 0)), 0.3f);
        EXPECT_TRUE(IsNear(plank.Position(), {0, 5, 0}, 0.01f));
    }
}

TEST(HingeJoint, TheMotorHasASpeedAndALimitedTorque) {
    TestEngine test;
    HingeJoint& hinge = AddSeesaw();
    test.RunFor(1);
    hinge.useMotor = true;
    hinge.motor = {.targetVelocity = 10, .force = 1000};
    test.RunFor(1);
    EXPECT_NEAR(hinge.Angle(), 10, 0.4f);
    test.RunFor(1);
    // Another second at 10 degrees a second would reach 20, but the limit stops it at 15.
    EXPECT_NEAR(hinge.Angle(), 15, 0.2f);

    hinge.motor = {.targetVelocity = -100, .force = 2};
    test.RunFor(1);
    const float inertia = 2 * (Square(8) + Square(0.5f)) / 12;
    // The inertia is about 10.7, so a torque of 2 turns the plank by 2 / 10.7 / 2 radians, or 5.35
    // degrees, in a second. It stays far below the target speed, so the torque alone decides.
    EXPECT_NEAR(hinge.Angle(), 15 - Degrees(2 / inertia / 2), 0.5f);
}

TEST(HingeJoint, TheAnchorIsLocalAndScaled) {
    TestEngine test;
    SceneObject& plank = AddBox({0, 5, 0}, kOne).Object().SetLocalScale({1, 0.2f, 4});
    plank.Add<RigidBody>().angularDrag = 10;
    plank.Add<HingeJoint>().anchor = {0, 0, -0.5f};
    test.RunFor(20);
    // The anchor's -0.5 times the scale of 4 puts the pivot at z = -2, and the damped plank ends
    // up hanging 2 below it. Unscaled, it would hang at {0, 4.5, -0.5}.
    EXPECT_TRUE(IsNear(plank.Position(), {0, 3, -2}, 0.05f));
}

}  // namespace
}  // namespace orb::physics_test
