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
