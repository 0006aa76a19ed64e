#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "support/sample_scene.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// A whole frame of the sample at 540 x 960, until the driver has finished, at each quality level.
/// With ORBFALL_SHOT set to a path, the best level's picture is saved there.
void SampleFrame(benchmark::State& state) {
    TestEngine test;
    Screen::SetSurfaceSize({540, 960});
    Quality::SetLevel(static_cast<int>(state.range(0)));
    BuildSampleScene();
    test.RunFor(1.1);
    const Bitmap picture = Graphics::Screenshot();
    const char* shot = std::getenv("ORBFALL_SHOT");
    if (shot && Quality::Level() == Quality::kBestLevel) picture.SavePng(shot);

    test.engine.drawing = true;
    for (auto _ : state) test.RunFrames();
    state.counters["draw_calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}
BENCHMARK(SampleFrame)
    ->DenseRange(0, Quality::kBestLevel)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The same scene when nothing draws.
void SampleFrameUndrawn(benchmark::State& state) {
    TestEngine test;
    BuildSampleScene();
    for (auto _ : state) test.RunFrames();
}
BENCHMARK(SampleFrameUndrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
