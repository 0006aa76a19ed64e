/*
 * Checks how touches turn into motion of the ball on the ground, on ice, in the air and around a
 * pause, and that the frame rate does not decide the outcome. Tests put the ball on a floor, feed
 * in presses, moves and swipes, and read its velocity afterwards. Swipes are given as fractions of
 * the screen, raw touch events in pixels.
 */
#include "content/courses/practice_course.h"
#include "play/run/arena_link.h"
#include "play_test.h"

namespace orb {
namespace {

using Steering = PlayTest;

TEST_F(Steering, ABallAtRestStaysExactlyAtRestUnderAStillFinger) {
    PlayOnFloor();
    const Vector3 start = Position();
    game->Press({0.5f, 0.5f});
    game->Wait(10);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(Game::gameState, GameState::Playing);
}

TEST_F(Steering, SpeedingUpFadesOutNearTopSpeedButBrakingDoesNot) {
    PlayOnFloor();
    float fastest = 0;
    for (int i = 0; i < 40; ++i) {
        Swipe({0, 0.6f});
        fastest = std::max(fastest, Velocity().z);
    }
    EXPECT_NEAR(fastest, BallBehaviour::kTopSpeed, 0.6f);
    EXPECT_NEAR(Velocity().x, 0, 0.01f);

    // 0.4 of 960 pixels, at 0.015 units/s for each pixel of the reference screen, and a little drag.
    const float before = Velocity().z;
    Swipe({0, -0.4f});
    // With a touch multiplier of 1 the expected loss is 384 * 0.015 + 0.8 = 6.56.
    EXPECT_NEAR(before - Velocity().z, 384 * Utils::GetScreenTouchMultiplier() * 0.015f + 0.8f, 1);
}

TEST_F(Steering, ADragIsReadFromWhereTheCameraStands) {
    PlayOnFloor();
    Swipe({0.5f, 0});
    EXPECT_GT(Velocity().x, 3);
    // The camera keeps its heading for a moment after a push aside, then comes round to a ball that goes on that way.
    game->Wait(3);
    const Vector3 before = Velocity();
    EXPECT_LT(Angle(Horizontal(Camera().Object().Forward()), before), 2);

    // The ball and the camera now head to the side. A forward swipe read along the world's axes
    // would bend the path towards z; read from the camera it adds speed and keeps the direction.
    SwipeForward();
    EXPECT_GT(length(Velocity()), length(before) + 5);
    EXPECT_LT(Angle(Velocity(), before), 2);
}

TEST_F(Steering, IceTurnsADragIntoSpinMoreThanSpeed) {
    PlayOnFloor(2000, [](SceneObject& root) {
        SceneObject& floor = *root.FindChild("Floor");
        floor.tag = tag::kSlippery;
        // Combining by minimum lets the floor's 0 win whatever friction the ball itself has.
        floor.Require<Collider>().material = {.friction = 0, .frictionCombine = PhysicsMaterial::Combine::Minimum};
    });
    SwipeForward();
    EXPECT_NEAR(Velocity().z, 0.8f, 0.2f);
    EXPECT_GT(Ball().angularVelocity.x, 20);
}

TEST_F(Steering, TheAirGivesLittleGripAndNoneJustOverAnEdge) {
    PlayOnFloor(10);
    SwipeForward();
    // For a moment after the edge the ball is neither grounded nor airborne, and a drag in that
    // gap must do nothing at all. The later swipe waits for `isAirborne` and gets a small push.
    ASSERT_TRUE(game->WaitUntil([] { return !Ball().isGrounded; }));
    game->Press({0.3f, 0.5f});
    game->RunFrame();
    game->MoveTo({0.35f, 0.5f});
    game->Wait(0.05);
    game->Release();
    EXPECT_NEAR(Velocity().x, 0, 1e-3f);

    ASSERT_TRUE(game->WaitUntil([] { return Ball().isAirborne; }));
    Swipe({0.7f, 0});
    EXPECT_NEAR(Velocity().x, 1.2f, 0.3f);
}

TEST_F(Steering, NothingThatHappensDuringAPauseStrikesTheBallAfterwards) {
    PlayOnFloor();
    SwipeForward();
    game->Press({0.5f, 0.2f});
    game->Wait(0.1);
    const Vector3 before = Velocity();
    Game::Pause();
    // The finger is still down and travels far while the game is paused. That distance must not
    // count as a drag on the first frame after the pause.
    game->MoveTo({0.9f, 0.9f});
    game->Wait(5);
    Game::Unpause(true);
    game->Wait(0.05);
    EXPECT_TRUE(IsNear(Velocity(), before, 0.1f));
    EXPECT_TRUE(Ball().isGrounded);
}

TEST_F(Steering, ATouchThatAControlCaughtIsNoMove) {
    PlayOnFloor();
    ArenaLink::touchCatched = true;
    SwipeForward();
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Velocity(), kZero);
}

TEST_F(Steering, ARealFingerSteersAsTheMouseDoes) {
    PlayOnFloor();
    // Seventeen frames take the finger from y = 288 to 288 + 24 * 16 = 672, which is 384 pixels or
    // 0.4 of the screen height.
    for (int i = 0; i <= 16; ++i) {
        const TouchPhase phase = i == 0 ? TouchPhase::Began : i == 16 ? TouchPhase::Ended : TouchPhase::Moved;
        Input::Push(TouchEvent{0, phase, {270, 288 + 24 * i}});
        game->RunFrame();
    }
    game->Wait(0.1);
    const float byFinger = Velocity().z;
    Game::Respawn(true, 0);
    game->Wait(2);
    SwipeForward();
    game->Wait(0.1);
    EXPECT_GT(byFinger, 6);
    EXPECT_NEAR(Velocity().z, byFinger, 0.3f);
}

struct FrameRates : PlayTest, testing::WithParamInterface<int> {};

TEST_P(FrameRates, TheSameSwipesFinishThePracticeCourse) {
    fps = GetParam();
    Play(PracticeCourse());
    int falls = 0;
    BallBehaviour::BallWillDieEvent.Subscribe(this, [&] { ++falls; });
    // One strong swipe sets off and weaker ones keep the ball rolling. `falls` is checked too,
    // since a ball that fell and came back could still finish.
    for (int i = 0; i < 24 && Game::gameState != GameState::Finished; ++i) {
        Swipe({0, i == 0 ? 0.5f : 0.13f}, 0.5);
        game->Wait(0.5);
    }
    EXPECT_EQ(Game::gameState, GameState::Finished);
    EXPECT_EQ(falls, 0);
}

// The rates show up in the test names as indices, so a failure in /2 is the one at 144.
INSTANTIATE_TEST_SUITE_P(Steering, FrameRates, testing::Values(30, 60, 144));

}  // namespace
}  // namespace orb
