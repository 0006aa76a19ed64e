#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/meta_player.h"
#include "economy/economy.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "meta/game_manager.h"

namespace orb {
namespace {

/// The game at its menu, where each frame either pays the player a coin, which the frame then writes to the disk,
/// or changes nothing, which costs the look for a change.
void MenuFrame(benchmark::State& state) {
    const bool pays = state.range(0) != 0;
    TemporaryFolder folder;
    drive::Driver game(LaunchOptions{.dataDir = folder.Path()});
    drive::ReachMetaMenu(game);
    game.Wait(1);

    double worstMs = 0;
    for (auto _ : state) {
        if (pays) ++PlayerData().coin;
        const auto start = std::chrono::steady_clock::now();
        game.RunFrame();
        worstMs = std::max(worstMs,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worstMs;
    game.Quit();
}
BENCHMARK(MenuFrame)->ArgName("pays")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The look for a change alone, at the end of a frame that changed nothing.
void UnchangedRecordCheck(benchmark::State& state) {
    TemporaryFolder folder;
    drive::Driver game(LaunchOptions{.dataDir = folder.Path()});
    drive::ReachMetaMenu(game);
    game.Wait(1);

    for (auto _ : state) GameManager::Instance->OnAfterFrame();
    game.Quit();
}
BENCHMARK(UnchangedRecordCheck)->Unit(benchmark::kMicrosecond);

/// The same in the arena, whose economy looks over all 54 levels' records.
void UnchangedArenaProgressCheck(benchmark::State& state) {
    TemporaryFolder folder;
    drive::Driver game(LaunchOptions{.arena = true, .dataDir = folder.Path()});
    game.Wait(3);
    Economy& economy = *Scene::Find<Economy>();

    for (auto _ : state) economy.OnAfterFrame();
    game.Quit();
}
BENCHMARK(UnchangedArenaProgressCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orb
