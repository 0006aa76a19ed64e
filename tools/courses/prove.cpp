#include <nlohmann/json.hpp>

#include "courses/commands.h"
#include "courses/view_sampler.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"

namespace orb::courses {
namespace {

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// To three places, so that a share just short of a bar is not rounded up to it; null when nothing was seen.
nlohmann::ordered_json InView(const ViewSampler& view) {
    const std::optional<double> share = view.Share();
    if (!share) return nullptr;
    return std::round(*share * 1000) / 1000;
}

/// For whoever has to mend the course.
std::string Place(const Vector3& position) {
    const RacingLine& line = *Ref(Scene::Find<RacingLine>());
    const Vector3 local = line.Object().InverseTransformPoint(position);
    return fmt::format("{:.0f} of {:.0f} along the line, at ({:.1f}, {:.1f}, {:.1f})",
                       line.Nearest(position, 0, line.Length()), line.Length(), local.x, local.y, local.z);
}

}  // namespace

bool Prove(const std::string& course, const RunOptions& options) {
    CourseRun run(course, options);
    const SceneObject& ball = BallBehaviour::GetInstance()->Object();
    const double start = run.driver.Elapsed();
    Vector3 lastLiftOff;
    double liftOffAt = 0;
    BallBehaviour::BallLiftOffEvent.Subscribe(&run.autopilot, [&] {
        lastLiftOff = ball.Position();
        liftOffAt = run.driver.Elapsed() - start;
    });
    // The time lets `shot --at` draw what the player saw just before.
    BallBehaviour::BallWillDieEvent.Subscribe(&run.autopilot, [&] {
        Log::Warning("{}: fell {}, left the ground at {:.2f} s", course, Place(lastLiftOff), liftOffAt);
    });

    // The time at each checkpoint shows which stretch of a course is slow.
    std::vector<double> splits;
    Game::CheckpointActivatedEvent.Subscribe(&run.autopilot,
                                             [&](int) { splits.push_back(Rounded(run.driver.Elapsed() - start)); });
    const SystemClock stopwatch;
    ViewSampler view;
    const bool finished =
        run.autopilot.RunToFinish(drive::Autopilot::kTimeLimit, [&] { view.AfterFrame(run.driver.Elapsed() - start); });
    const double played = run.driver.Elapsed() - start;
    if (!finished) Log::Warning("{}: gave up {}", course, Place(ball.Position()));

    const nlohmann::ordered_json report{{"course", course},
                                        {"finished", finished},
                                        {"seconds", Rounded(played)},
                                        {"falls", run.autopilot.Falls()},
                                        {"load_ms", Rounded(run.loadMilliseconds)},
                                        {"splits", splits},
                                        {"in_view", InView(view)},
                                        {"times_real_time", std::round(played / stopwatch.Elapsed())}};
    fmt::print("{}\n", report.dump());
    return finished;
}

}  // namespace orb::courses
