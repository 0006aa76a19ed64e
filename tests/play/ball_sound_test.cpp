/*
 * Checks the ball's sound through a probe on the mix, and the turning of its visible model against
 * the physics body. Taking from the probe also clears it, so the order of takes decides which
 * stretch of sound a check covers.
 */
#include "foundation/sound/audio.h"
#include "play/ball/ball_rolv.h"
#include "play_test.h"
#include "support/sound_probe.h"

namespace orb {
namespace {

using BallSound = PlayTest;

TEST_F(BallSound, TheMixFollowsItsSpeedItsHitsAndAPause) {
    PlayOnFloor(2000, [](SceneObject& root) {
        Engine::Get<SoundProbe>();
        root.AddChild("Wall", {0, 0, 70}).Add<BoxCollider>(Vector3(10));
    });
    auto& probe = Engine::Get<SoundProbe>();
    // The first take throws away sound from before the call, so the level covers only the last 0.3
    // seconds.
    const auto listen = [&] {
        game->Wait(0.3);
        probe.Take();
        game->Wait(0.3);
        return probe.Take().Level();
    };
    game->Wait(2);
    EXPECT_LT(listen(), 1e-4f);

    SwipeForward();
    const float slow = listen();
    SwipeForward(4);
    const float fast = listen();
    EXPECT_GT(slow, 1e-3f);
    EXPECT_GT(fast, 3 * slow);

    Game::Pause();
    EXPECT_LT(listen(), 1e-4f);
    Game::Unpause(true);
    EXPECT_GT(listen(), slow);

    probe.TakeStarts();
    const float beforeHit = listen();
    // Emptying the probe at each poll keeps the rolling before the bounce out of the peak measured
    // below.
    ASSERT_TRUE(game->WaitUntil([&] { return probe.Take(), Velocity().z < 0; }));
    game->Wait(0.1);
    EXPECT_GT(probe.Take().Peak(), 3 * beforeHit);
    const auto starts = probe.TakeStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GT(starts[0].volume, 0.3f);
}

TEST_F(BallSound, TheModelLiesAlongTheAxleAndSpinsByTheAngularSpeedEveryFrame) {
    fps = 30;  // Where a turn by the frame's length would be twice as far.
    PlayOnFloor();
    const BallRolv& model = *BallRolv::GetInstance();
    EXPECT_TRUE(IsNear(model.Object().Forward(), kRight));
    EXPECT_EQ(model.Object().Position(), Position());

    SwipeForward(2);
    game->Wait(0.5);
    const Vector3 axle = Horizontal(Ball().angularVelocity);
    EXPECT_TRUE(IsNear(model.Object().Forward(), Normalized(axle), 0.05f));
    const Quaternion before = model.rotationParent->LocalRotation();
    game->RunFrame();
    // The turn in degrees per frame equals the angular speed in radians per second: at 10, the
    // model turns 10 degrees, not the 19 that a thirtieth of a second would give.
    EXPECT_NEAR(Angle(before, model.rotationParent->LocalRotation()), length(axle), 0.05f * length(axle));
}

TEST(BallRolv, TheMagnetLabelCountsDownWholeSeconds) {
    // Neither rounding nor cutting off gives every label: 4.7 shows 04, but 0.9 shows 01.
    const std::tuple<float, int, const char*> cases[] = {{5, 5, "00:05"},    {4.7f, 5, "00:04"}, {0.9f, 5, "00:01"},
                                                         {0.7f, 5, "00:00"}, {12, 12, "00:12"},  {10.5f, 12, "00:10"}};
    for (const auto& [remaining, total, label] : cases) EXPECT_EQ(BallRolv::MagnetLabel(remaining, total), label);
}

}  // namespace
}  // namespace orb
