#include "content/courses/practice_course.h"
#include "engine/render/scene_camera.h"
#include "play/ball/ball_rolv.h"
#include "play_test.h"

namespace orb {
namespace {

using FollowCamera = PlayTest;

TEST_F(FollowCamera, RestsBehindTheBallAndDrawsBackWithSpeed) {
    PlayOnFloor();
    game->Wait(3);
    EXPECT_TRUE(IsNear(Camera().Object().Position() - Position(), Euler(20, 0, 0) * Vector3(0, 1, -4), 0.01f));
    SwipeForward(20);
    EXPECT_NEAR(Camera().currentDistance, 4 + (Square(length(Velocity()) + 4) - 16) / 100, 0.3f);
}

TEST_F(FollowCamera, KeepsToTheBallsSideOfAWallBehindItAndEasesBackOutWhenItGoes) {
    PlayOnFloor();
    auto& wall = Scene::Create("Wall", Position() + Vector3(0, 1.5f, -2.5f)).Add<BoxCollider>(Vector3(10, 4, 1));
    game->Wait(2);
    const auto placed = [] {
        const OrbitCamera& rig = Camera();
        return Euler(rig.currentAngleVertical, rig.currentAngleHorizontal, 0) * Vector3(0, 1, -rig.currentDistance);
    };
    const auto eye = [&] { return Camera().Object().Position() - Position(); };
    EXPECT_GT(eye().z, -2 + 0.3f) << "in front of the wall, and not so near that it cuts into the picture";
    EXPECT_TRUE(IsNear(Normalized(eye()), Normalized(placed()), 0.01f)) << "on its line to the ball";
    EXPECT_NEAR(Camera().currentDistance, 4, 0.05f);
    EXPECT_NEAR(Camera().currentAngleVertical, 20, 0.01f);

    // The ball steers by the rig's angles alone, wherever the eye is along its line.
    const Vector3 offset(120, 80, 0);
    const Vector3 steered = Ball().getDirectionForTouchOffset(offset);
    Camera().Object().SetPosition(Position() + placed());
    EXPECT_TRUE(IsNear(Ball().getDirectionForTouchOffset(offset), steered, 1e-3f * length(steered)));

    wall.SetEnabled(false);
    game->RunFrame();
    EXPECT_LT(length(eye()), 3) << "it eases out";
    game->Wait(2);
    EXPECT_TRUE(IsNear(eye(), placed(), 0.01f));
}

/// A bar across the way, between the ball and the eye and in the sight above the ball, that turns about its own length.
class CameraByATurningBar : public PlayTest {
protected:
    static constexpr Vector3 kBar{0, 2, -2};

    /// Where the eye is, from the ball, after the bar has turned for a while.
    Vector3 EyeAfterTurning(SceneObject& bar) {
        bar.Add<RigidBody>().SetKinematic(true);
        for (int frame = 0; frame < 100; ++frame) {
            bar.SetRotation(AngleAxis(90 * Time::Now(), kRight));
            game->RunFrame();
        }
        return Camera().Object().Position() - Position();
    }
    static Vector3 Placed() {
        const OrbitCamera& rig = Camera();
        return Euler(rig.currentAngleVertical, rig.currentAngleHorizontal, 0) * Vector3(0, 1, -rig.currentDistance);
    }
};

/// A windmill's hub turns, but stays where it is: the eye keeps to the ball's side of it, as of a wall.
TEST_F(CameraByATurningBar, KeepsToTheBallsSideOfARoundHubThatTurnsAboutItsAxis) {
    PlayOnFloor();
    SceneObject& hub = Scene::Create("Hub", Position() + kBar);
    hub.Add<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::X);
    const Vector3 eye = EyeAfterTurning(hub);
    EXPECT_GT(eye.z, kBar.z) << "in front of its axis";
    EXPECT_GT(length(Vector2(eye.y, eye.z) - Vector2(kBar.y, kBar.z)), 0.5f) << "and out of it";
    EXPECT_LT(length(eye), length(Placed()) - 1) << "drawn in";
}

/// A blade comes and goes too fast to dodge: the eye stays where the rig puts it.
TEST_F(CameraByATurningBar, StaysInPlaceBehindABladeThatSweepsBy) {
    PlayOnFloor();
    SceneObject& blade = Scene::Create("Blade", Position() + kBar);
    blade.Add<BoxCollider>(Vector3(3, 1, 1));
    const Vector3 eye = EyeAfterTurning(blade);
    EXPECT_TRUE(IsNear(eye, Placed(), 0.01f));
}

TEST_F(FollowCamera, StaysInPlaceBehindALowBlockThatHidesNoMoreThanTheBall) {
    PlayOnFloor();
    Scene::Create("Block", Position() + Vector3(0, 0, -1.2f)).Add<BoxCollider>(Vector3(3, 1, 1));
    game->Wait(2);
    const OrbitCamera& rig = Camera();
    const Vector3 placed =
        Euler(rig.currentAngleVertical, rig.currentAngleHorizontal, 0) * Vector3(0, 1, -rig.currentDistance);
    EXPECT_TRUE(IsNear(rig.Object().Position() - Position(), placed, 0.01f));
}

TEST_F(FollowCamera, MovesEvenlyThoughStepsAndFramesDoNotAlign) {
    PlayOnFloor();
    SwipeForward(2);
    game->Wait(1);
    const auto stride = [&] {
        const float before = Camera().Object().Position().z;
        game->RunFrame();
        return Camera().Object().Position().z - before;
    };
    float last = stride();
    for (int frame = 0; frame < 60; ++frame) {
        const float next = stride();
        EXPECT_NEAR(next / last, 1, 0.01f);
        EXPECT_EQ(BallRolv::GetInstance()->Object().Position(), Position());
        last = next;
    }
}

TEST_F(FollowCamera, TurnsTheShortWayAcrossNorthAndNeverByMoreThanFiveDegreesAFrame) {
    PlayOnFloor();
    Swipe({-0.1f, 0.4f});
    game->Wait(1);
    ASSERT_GT(Camera().currentAngleHorizontal, 300);
    for (const Vector3& velocity : {Vector3{4, 0, 10}, Vector3{1, 0, -10}}) {
        Ball().rigidbody->SetVelocity(velocity);
        Ball().rigidbody->SetAngularVelocity(cross(kUp, velocity) * 2.0f);
        for (int frame = 0; frame < 60; ++frame) {
            const float before = Camera().currentAngleHorizontal;
            game->RunFrame();
            EXPECT_NEAR(DeltaAngle(before, Camera().currentAngleHorizontal), 2.5f, 2.51f);
        }
    }
}

/// Rolls the ball at each velocity in turn, for that long, and gives how far the camera's heading strayed from 0.
float GreatestTurn(drive::Driver& game, std::initializer_list<std::pair<Vector3, double>> rolls) {
    const OrbitCamera& rig = *OrbitCamera::GetInstance();
    RigidBody& body = *BallBehaviour::GetInstance()->rigidbody;
    float greatest = 0;
    for (const auto& [velocity, seconds] : rolls) {
        body.SetVelocity(velocity);
        body.SetAngularVelocity(cross(kUp, velocity) * 2.0f);
        for (const double end = game.Elapsed() + seconds; game.Elapsed() < end;) {
            game.RunFrame();
            greatest = std::max(greatest, std::abs(DeltaAngle(0, rig.currentAngleHorizontal)));
        }
    }
    return greatest;
}

TEST_F(FollowCamera, HardlyTurnsAfterABallThatRocksToAndFroOrCirclesWhereItIs) {
    PlayOnFloor();
    SwipeForward();
    game->Wait(2);
    ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
    // Waiting for the way to clear, it rocks to and fro, and then circles.
    EXPECT_LT(GreatestTurn(*game, {{{0, 0, -3}, 0.4}, {{0, 0, 3}, 0.4}, {{0, 0, -3}, 0.4}}), 30);
    float circled = 0;
    for (int turn = 0; turn < 16; ++turn) {
        const float angle = 90.0f * turn;
        circled = std::max(circled, GreatestTurn(*game, {{Euler(0, angle, 0) * Vector3(0, 0, 3), 0.1}}));
    }
    EXPECT_LT(circled, 30);
    // A ball that truly goes another way is followed.
    GreatestTurn(*game, {{{8, 0, 0}, 2.5}});
    EXPECT_NEAR(Camera().currentAngleHorizontal, 90, 5);
}

// A ball that waited for pistons crept up to them and rolled back, again and again, and each time it rolled back the
// camera set off round after its heading at a slow steady pace, until it looked across the road.
TEST_F(FollowCamera, KeepsItsHeadingWhileABallWaitsRollingUpAndBack) {
    PlayOnFloor();
    SwipeForward();
    game->Wait(2);
    ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
    // Creeping up slowly and drifting back for longer, or rolling up briskly and back.
    float strayed = 0;
    for (int wait = 0; wait < 8; ++wait) {
        strayed = std::max(strayed, GreatestTurn(*game, {{{0.3f, 0, 2}, 0.3}, {{-0.3f, 0, -1}, 1.2}}));
    }
    for (int wait = 0; wait < 8; ++wait) {
        strayed = std::max(strayed, GreatestTurn(*game, {{{0, 0, 4}, 1}, {{-0.6f, 0, -2.5f}, 0.6}}));
    }
    // Too slow for a knock: creeping a little way up and back.
    for (int wait = 0; wait < 8; ++wait) {
        strayed = std::max(strayed, GreatestTurn(*game, {{{0.2f, 0, 0.9f}, 0.5}, {{-0.2f, 0, -0.7f}, 0.8}}));
    }
    EXPECT_LT(strayed, 10);
}

/// Keeps the ball rolling at `velocity(t)` for that long, and gives the camera's heading less the ball's at each frame.
std::vector<float> HeadingGaps(drive::Driver& game, double seconds, const std::function<Vector3(double)>& velocity) {
    const OrbitCamera& rig = *OrbitCamera::GetInstance();
    RigidBody& body = *BallBehaviour::GetInstance()->rigidbody;
    std::vector<float> gaps;
    for (const double start = game.Elapsed(); game.Elapsed() < start + seconds;) {
        const Vector3 now = velocity(game.Elapsed() - start);
        body.SetVelocity(now);
        body.SetAngularVelocity(cross(kUp, now) * 2.0f);
        game.RunFrame();
        gaps.push_back(DeltaAngle(Degrees(std::atan2(now.x, now.z)), rig.currentAngleHorizontal));
    }
    return gaps;
}

// Knocked aside by a gate's block or a kerb, the ball went on at an angle, the camera swung after it and the player's
// next drag pushed the ball on into the kerb. A ball that then goes on that way for good is followed.
TEST_F(FollowCamera, KeepsItsHeadingAfterAKnockButFollowsABallThatGoesOnThatWay) {
    PlayOnFloor();
    SwipeForward();
    // At once, or glancing off a block's edge over a few frames.
    for (const double glance : {0.0, 0.15}) {
        HeadingGaps(*game, 2.5, [](double) { return Vector3(0, 0, 5); });
        ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
        const Vector3 knocked(4, 0, 2.5f);
        HeadingGaps(*game, 0.8,
                    [&](double t) { return t < glance ? Lerp(Vector3(0, 0, 5), knocked, t / glance) : knocked; });
        EXPECT_LT(std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)), 10) << glance;
        HeadingGaps(*game, 4, [&](double) { return knocked; });
        EXPECT_NEAR(DeltaAngle(Degrees(std::atan2(knocked.x, knocked.z)), Camera().currentAngleHorizontal), 0, 8);
        HeadingGaps(*game, 3,
                    [](double t) { return Euler(0, 58 * static_cast<float>(1 - t / 3), 0) * Vector3(0, 0, 5); });
    }
}

// Slowing on a banked bend's low side, the ball curled round along the kerb and rolled back, and the camera went round
// with it until it looked back the way it came. Once the ball rolls surely that way, it is followed.
TEST_F(FollowCamera, TurnsNoMoreThanPartWayAfterASlowBallThatCurlsRoundButFollowsOneThatRollsOnSurely) {
    PlayOnFloor();
    SwipeForward();
    HeadingGaps(*game, 2.5, [](double) { return Vector3(0, 0, 5); });
    ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
    const auto curl = [](double t) { return Euler(0, -45 * static_cast<float>(t), 0) * Vector3(0, 0, 1.5f); };
    HeadingGaps(*game, 4, curl);
    EXPECT_LT(std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)), 46) << "curled round half a turn";
    // Turned back, it must roll on that way for some seconds before the camera believes it.
    HeadingGaps(*game, 8, [](double) { return Vector3(0, 0, -4); });
    EXPECT_NEAR(std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)), 180, 8);
}

// A slow ball that failed to climb out of a banked bend slid down to its low side's kerb and rolled back along it,
// faster than a creep, and the camera went round with it, so that "forward" took it back into the bend. One that goes
// on rolling back for some seconds goes that way, and is followed.
TEST_F(FollowCamera, KeepsLookingUpTheRoadWhileABallThatFailedAClimbRollsBackButFollowsOneThatGoesOnBack) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& bend = root.AddChild("Bend", {0, -0.5f, 2400}).SetLocalRotation(Euler(-7, 0, 10));
        bend.SetLayer(layer::kFloor).Add<BoxCollider>(Vector3{400, 1, 400});
        // Along the low side, a little more than a ball's width from where the ball starts.
        bend.AddChild("Kerb", {-1.2f, 0.64f, 0})
            .SetLayer(layer::kPipe)
            .Add<CapsuleCollider>(0.14f, 400.0f, CapsuleCollider::Axis::Z);
    });
    SwipeForward();
    const SceneObject& bend = *Scene::Find("Bend");
    const Vector3 up = bend.Up();
    const Vector3 way = Normalized(kForward - up * dot(kForward, up));
    PutRolling(bend.Position() + up * 1.01f, way * 3.5f);
    HeadingGaps(*game, 0.3, [&](double) { return way * 3.5f; });
    float strayed = 0;
    const auto rollFor = [&](double seconds, const std::function<bool()>& until = {}) {
        for (const double end = game->Elapsed() + seconds; game->Elapsed() < end && !(until && until());) {
            game->RunFrame();
            strayed = std::max(strayed, std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)));
        }
    };
    rollFor(20, [] { return Velocity().z < -3; });
    ASSERT_LT(Velocity().z, -3) << "it rolls back faster than a creep";
    rollFor(2);
    EXPECT_LT(strayed, 46) << "up the road";
    rollFor(6);
    EXPECT_GT(std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)), 150) << "down it, after the ball";
}

// Pushed on at a slant, a ball stopped against the kerb, and the camera kept looking over the kerb at the clouds, with
// no road in the picture; one wedged between a gate's low block and the kerb looked into the corner. At rest, it turns
// to where the road goes on: along the kerb, over the block.
TEST_F(FollowCamera, TurnsFromAKerbOrACornerThatABallHasStoppedAgainstToWhereTheRoadGoesOn) {
    const std::vector<float> blocks{0, 40};  ///< Where along the road a block stands just ahead of the ball, if at all.
    Play({"Road", [&](SceneObject& root) {
              root.AddChild("Level Start");
              root.AddChild("Apron", {0, -0.5f, 0}).SetLayer(layer::kFloor).Add<BoxCollider>(Vector3{400, 1, 20});
              root.AddChild("Road", {2.3f, -0.5f, 510}).SetLayer(layer::kFloor).Add<BoxCollider>(Vector3{6, 1, 1000});
              root.AddChild("Kerb", {-0.53f, 0.14f, 510})
                  .SetLayer(layer::kPipe)
                  .Add<CapsuleCollider>(0.14f, 1000.0f, CapsuleCollider::Axis::Z);
              for (const float z : blocks) {
                  if (z > 0) root.AddChild("Block", {1, 0.5f, z + 0.75f}).Add<BoxCollider>(Vector3{3, 1, 0.5f});
              }
          }});
    SwipeForward();
    for (const float z : {20.0f, 40.0f}) {
        PutRolling({50, 0.5f, -8}, kZero);
        HeadingGaps(*game, 3, [](double) { return Euler(0, -50, 0) * Vector3(0, 0, 2.5f); });
        ASSERT_NEAR(DeltaAngle(-50, Camera().currentAngleHorizontal), 0, 3);
        PutRolling({0, 0.5f, z}, kZero);
        game->Wait(4);
        ASSERT_LT(length(Velocity()), 0.1f);
        ASSERT_NEAR(Position().x, 0, 0.05f) << "against the kerb";
        EXPECT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 12) << "at " << z;
    }
}

// Pushed aside round a gate's block, the ball rolled off at a slant and the camera swung after it to the kerb, so that
// the next push forward went into the kerb. A ball that then rolls on that way for good is followed.
TEST_F(FollowCamera, KeepsItsHeadingWhileThePlayerPushesTheBallAsideButFollowsOneThatGoesOnThatWay) {
    PlayOnFloor();
    SwipeForward();
    HeadingGaps(*game, 2.5, [](double) { return Vector3(0, 0, 3); });
    ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
    float strayed = 0;
    for (int push = 0; push < 3; ++push) {
        Swipe({0.25f, 0}, 0.2);
        for (const double end = game->Elapsed() + 0.5; game->Elapsed() < end;) {
            game->RunFrame();
            strayed = std::max(strayed, std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)));
        }
    }
    ASSERT_GT(Velocity().x, 2) << "the ball was pushed aside";
    EXPECT_LT(strayed, 10);
    const Vector3 aside = Velocity();
    HeadingGaps(*game, 4, [&](double) { return aside; });
    EXPECT_NEAR(DeltaAngle(Degrees(std::atan2(aside.x, aside.z)), Camera().currentAngleHorizontal), 0, 8);
}

// Out of a corner's view along its diagonal, a ball that rolled slowly on along the road left the picture turned to the
// diagonal for seconds.
TEST_F(FollowCamera, ComesBackPromptlyToASlowBallThatRollsOnOutOfAFixedZone) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& zone = root.AddChild("Zone", {0, 0, 10}).SetLocalRotation(Euler(0, 45, 0));
        zone.Add<BoxCollider>(Vector3(8)).SetTrigger(true);
        zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
    });
    SwipeForward();
    PutRolling({-3, 0.5f, 10}, {2, 0, 0});
    HeadingGaps(*game, 2.5, [](double) { return Vector3(2, 0, 0); });
    ASSERT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix);
    ASSERT_NEAR(Camera().currentAngleHorizontal, 45, 3);
    ASSERT_TRUE(game->WaitUntil([] { return Camera().horizontalFollow == CameraHorizontalFollowMode::normal; }));
    const std::vector<float> gaps = HeadingGaps(*game, 2, [](double) { return Vector3(1.2f, 0, 0); });
    EXPECT_LT(std::abs(gaps.back()), 8);
}

// Riding the outer kerb round a banked bend, the camera looked along the ball's way, at the kerb, and the way on was at
// the side of the picture. On a level floor a ball that is steered round is not led: that would swing the picture.
TEST_F(FollowCamera, LooksAheadIntoABankedBendButNotIntoATurnOnALevelFloor) {
    PlayOnFloor(2000, [](SceneObject& root) {
        root.AddChild("Bank", {0, -0.5f, 2400})
            .SetLocalRotation(Euler(0, 0, 12))
            .SetLayer(layer::kFloor)
            .Add<BoxCollider>(Vector3{400, 1, 400});
    });
    SwipeForward();
    for (const bool banked : {false, true}) {
        const SceneObject& bank = *Scene::Find("Bank");
        const Vector3 up = banked ? bank.Up() : kUp;
        const float turn = 40 * Sign(up.x);  ///< Degrees a second, toward the bank's low side.
        PutRolling(banked ? bank.Position() + up * 1.01f : Vector3(0, 0.5f, 20), {0, 0, 6});
        const auto along = [&](double t) {
            const Vector3 way = Euler(0, turn * static_cast<float>(t), 0) * Vector3(0, 0, 6);
            return way - up * dot(way, up);
        };
        HeadingGaps(*game, 0.5, [&](double) { return along(0); });
        const std::vector<float> gaps = HeadingGaps(*game, 1.5, [&](double t) { return along(t); });
        if (banked) {
            EXPECT_GT(gaps.back() * Sign(turn), 4) << "ahead into the bend";
        } else {
            EXPECT_LT(gaps.back() * Sign(turn), 1) << "behind the ball's way, as it follows it";
        }
    }
}

TEST_F(FollowCamera, TipsWithASlopeAndTakesTheAirViewOverAJump) {
    Play(PracticeCourse());
    float steepest = 0;
    drive::Autopilot autopilot(*game);
    const auto steerUntil = [&](bool inAirView) {
        return game->WaitUntil([&] {
            autopilot.Steer();
            steepest = std::max(steepest, Camera().currentAngleVertical);
            return Camera().inAirView == inAirView;
        });
    };
    ASSERT_TRUE(steerUntil(true));
    EXPECT_NEAR(steepest, 31, 3);
    EXPECT_GT(Velocity().y, 0);
    ASSERT_TRUE(steerUntil(false));
    EXPECT_TRUE(Ball().isGrounded);
}

// Thrown up at a slant, as off a trampoline that it crossed at an angle, the ball flew on towards the clouds, and the
// camera looked after it with the landing out of the picture, where the player could still have steered back to it.
TEST_F(FollowCamera, TurnsInTheAirTowardsAFloorThatTheBallCanComeDownOnButKeepsToOneOnItsWay) {
    constexpr Vector3 kThrow{0, 8, 5};  // Comes down about 8 ahead.
    struct Case {
        float x;
        float landing;  ///< The heading of the floor to come down on, from where the ball is thrown.
    };
    const std::vector<Case> cases{{10, 0}, {-10, -40}};
    Play({"Jump", [&](SceneObject& root) {
              root.AddChild("Level Start");
              root.AddChild("Takeoff", {0, -0.5f, 0}).SetLayer(layer::kFloor).Add<BoxCollider>(Vector3{40, 1, 12});
              for (const Case& jump : cases) {
                  const Vector3 at = Vector3(jump.x, -0.5f, 4) + Euler(0, jump.landing, 0) * Vector3(0, 0, 8.2f);
                  root.AddChild("Landing", at)
                      .SetRotation(Euler(0, jump.landing, 0))
                      .SetLayer(layer::kFloor)
                      .Add<BoxCollider>(Vector3{4, 1, 8});
              }
              // Beside the first landing, but further from its way.
              root.AddChild("Aside", {10 - 6.5f, -0.5f, 10}).SetLayer(layer::kFloor).Add<BoxCollider>(Vector3{4});
          }});
    SwipeForward();
    for (const Case& jump : cases) {
        PutRolling({jump.x, 0.5f, 4}, kZero);
        game->Wait(1);
        ASSERT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
        Ball().rigidbody->SetVelocity(kThrow);
        float turned = 0;
        for (const double end = game->Elapsed() + 1.5; game->Elapsed() < end;) {
            game->RunFrame();
            turned = std::max(turned, std::abs(DeltaAngle(0, Camera().currentAngleHorizontal)));
        }
        ASSERT_TRUE(Ball().isAirborne);
        if (jump.landing == 0) {
            EXPECT_LT(turned, 3) << "along its way, to where it comes down";
        } else {
            EXPECT_GT(turned, 20) << "round to the landing";
            EXPECT_LT(DeltaAngle(0, Camera().currentAngleHorizontal), 0) << "on its side";
        }
    }
}

TEST_F(FollowCamera, LooksAlongAFixedZoneAwayFromWhereTheBallCameIn) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& zone = root.AddChild("Zone", {0, 0, 18}).SetLocalRotation(Euler(0, 210, 0));
        zone.Add<BoxCollider>(Vector3(24)).SetTrigger(true);
        zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
    });
    SwipeForward();
    game->Wait(3);
    EXPECT_NEAR(Camera().currentAngleHorizontal, 30, 1);
    game->Wait(7);
    EXPECT_NEAR(DeltaAngle(0, Camera().currentAngleHorizontal), 0, 2);
}

// A ball that bounced back off a corner's wall, or rode to the edge of a deck, came back into the zone at its flank
// ahead of the middle, and was shown the way back; one that swerved into a corner's zone at its back, going more than
// a right angle from the zone's way, must not be either.
TEST_F(FollowCamera, LooksAlongAFixedZoneForABallThatComesInAtItsFlankOrSwervesIn) {
    struct Case {
        Vector3 middle;
        float heading;
        Vector3 ball;
    };
    const std::vector<Case> cases{{{0, 0, 40}, 0, {8, 0.5f, 42}}, {{0, 0, 100}, 45, {-3, 0.5f, 93}}};
    PlayOnFloor(2000, [&](SceneObject& root) {
        for (const Case& zoneCase : cases) {
            SceneObject& zone = root.AddChild("Zone", zoneCase.middle).SetLocalRotation(Euler(0, zoneCase.heading, 0));
            zone.Add<BoxCollider>(Vector3(12, 8, 20)).SetTrigger(true);
            zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
        }
    });
    SwipeForward();
    for (const Case& zoneCase : cases) {
        PutRolling(zoneCase.ball, {-3, 0, 2});
        game->Wait(1.5);
        ASSERT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix) << "at " << zoneCase.heading;
        EXPECT_NEAR(DeltaAngle(zoneCase.heading, Camera().currentAngleHorizontal), 0, 5) << "at " << zoneCase.heading;
    }
}

// A corner's view reaches on along the road out, into the view over what follows it: a ball that left the corner's
// zone after it came into the next one lost the next one's view, and a sideways push then turned the camera aside.
TEST_F(FollowCamera, KeepsTheViewOfTheLastZoneEnteredWhenItLeavesOneThatOverlapsIt) {
    PlayOnFloor(2000, [](SceneObject& root) {
        const auto addZone = [&](float middle, float size, float heading) {
            SceneObject& zone = root.AddChild("Zone", {0, 0, middle}).SetLocalRotation(Euler(0, heading, 0));
            zone.Add<BoxCollider>(Vector3(size, 8, size)).SetTrigger(true);
            zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
        };
        addZone(8, 12, 20);   // Holds the road along z from about 2 to 14,
        addZone(30, 40, 60);  // and this one from about 7 to 53.
    });
    SwipeForward();
    PutRolling({0, 0.5f, 3}, {0, 0, 6});
    game->Wait(4);
    ASSERT_GT(Position().z, 18) << "it has left the first zone";
    ASSERT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix) << "still in the second";
    EXPECT_NEAR(DeltaAngle(60, Camera().currentAngleHorizontal), 0, 10) << "the second zone's way";
}

TEST_F(FollowCamera, ComesRoundToAFixedZoneEvenForABallThatHasStopped) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& zone = root.AddChild("Zone", {3, 0, 6}).SetLocalRotation(Euler(0, 90, 0));
        zone.Add<BoxCollider>(Vector3(8)).SetTrigger(true);
        zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
    });
    SwipeForward();  // Steered once, it is no longer a ball that has just been put down.
    PutRolling({0, 0.5f, 3}, {0, 0, 2});
    game->Wait(0.2);
    Ball().rigidbody->SetVelocity(kZero);
    Ball().rigidbody->SetAngularVelocity(kZero);
    game->Wait(3);
    EXPECT_LT(length(Velocity()), 0.1f);
    EXPECT_NEAR(Camera().currentAngleHorizontal, 90, 3) << "the zone's way, away from where the ball came in";
}

// On a lift's deck the way on climbs straight up from the ball.
TEST_F(FollowCamera, DrawsBackInAFixedZoneThatClimbsSoThatWhereItClimbsToIsInThePicture) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& zone = root.AddChild("Zone", {0, 0, 46}).SetLocalRotation(Euler(-60, 0, 0));
        zone.Add<BoxCollider>(Vector3(12)).SetTrigger(true);
        zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
    });
    SwipeForward();
    PutRolling({0, 0.5f, 43}, {0, 0, 1});
    game->Wait(3);
    ASSERT_EQ(Camera().horizontalFollow, CameraHorizontalFollowMode::fix);
    EXPECT_TRUE(Camera().camera->Sees(Position() + kUp * 4.5f)) << "the top of a climb of 4 over the ball";
}

TEST_F(FollowCamera, ShakesOnAHardHitAndAPauseRecentresIt) {
    PlayOnFloor(2000, [](SceneObject& root) { root.AddChild("Wall", {0, 0, 30}).Add<BoxCollider>(Vector3(10)); });
    const SceneObject& lens = Camera().camera->Object();
    SwipeForward(3);
    ASSERT_TRUE(game->WaitUntil([&] { return lens.LocalPosition() != kZero; }));
    EXPECT_NEAR(Position().z, 24.5f, 0.3f);
    Game::Pause();
    game->Wait(0.05);
    EXPECT_EQ(lens.LocalPosition(), kZero);
}

}  // namespace
}  // namespace orb
