/*
 * Checks how balls and crates behave on or near things that move: lifts, a swinging platform, a
 * conveyor, a turning arm, and floors that jump or move with their level. Several tests repeat the
 * same motion for a kinematic body moved in the physics step, an object placed anew each frame and
 * a child of such an object, as all should carry a ball equally well. Script callbacks do the
 * moving in step or frame and often take the measurements in afterFrame, when the frame's motion
 * is complete.
 */
#include "physics_test_kit.h"

namespace orb::physics_test {
namespace {

/// The ways in which the game moves a platform along `path`, a function of time.
enum class Drive { KinematicMoves, EveryFrame, ParentEveryFrame };

BoxCollider& AddPlatform(Drive drive, const std::function<Vector3(float)>& path) {
    SceneObject& root = Scene::Create("Platform");
    // For ParentEveryFrame the collider sits on a child, so its own object is never moved
    // directly.
    SceneObject& deck = drive == Drive::ParentEveryFrame ? root.AddChild("Deck") : root;
    Script& script = root.Add<Script>();
    if (drive == Drive::KinematicMoves) {
        // A body is moved in the physics step, in time with the simulation, while the other two
        // ways place the object once per frame whatever the frame rate.
        script.step = [&body = MakeKinematic(root), path] { body.MovePosition(path(Time::Now())); };
    } else {
        script.frame = [&root, path] { root.SetPosition(path(Time::Now())); };
    }
    // A box of height 1 with its centre at -0.5 has its top at the object's own height, so the
    // path describes the surface the ball rests on.
    return deck.Add<BoxCollider>(Vector3(6, 1, 6), Vector3(0, -0.5f, 0));
}

constexpr Drive kDrives[] = {Drive::KinematicMoves, Drive::EveryFrame, Drive::ParentEveryFrame};

TEST(Movers, TheBallStaysGroundedOnALift) {
    // Still for one second, then a sudden 8 per second: at 4 s the lift is at 24.
    const auto rising = [](float t) { return kUp * (8 * std::max(t - 1, 0.0f)); };
    // Both halves meet at t = 2 with a depth of 8 and a speed of 8, so there is no jerk. The
    // acceleration of 4 is gentler than gravity, so the ball can follow the lift down without
    // losing touch.
    const auto sinking = [](float t) { return kDown * (t < 2 ? 2 * t * t : 8 * (t - 1)); };
    for (const Drive drive : kDrives) {
        for (const int fps : {30, 60, 144}) {
            for (const auto& path : {std::function(rising), std::function(sinking)}) {
                SCOPED_TRACE(testing::Message() << int(drive) << " at " << fps << " fps to " << path(4).y);
                TestEngine test;
                test.fps = fps;
                const Collider& lift = AddPlatform(drive, path);
                RigidBody& ball = AddBall();
                Listener& listener = ball.Object().Add<Listener>();
                int framesInAir = 0;
                AddScript().afterFrame = [&] { framesInAir += !IsGrounded(ball); };

                test.RunFor(4);
                EXPECT_EQ(framesInAir, 0);
                // A second beginning would mean that the contact broke for a moment, even if no
                // frame ended with the ball in the air.
                EXPECT_EQ(listener.Count(Listener::kBegin, lift), 1);
                EXPECT_NEAR(ball.Position().y, path(4).y + kRadius, 0.3f);
                EXPECT_NEAR(std::abs(ball.Velocity().y), 8, 0.1f);
            }
        }
    }
}

TEST(Movers, ABallParentedOnContactRidesAlong) {
    for (const Drive drive : kDrives) {
        SCOPED_TRACE(int(drive));
        TestEngine test;
        // The swing starts at rest and reaches a speed of 6, turning back twice within the 8
        // seconds.
        SceneObject& deck = AddPlatform(drive, [](float t) { return kRight * (6 * (1 - std::cos(t))); }).Object();
        RigidBody& ball = AddBall();
        deck.Add<Listener>().onHook = [&](Listener::Hook hook, Collider& other) {
            // Parenting lasts as long as the contact does, so a contact that broke would let the
            // ball go and show up as drift.
            if (hook != Listener::kStay) other.Object().SetParent(hook == Listener::kBegin ? &deck : nullptr);
        };
        float drift = 0;
        AddScript().afterFrame = [&] {
            drift = std::max(drift, distance(ball.Object().Position(), deck.Position() + kUp * kRadius));
        };

        test.RunFor(8);
        EXPECT_LT(drift, 0.1f);
        // At 8 s the deck moves at 6 * sin 8, about 5.9, yet the ball's velocity must read near
        // zero: it leaves out the motion that comes from the parent.
        EXPECT_TRUE(IsNear(ball.Velocity(), kZero, 0.05f));
    }
}

TEST(Movers, AConveyorCarriesWhatRestsOnItAndStaysInPlace) {
    TestEngine test;
    RigidBody& belt = MakeKinematic(AddFloor().Object());
    const Vector3 home = belt.Position();
    Script& script = AddScript();
    script.step = [&] {
        // The belt is set back by one step's travel and then moved home within the step. The
        // solver sees a speed of 3 forwards, which drags along what lies on it, while the belt
        // ends where it began. The other order would leave it displaced.
        belt.Object().SetPosition(home - kForward * (3 * Time::Step()));
        belt.MovePosition(home);
    };
    // Exact equality, as even a tiny error in each step would make the belt creep away.
    script.afterFrame = [&] { ASSERT_EQ(belt.Object().Position(), home); };
    RigidBody& crate = AddCrate({3, 0.5f, 0});
    RigidBody& ball = AddBall();

    test.RunFor(2);
    EXPECT_TRUE(IsNear(belt.Velocity(), kForward * 3.0f, 0.01f));
    EXPECT_TRUE(IsNear(crate.Velocity(), kForward * 3.0f, 0.02f));
    // A solid ball that is free to spin takes up two sevenths of a belt's speed.
    EXPECT_NEAR(ball.Velocity().z, 3 * 2 / 7.0f, 0.02f);
}

TEST(Movers, ATurningArmKnocksASleepingBallAway) {
    for (const bool hasBody : {false, true}) {
        TestEngine test;
        AddFloor();
        SceneObject& hub = Scene::Create("Hub", {0, kRadius, 0});
        hub.AddChild("Arm", {0, 0, 2}).Add<BoxCollider>(Vector3(0.2f, 1, 4));
        RigidBody& ball = AddBall({3, kRadius, 0});
        // The arm has to wake the ball, which is only tested if it really sleeps before the turn
        // begins.
        ASSERT_TRUE(test.RunUntil([&] { return ball.IsSleeping(); }));

        // The angle counts from this moment, so the time spent waiting for sleep does not make the
        // arm start with a leap.
        const auto turn = [start = Time::Now()] { return Euler(0, 120 * (Time::Now() - start), 0); };
        if (hasBody) {
            AddScript().step = [&, &body = MakeKinematic(hub)] { body.MoveRotation(turn()); };
        } else {
            AddScript().frame = [&] { hub.SetRotation(turn()); };
        }
        // The arm starts along z and reaches the ball, at 3 along x, shortly before 90 degrees,
        // which it passes at 0.75 s. There it sweeps towards negative z at 3 * Radians(120), about
        // 6.3, and the ball must get at least 90 percent of that.
        test.RunFor(0.75);
        EXPECT_GT(length(ball.Velocity()), 0.9f * 3 * Radians(120)) << "with a body: " << hasBody;
        EXPECT_LT(ball.Velocity().z, 0);
    }
}

TEST(Movers, ASingleJumpOfAFloorThrowsNothing) {
    TestEngine test;
    SceneObject& floor = AddFloor().Object();
    RigidBody& ball = AddBall();
    test.RunFor(1);
    // Taken as motion within one step, this leap would be a great speed and would fling the ball
    // away. The ball should only be lifted by 0.2 and not be carried sideways.
    floor.SetPosition(floor.Position() + Vector3(1, 0.2f, 0));
    float fastest = 0;
    // The highest speed is kept, since a brief kick could have died down by the end.
    AddScript().step = [&] { fastest = std::max(fastest, length(ball.Velocity())); };

    test.RunFor(1);
    EXPECT_LT(fastest, 0.1f);
    EXPECT_TRUE(IsNear(ball.Position(), {0, kRadius + 0.2f, 0}, 0.01f));
}

TEST(Movers, BodiesGoWithALevelThatIsPutElsewhere) {
    TestEngine test;
    SceneObject& level = Scene::Create("Level");
    AddFloor().Object().SetParent(&level);
    RigidBody& ball = AddBall();
    ball.Object().SetParent(&level);
    // The second move goes from (100, 0, 0) to (0, 50, 0), so the level is put elsewhere both
    // sideways and upwards with the ball at rest on it.
    for (const Vector3& place : {Vector3(100, 0, 0), Vector3(0, 50, 0)}) {
        level.SetPosition(place);
        test.RunFor(1);
        EXPECT_TRUE(IsNear(ball.Object().Position(), place + kUp * kRadius, 0.01f));
    }
}

}  // namespace
}  // namespace orb::physics_test
