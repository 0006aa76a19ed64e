/*
 * Runs tweens, sequences, paths and animator states on a test engine and compares positions at
 * chosen moments with values worked out by hand. The fixture's box is the usual target, and its
 * callback counts completions, loops and events. SlideTo is linear and lasts a second, so its
 * position can be read straight from the time. XAfter moves the simulation on, so successive calls
 * in a test add up.
 */
#include "engine/anim/animator.h"
#include "engine/anim/object_tweens.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct Animation : testing::Test {
    float XAfter(double seconds) {
        game.RunFor(seconds);
        return box.LocalPosition().x;
    }
    Tween SlideTo(float x) { return tween::MoveLocal(box, tween::Axis::X, x, 1).SetEase(Ease::Linear); }

    TestEngine game;
    SceneObject& box = Scene::Create("Box");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST(Ease, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutElastic, 0.15f, 1.35355f},
        {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::OutBounce, 0.95f, 0.98453f},
    };
    for (const auto& [ease, at, value] : cases) EXPECT_NEAR(Eased(ease, at), value, 1e-4f) << static_cast<int>(ease);
}

TEST_F(Animation, ATweenStartsFromWhereItsDelayLeavesItAndEndsExactly) {
    const Tween slide = tween::Move(box, {10.1f, 0, 0}, 1).SetDelay(1).OnComplete(count);
    game.RunFor(0.5);
    box.SetPosition({2.1f, 0, 0});
    // The delay ends at 1 s with the box at 2.1, so this is halfway through the tween. The default
    // ease gives 0.75 there: 2.1 + 0.75 x 8 = 8.1.
    EXPECT_NEAR(XAfter(1), 8.1f, 1e-3f);
    EXPECT_EQ(XAfter(0.5), 10.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(Animation, AYoyoComesBackAndOnlyUnscaledTweensRunInAPause) {
    SlideTo(4).SetLoops(2, Loop::Yoyo).OnLoop(count);
    // A quarter of the way back from 4 is 3. The pause then holds it there while the unscaled
    // tween finishes.
    EXPECT_NEAR(XAfter(1.25), 3, 1e-3f);
    Time::SetScale(0);
    tween::Scale(box, 2, 0.5f).SetUnscaled();
    EXPECT_NEAR(XAfter(1), 3, 1e-3f);
    EXPECT_EQ(box.LocalScale(), Vector3(2));
    Time::SetScale(1);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(Animation, ALoopingSequenceReplaysItsStepsFromTheSameValues) {
    Sequence(&box)
        .Append(SlideTo(4))
        .Join(tween::Scale(box, 3, 2))
        .AppendCallback(count)
        .Append(SlideTo(8))
        .SetLoops(kForever);
    for (int loop = 0; loop < 3; ++loop) {
        EXPECT_NEAR(XAfter(0.5), 2, 1e-3f);
        EXPECT_NEAR(XAfter(1), 4, 1e-3f);
        EXPECT_EQ(calls, loop);
        EXPECT_NEAR(XAfter(1), 6, 1e-3f);
        EXPECT_EQ(box.LocalScale(), Vector3(3));
        game.RunFor(0.5);
    }
}

TEST_F(Animation, KillingOrLosingItsTargetEndsATweenWithoutCompletion) {
    SlideTo(4).OnComplete(count);
    Sequence(&game).AppendInterval(1).AppendCallback(count).SetId("flash");
    SceneObject& doomed = Scene::Create("Doomed");
    tween::Scale(doomed, 2, 1).OnComplete(count);
    game.RunFor(0.5);
    Tween::KillAll(&box);
    Tween::KillId("flash");
    doomed.Destroy();
    // The slide was killed at 0.5 s, halfway to 4, and the box stays where it was.
    EXPECT_NEAR(XAfter(2), 2, 1e-3f);
    EXPECT_EQ(calls, 0);

    // Completing by hand, unlike killing, jumps to the end value and calls the callback.
    SlideTo(9).OnComplete(count).Complete();
    EXPECT_EQ(XAfter(0), 9);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animation, AShakeStraysWithinItsStrengthAndReturns) {
    tween::ShakeScale(box, {.strength = Vector3(0.3f)}, 1);
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames();
        farthest = std::max(farthest, distance(box.LocalScale(), kOne));
    }
    EXPECT_NEAR(farthest, 0.29f, 0.011f);
    EXPECT_EQ(box.LocalScale(), kOne);
}

TEST(Path, IsTravelledEvenlyThroughItsPoints) {
    // Progress goes by length: half of 1 + 3 is 2 units, which is one unit into the second leg.
    EXPECT_TRUE(IsNear(Path(kZero, {{1, 0, 0}, {1, 3, 0}}, PathKind::Linear).At(0.5f), {1, 1, 0}));
    // The first point is the end and the next two are the controls: at the middle, y = (3 x 4 + 3
    // x 4) / 8 = 3.
    const Path arch(kZero, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, PathKind::CubicBezier);
    EXPECT_TRUE(IsNear(arch.At(0.5f), {2, 3, 0}));
    const Path smooth(kZero, {{2, 2, 0}, {4, 0, 0}}, PathKind::CatmullRom);
    EXPECT_TRUE(IsNear(smooth.At(0.5f), {2, 2, 0}));
    EXPECT_GT(smooth.At(0.4f).y, smooth.At(0.4f).x);
    EXPECT_EQ(smooth.At(1), Vector3(4, 0, 0));
}

TEST_F(Animation, AnAnimatorPlaysTracksAndEventsThenItsNextState) {
    SceneObject& lid = box.AddChild("Lid");
    auto& animator = box.Add<Animator>();
    animator.State("Idle").Position(box, {{0, kZero}, {1, kRight, Ease::Linear}}).Looping();
    animator.State("Open").Active(lid, {{0, true}, {0.5f, false}}).EventAt(1, &game, count).Then("Idle");

    animator.Play("Open");
    game.RunFor(0.75);
    EXPECT_TRUE(!lid.IsActive() && calls == 0);
    // Open gives way to Idle at 1 s, and 2.5 s have now passed. Idle is 1.5 s in, halfway through
    // its second loop.
    EXPECT_NEAR(XAfter(1.75), 0.5f, 0.02f);
    EXPECT_EQ(calls, 1);

    animator.Play("Open");
    // The key at time 0 applies as soon as Play is called, with no frame in between.
    EXPECT_TRUE(lid.IsActive());
    // Switching the object off and on drops Open for Idle, so the event due at 1 s doesn't fire
    // and the count stays at 1.
    box.SetActive(false).SetActive(true);
    game.RunFor(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orb
