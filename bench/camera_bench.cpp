#include <benchmark/benchmark.h>

#include "content/courses/course_scene.h"
#include "content/courses/meta/meta_map.h"
#include "drive/autopilot/autopilot.h"
#include "drive/driver.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"

namespace orb {
namespace {

/// Map 82's first trampoline, with a road before and after it.
constexpr std::string_view kTrampoline = R"({"width": 3.4, "kerbs": true, "segments": [{"kind": "start"},
    {"kind": "road", "length": 10},
    {"kind": "trampoline", "gap": 5, "rise": 2, "force": 12, "landing": 14, "width": 4.4},
    {"kind": "road", "length": 10}, {"kind": "finish"}]})";

/// The frames of flights off map 82's first trampoline, met `slant` degrees off the road at 9 units a second. Met
/// straight, the ball's own way comes down on the landing; at a slant of 40 it does not, and the air view looks for
/// a heading along which it would, for as long as the flight lasts.
void FlightFrame(benchmark::State& state) {
    const auto slant = static_cast<float>(state.range(0));
    TemporaryFolder data;
    const std::string file = data.Path() + "/trampoline.json";
    WriteFileAtomically(file, std::string(kTrampoline));
    LaunchOptions options{.dataDir = data.Path()};
    options.scene = "Trampoline";
    const Action build = [&] { BuildCourseScene(MetaMapTemplate(file)); };
    drive::Driver game(options, 50, [&] { Scene::Register(options.scene, build); });
    if (!game.WaitUntil(drive::Autopilot::CanSteer)) return state.SkipWithError("The ball never came");
    game.Drag({0.5f, 0.3f}, {0.5f, 0.7f}, 0.25);
    BallBehaviour& ball = *BallBehaviour::GetInstance();
    const SceneObject& pad = *Scene::Find("Trampoline");
    const Vector3 way = Euler(0, slant, 0) * pad.Forward() * 9.0f;
    int flights = 0, frames = 0;
    for (auto _ : state) {
        if (!ball.isAirborne) {
            state.PauseTiming();
            ball.Freeze();
            ball.Object().SetPosition(pad.Position() + kUp * 0.5f - way * 0.12f);
            ball.rigidbody->SetVelocity(way);
            const auto thrown = [&] { return ball.isAirborne && ball.rigidbody->Velocity().y > 1; };
            if (!game.WaitUntil(thrown, 3)) return state.SkipWithError("It was not thrown");
            ++flights;
            state.ResumeTiming();
        }
        game.RunFrame();
        ++frames;
    }
    state.counters["flights"] = flights;
    state.counters["frames_a_flight"] = static_cast<double>(frames) / flights;
    if (!OrbitCamera::GetInstance()->inAirView && frames == 1) state.SkipWithError("No air view");
}
BENCHMARK(FlightFrame)->ArgName("slant")->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
