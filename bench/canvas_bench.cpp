/*
 * Measures a scrolling grid of sixty priced cells in two ways: as part of a frame that is run,
 * with the shop shown or hidden, and as a picture that is drawn over and over. Each benchmark
 * builds the same shop in an engine of its own.
 */
#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"

namespace orb {
namespace {

constexpr int kCells = 60;

void AddCell(SceneObject& parent, int price) {
    SceneObject& cell = AddUiChild(parent, "Cell");
    cell.Add<Button>();
    cell.Add<Image>().sprite = Sprite::FromSvg(
        R"(<svg viewBox="0 0 96 96" data-slice="40"><rect width="96" height="96" rx="36" fill="#48e"/></svg>)");
    AddUiChild(cell, "Icon").Add<Image>().sprite =
        Sprite::FromSvg(R"(<svg viewBox="0 0 96 96"><circle cx="48" cy="48" r="46" fill="#fc3"/></svg>)");
    auto& label = AddUiChild(cell, "Price").Add<Text>();
    label.Transform().StretchAcross(Alignment::Bottom, 70);
    label.text = std::to_string(price);
    label.outline.width = 0.08f;
    label.shadow.offset = {0, -0.07f};
}

/// A shop that fills the screen and scrolls.
SceneObject& BuildShop() {
    SceneObject& shop = AddUiChild(Canvas::AddTo(Scene::Create("Canvas")).Object(), "Shop");
    RectTransform::Of(shop).Stretch();
    SceneObject& content = ScrollView::AddTo(shop, kVertical).content->Object();
    // The content takes its height from the grid, so that the scroll view has the full run of rows
    // to scroll through.
    content.Add<ContentFitter>().fitHeight = true;
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = {240, 240};
    grid.spacing = {20, 20};
    // Counting from one gives prices from 250 to 15000, so no two labels hold the same text.
    for (int i = 1; i <= kCells; ++i) AddCell(content, i * 250);
    return shop;
}

void FrameWithShop(benchmark::State& state) {
    TestEngine game;
    // At 0 the shop is built but inactive, so the gap between the two results is what an active
    // shop adds to a frame.
    BuildShop().SetActive(state.range(0));
    for (auto _ : state) game.RunFrames();
}
BENCHMARK(FrameWithShop)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DrawShop(benchmark::State& state) {
    TestEngine game;
    BuildShop();
    // No frame runs after this one, so each draw below repeats the same state.
    game.RunFrames();
    // This draw is outside the clock, which keeps the one-time work of a first draw out of the
    // result.
    state.counters["draw_calls"] = Graphics::DrawFrame().drawCalls;
    for (auto _ : state) Graphics::DrawFrame();
}
// Real time also counts waiting on the driver, which processor time would leave out.
BENCHMARK(DrawShop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orb
