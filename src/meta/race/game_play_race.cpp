/*
 * Sets up a race against recorded opponents, starts it and takes it down. Once the map has loaded,
 * the player is ranked last, runs are drawn, racers are reused or made, and playback starts after
 * a short delay. The player and the opponents share `gameRecorderPlayer`, the list from which
 * their progress is followed.
 */
#include <numeric>

#include "engine/core/random.h"
#include "level/map/level_map.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/race/map_point.h"
#include "meta/race/race_ball.h"
#include "play/recording/tutorial_record_control.h"

namespace orb {
namespace {

constexpr int kOpponents = 8;
constexpr int kRaceMaps = 8;
// Slots 1 to 8 index the draw directly, so it needs at least nine entries; entry 0 goes unread.
constexpr int kRunsDrawn = 10;
constexpr float kStartDelay = 0.5f;

}  // namespace

void GamePlay::Race_Map() {
    // The player joins only an empty list, so racing again does not enter it twice.
    if (racingControl->gameRecorderPlayer.empty()) racingControl->gameRecorderPlayer.push_back(Player);
    GameManager::Instance->Racemap = true;
    InitMapRace();
}

void GamePlay::InitMapRace() {
    SetCurrentMapShown(false);
    GameManager::Instance->GetLVAllRace(PlayerData().levelrace, [self = Ref(this)](LevelMap& map) {
        self->Player->index_pos = 0;
        self->Player->Process = 0;
        self->Player->SetRank(kOpponents + 1);
        BallFollow::Instance().img_race->SetActive(true);
        self->PlaceLevelEvent(map);
        self->RandomDataAI();
        self->InitAI();
        self->PLayAI();
    });
}

void GamePlay::RandomDataAI() {
    if (PlayerData().levelrace > kRaceMaps) PlayerData().levelrace = 1;
    listRandomAI.resize(LevelEvent->Object().Require<Map_Point>().assetData.size());
    std::iota(listRandomAI.begin(), listRandomAI.end(), 1);
    Random::Shared().Shuffle(listRandomAI);
    // Needs a map with at least ten runs: a shorter list would be padded with 0, and runs count
    // from 1.
    listRandomAI.resize(kRunsDrawn);
}

void GamePlay::InitAI() {
    const Vector3 start = LevelEvent->start_Pos->Position();
    for (const auto& racer : listballrace) {
        racer->Object().SetPosition(start);
        racer->Reset_Ball();
    }
    // Makes only the missing slots: with no racers it adds 1 to 8, with all eight present it adds
    // nothing.
    for (int slot = static_cast<int>(listballrace.size()) + 1; slot <= kOpponents; ++slot) {
        auto& racer = ballrace_Templates.Instantiate(start, {}, &Object()).Require<RaceBall>();
        racer.idplayer = racer.playerAI->number_racing = slot;
        racingControl->gameRecorderPlayer.push_back(racer.playerAI);
        listballrace.emplace_back(racer);
    }
}

void GamePlay::PLayAI() {
    raceStart = CallAfter(kStartDelay, &GamePlay::StartAI);
}

void GamePlay::StartAI() {
    GameUI::Instance().Taptostart();
    racingControl->PlayFromResources();
}

void GamePlay::RemoveRacers() {
    // A start still waiting would otherwise play into the emptied list.
    raceStart.Stop();
    for (const auto& racer : std::exchange(listballrace, {})) racer->Object().DestroyNow();
    racingControl->gameRecorderPlayer.clear();
    BallFollow::Instance().img_race->SetActive(false);
}

}  // namespace orb
