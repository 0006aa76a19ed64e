#include <gmock/gmock.h>

#include "courses/course_run.h"
#include "engine/core/clock.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"

namespace orb {
namespace {

struct Outcome {
    bool finished = false;
    int falls = 0;
    double seconds = 0;
    std::vector<double> splits;
    Vector3 end;
    int frames = 0;

    bool operator==(const Outcome&) const = default;
};

/// Plays a course as the prover does, calling `betweenFrames` after each frame with the number of frames so far.
Outcome Play(const std::function<void(int)>& betweenFrames) {
    courses::CourseRun run("courses/meta/005.json", {.skill = drive::Skill::Casual(), .seed = 3});
    Outcome outcome;
    const double start = run.driver.Elapsed();
    Game::CheckpointActivatedEvent.Subscribe(&run.autopilot,
                                             [&](int) { outcome.splits.push_back(run.driver.Elapsed() - start); });
    outcome.finished =
        run.autopilot.RunToFinish(drive::Autopilot::kTimeLimit, [&] { betweenFrames(++outcome.frames); });
    outcome.falls = run.autopilot.Falls();
    outcome.seconds = run.driver.Elapsed() - start;
    outcome.end = BallBehaviour::GetInstance()->Object().Position();
    return outcome;
}

// A course's result is a matter of the simulation alone. The prover plays many courses at once, so each runs slower
// in real time, and a busy machine stalls it now and then: none of that may change a fall, a time or where the ball
// ends up.
TEST(RealTimeTest, APlayOnSimulatedTimeIsTheSameHoweverRealTimePasses) {
    const Outcome unhurried = Play([](int) {});
    ASSERT_TRUE(unhurried.finished);
    ASSERT_FALSE(unhurried.splits.empty());

    const Outcome stalled = Play([](int frame) {
        // Long stalls, past any cap on a frame's length, between short pauses of uneven length.
        SystemClock().Sleep(frame % 97 == 0 ? 0.15 : (frame % 5) * 0.0005);
    });
    EXPECT_EQ(stalled.finished, unhurried.finished);
    EXPECT_EQ(stalled.falls, unhurried.falls);
    EXPECT_EQ(stalled.frames, unhurried.frames);
    EXPECT_EQ(stalled.seconds, unhurried.seconds);
    EXPECT_EQ(stalled.splits, unhurried.splits);
    EXPECT_EQ(stalled.end, unhurried.end);
}

}  // namespace
}  // namespace orb
