/*
 * Times a frame of a scene that holds ten thousand objects with nothing to do, after one untimed
 * frame has taken in the newly made objects.
 */
#include <benchmark/benchmark.h>

#include "support/test_engine.h"

namespace orb {
namespace {

struct Idle final : Component {
    void OnCreate() override {}
};

void FrameWithTenThousandIdleObjects(benchmark::State& state) {
    TestEngine game;
    for (int i = 0; i < 10'000; ++i) Scene::Create("Idle").Add<Idle>();
    game.RunFrames();
    for (auto _ : state) game.RunFrames();
}
BENCHMARK(FrameWithTenThousandIdleObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orb
