/*
 * Times how long a generated arena course takes to go from a JSON file to a running level, and
 * counts what one picture of it costs to draw. The course is written to a temporary folder once
 * and loaded afresh in each iteration, while the level before it is torn down with the clock
 * paused. The last level outlives the loop, and the draw counts are taken from it.
 */
#include <benchmark/benchmark.h>

#include "content/courses/arena/arena_level.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_camera.h"
#include "level/authoring/controller_generic.h"
#include "play/course/level_controller.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// Ten rounds of a stretch with a bit of everything, which makes a little over 300 pieces.
std::string LongCourse() {
    // The array stays open until the return: each piece added ends in a comma, and the finish,
    // which has none after it, closes the array and the object.
    std::string text = R"({"arena": 1, "segments": [{"kind": "start"},)";
    for (int round = 0; round < 10; ++round) {
        text += R"(
            {"kind": "floor", "length": 10, "walls": "both"}, {"kind": "slope", "length": 8, "rise": -2},
            {"kind": "right"}, {"kind": "rails", "length": 8}, {"kind": "rails", "length": 8, "rise": 1},
            {"kind": "floor", "length": 6, "ice": true, "on": [{"kind": "crate"}]}, {"kind": "left"},
            {"kind": "ramp", "gap": 4}, {"kind": "fragile", "count": 2}, {"kind": "slider"},
            {"kind": "floor", "length": 6, "bumps": 0.05},)";
        // Even rounds end in a checkpoint and odd ones in a spinner, so ten rounds hold five of
        // each.
        text += round % 2 == 0 ? R"({"kind": "checkpoint"},)" : R"({"kind": "spinner"},)";
    }
    return text + R"({"kind": "finish"}]})";
}

/// From the file to a level that is ready, with its colliders in the simulation. The picture takes in all of it.
void ArenaLevelOf300Pieces(benchmark::State& state) {
    TestEngine test;
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/arena.json";
    WriteFileAtomically(file, LongCourse());

    Ref<SceneObject> level;
    for (auto _ : state) {
        state.PauseTiming();
        // The reference is empty in the first iteration. Later the old level goes before the new
        // one is made, so two never stand in the simulation together.
        if (level) level->DestroyNow();
        test.RunFrames(2);
        state.ResumeTiming();
        level = ArenaLevelTemplate(file).Instantiate();
        state.counters["pieces"] = level->GetAllInTree<ControllerGeneric>().size();
        level->Require<LevelController>().StartLevel();
        test.RunFrames(3);
    }

    Screen::SetSurfaceSize({960, 540});
    // Half of the finish's position is the middle of a course that starts at the origin. A finish
    // at (0, -10, 200) gives (0, -5, 100), whose length of about 100 makes an orthographic size of
    // about 120.
    const Vector3 middle = level->FindChild("Level Finish")->Position() / 2.0f;
    Scene::Create("Camera", middle + kUp * 100.0f)
        .SetRotation(Euler(90, 0, 0))
        .Add<SceneCamera>(CameraSettings{.orthographic = true, .orthographicSize = length(middle) + 20});
    state.counters["draw_calls"] = Graphics::DrawFrame().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}
BENCHMARK(ArenaLevelOf300Pieces)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orb
