/*
 * Turns a level number into a map template, loads it and hands the instance to a callback.
 * Numbered levels and races hold separate asset references, but both go through LoadMap, which
 * releases the previous template before taking the next.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level/map/level_map.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"

namespace orb {
namespace {

constexpr int kFirstLoopLevel = 20;
/// The maps that teach the game, which are played only once.
constexpr int kOpeningMaps = 50;

}  // namespace

// Levels past level_loop repeat from 20. With a level_loop of 50 the cycle has 31 levels, so level
// 51 gives 31 % 31 + 20 = 20.
int GameManager::Get_levelGame(int lv) const {
    return (lv - kFirstLoopLevel) % (level_loop - kFirstLoopLevel + 1) + kFirstLoopLevel;
}

int GameManager::MapIndex(int level, int count) {
    if (level < count || count < kOpeningMaps) return (level - 1) % count;
    // This case also keeps the divisor below, count - kOpeningMaps, from being zero.
    if (count == kOpeningMaps) return Random::Shared().Range(0, count - 1);
    // With 60 maps, level 60 gives index 50 and level 69 gives 59, so the opening maps are not
    // repeated.
    return level % (count - kOpeningMaps) + kOpeningMaps;
}

void GameManager::GetLV(int level, LevelCallback levelInit) {
    if (assetMap.empty()) return Log::Error("Load Fail: there are no maps");
    LoadMap(asset, assetMap.at(MapIndex(level, std::ssize(assetMap))),
            [levelInit = std::move(levelInit)](LevelMap& map) {
                // The map is handed over, and so gets its parent and its ball, before LoadRoadPipe
                // runs.
                if (levelInit) levelInit(map);
                map.LoadRoadPipe();
            });
}

void GameManager::GetLVAllRace(int level, LevelCallback levelInit) {
    if (levelAllRace.empty()) return Log::Error("Load Fail: there are no races");
    LoadMap(levelallRace, levelAllRace.at((level - 1) % std::ssize(levelAllRace)), std::move(levelInit));
}

void GameManager::LoadMap(AssetReference<Template>& load, const AssetReference<Template>& map, LevelCallback placed) {
    load.Release();
    load = map;
    load.Load(this, [placed = std::move(placed)](const std::shared_ptr<Template>& loaded) {
        // After a failed load the callback does not run, so whatever it would have replaced stays
        // in place.
        if (!loaded) return Log::Error("Load Fail");
        LevelMap& instance = loaded->Instantiate().Require<LevelMap>();
        if (placed) placed(instance);
    });
}

void GameManager::ClearCurrentMapRace() {
    levelallRace.Release();
    GamePlay::Instance().ClearBallRace();
}

}  // namespace orb
