/*
 * Times frames of the gallery, each run and then drawn, at three surface sizes, and reports the
 * most draw calls that a single frame needed. The variants share one body and differ only in the
 * sample screen that they open.
 */
#include <benchmark/benchmark.h>

#include "content/kit/gallery/gallery.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// Whole frames of the gallery, with one of its sample screens opening over it if that is named.
void DrawGallery(benchmark::State& state, const std::string& sample) {
    TestEngine game;
    Screen::SetSurfaceSize({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    Scene::Build(kit::BuildGalleryScene);
    game.RunFrames();
    // The gallery has run and drawn once before the sample is switched on, so its first-time costs
    // go untimed while the sample's opening is timed.
    Graphics::DrawFrame();
    if (!sample.empty()) Scene::Find("Samples")->FindChild("SafeArea/" + sample)->SetActive(true);

    int mostCalls = 0;
    for (auto _ : state) {
        game.RunFrames();
        // The count can change while a sample opens, so the highest is kept, not the last.
        mostCalls = std::max(mostCalls, Graphics::DrawFrame().drawCalls);
    }
    state.counters["most_draw_calls"] = mostCalls;
}

void AtEachSize(benchmark::internal::Benchmark* run) {
    run->Args({540, 960})->Args({1080, 2340})->Args({1280, 720});
    // A fixed 90 frames makes each run cover the same stretch of the opening.
    run->Iterations(90)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(DrawGallery, Sheets, "")->Apply(AtEachSize);
BENCHMARK_CAPTURE(DrawGallery, Reward, "RewardPopup")->Apply(AtEachSize);
BENCHMARK_CAPTURE(DrawGallery, Shop, "ShopPage")->Apply(AtEachSize);

}  // namespace
}  // namespace orb
