/*
 * Puts maps into the play scene and starts the ball on them. The numbered level and one other map
 * can exist together: placing the other hides the first and destroys its own predecessor. For maps
 * that come through GetLV, the swap happens in the callback, once the instance exists. Both kinds
 * pass through Adopt before the ball is spawned.
 */
#include "meta/game_play.h"

#include "level/map/level_map.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/service_calls.h"
#include "play/run/game.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

void LogSessionMilestone(int session) {
    using enum ML_EVENT_TYPE;
    constexpr ML_EVENT_TYPE kOddSessions[] = {session_1, session_3, session_5, session_7, session_9, session_11};
    // Session 5 is odd and 5 / 2 = 2 picks session_5; session 13 gives 6, past the end of the
    // table, and is not logged.
    if (session % 2 == 1 && session / 2 < std::ssize(kOddSessions))
        TrackerManager::LogEventML(kOddSessions[session / 2]);
}

}  // namespace

void GamePlay::OnFirstFrame() {
    count_die = Remote().count_adsdie;
    LogSessionMilestone(PlayerData().session);
    LoadBall();
    LoadTrail();
}

void GamePlay::GetdataLV() {
    GameManager::Instance->GetLV(PlayerData().level, [self = Ref<GamePlay>(this)](LevelMap& map) {
        // The old level is destroyed only when its successor is ready, so a failed load leaves it
        // standing.
        if (self->currentMap) self->currentMap->Object().DestroyNow();
        self->currentMap = map;
        self->Adopt(map);
        Game::Instance().InitBall();
    });
}

void GamePlay::Init_LevelBonus() {
    PlayLevelEvent(GameManager::Instance->levelBonus.Instantiate(ParentInit.Get()).Require<LevelMap>());
}

void GamePlay::Init_Spin() {
    LoadLevelEvent(GameManager::Instance->level_bonus);
}

void GamePlay::Init_LevelEvent() {
    LoadLevelEvent(GameManager::Instance->level_event);
}

void GamePlay::LoadLevelEvent(int level) {
    GameManager::Instance->ClearCurrentMapRace();
    SetCurrentMapShown(false);
    GameManager::Instance->GetLV(level, [self = Ref<GamePlay>(this)](LevelMap& map) { self->PlayLevelEvent(map); });
}

void GamePlay::PlayLevelEvent(LevelMap& map) {
    PlaceLevelEvent(map);
    GameUI::Instance().Taptostart();
}

void GamePlay::PlaceLevelEvent(LevelMap& map) {
    // LoadLevelEvent has hidden the level already, but the bonus level and outside callers come
    // straight here.
    SetCurrentMapShown(false);
    RemoveLevelEvent();
    LevelEvent = map;
    Adopt(map);
    Game::Instance().InitBallEvent();
}

void GamePlay::Adopt(LevelMap& map) {
    map.Object().SetParent(ParentInit.Get());
    GameManager::Instance->xbonus = 1;
    GameUI& ui = GameUI::Instance();
    // Has to be set before the caller spawns the ball, as it marks that spawn as the first on the
    // map.
    ui.initlevel = true;
    ui.HideLoading();
}

void GamePlay::SetCurrentMapShown(bool shown) {
    if (currentMap) currentMap->Object().SetActive(shown);
}

void GamePlay::Reset_Data() {
    // The loaded asset is let go along with the instance, so that the next LoadUI_menu has to load
    // the level anew.
    GameManager::Instance->ClearCurrentMap();
    if (currentMap) currentMap->Object().DestroyNow();
}

void GamePlay::RemoveLevelEvent() {
    if (LevelEvent) LevelEvent->Object().DestroyNow();
}

}  // namespace orb
