/*
 * Checks game time: fixed steps, nested routines, delayed calls and the frame limiter. A worker
 * counts its steps and ticks while the test engine moves the clock, so the expected numbers follow
 * from seconds, step length and time scale.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace orb {
namespace {

struct Worker final : Component {
    void OnStep() override { ++steps; }
    void Tick() { ++ticks; }

    Routine TickAfter(float seconds) {
        co_await Seconds{seconds};
        Tick();
    }
    Routine TickTwiceThenWaitForMore() {
        co_await TickAfter(0.5f);
        co_await TickAfter(0.5f);
        // Held until the test calls Tick itself. The wait after it counts real seconds and so ends
        // even at a time scale of 0.
        co_await Until{[this] { return ticks > 2; }};
        co_await RealSeconds{1};
        ticks = 100;
    }
    Routine Fail() {
        co_await NextStep{};
        throw std::runtime_error("gave up");
    }
    Routine TickAfterFailing() {
        co_await Fail();
        Tick();
    }

    int steps = 0;
    int ticks = 0;
};

struct Timing : testing::Test {
    TestEngine game;
    Worker& worker = Scene::Create("Worker").Add<Worker>();
};

TEST_F(Timing, StepsFollowGameTimeAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        game.fps = fps;
        game.RunFor(2);
        // 2 s in steps of 0.02 s make 100. The exchange starts the count afresh for the next rate.
        EXPECT_EQ(std::exchange(worker.steps, 0), 100) << fps;
    }
    Time::SetScale(0.5f);
    game.RunFor(2);
    EXPECT_EQ(worker.steps, 50);
}

TEST_F(Timing, TimeWithoutStepsAndLongStallsAreNotMadeUpFor) {
    Time::SetStep(0);
    game.RunFor(3);
    EXPECT_EQ(worker.steps, 0);
    Time::SetStep(0.02f);
    game.clock.Sleep(60);
    game.RunFrames();
    // Of the 60 s stall just 0.1 s counts, which is 5 steps of 0.02 s.
    EXPECT_EQ(worker.steps, 5);
}

TEST_F(Timing, RoutinesNestAndWaitOnTheirOwnClocks) {
    const RoutineHandle routine = worker.StartRoutine(worker.TickTwiceThenWaitForMore());
    // One frame short of the second half second; the frame after the pause completes it.
    game.RunFrames(59);
    EXPECT_EQ(worker.ticks, 1);
    Time::SetScale(0);
    game.RunFor(5);
    EXPECT_EQ(worker.ticks, 1);
    Time::SetScale(1);
    game.RunFrames();
    EXPECT_EQ(worker.ticks, 2);

    Time::SetScale(0);
    worker.Tick();
    game.RunFor(1.1);
    EXPECT_EQ(worker.ticks, 100);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, DeactivationStopsRoutinesButNotDelayedCalls) {
    worker.StartRoutine(worker.TickAfter(1));
    worker.CallAfter(1, [&] { worker.ticks += 10; });
    worker.CallAfter(1, &Worker::Tick).Stop();
    worker.Object().SetActive(false).SetActive(true).SetActive(false);
    game.RunFor(2);
    // The 10 comes from the lambda alone: the routine ended with the deactivation, and the other
    // call was stopped.
    EXPECT_EQ(worker.ticks, 10);

    worker.CallEvery(1, 0.5, &Worker::Tick);
    game.RunFor(2);
    worker.StopDelayedCalls();
    game.RunFor(2);
    // Calls at 1, 1.5 and 2 s add three to the 10, although the object is still inactive.
    EXPECT_EQ(worker.ticks, 13);
}

TEST_F(Timing, AFailureEndsTheWholeRoutine) {
    worker.StartRoutine(worker.TickAfterFailing());
    game.RunFor(1);
    // One entry, not two: the exception passes from the inner routine through the outer one, whose
    // Tick is skipped.
    EXPECT_EQ(game.log.Take("gave up"), 1);
    EXPECT_EQ(worker.ticks, 0);
}

TEST_F(Timing, TheLimiterSleepsToTheTargetRate) {
    game.engine.targetFrameRate = 30;
    worker.CallAfter(2, [&] { game.engine.RequestQuit(); });
    game.engine.Run();
    EXPECT_NEAR(Time::FrameCount(), 60, 1);
}

}  // namespace
}  // namespace orb
