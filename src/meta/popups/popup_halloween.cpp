/*
 * Shows the progress through the event's levels, starts the next one and hands out the final
 * prizes. Load takes the count of levels won and shows the play button until it reaches
 * kLevelCount, then the claim button in its place. PlayEvent derives the level and its scenery
 * from the same count, without changing it.
 */
#include "meta/popups/popup_halloween.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "sdk/tracker/features.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

constexpr int kFirstEventLevel = 88;

void Report(Feature_EVENT_GAME::ACTION_NAME step) {
    TrackerManager::LogEvent(Feature_EVENT_GAME{step, std::to_string(PlayerData().halloweenEvent.LevelCur),
                                                Feature_EVENT_GAME::NAME_EVENT::_halloween});
}

}  // namespace

void PopupHalloween::Load() {
    const int won = PlayerData().halloweenEvent.LevelCur;
    txtLevel->text = fmt::format("{}/{}", won, EventGame::kLevelCount);
    // The cast keeps this from being a whole-number division, which would leave the bar empty
    // until the last win.
    imgbar->fillAmount = static_cast<float>(won) / EventGame::kLevelCount;
    btnPlay->SetActive(won < EventGame::kLevelCount);
    btnClaim->SetActive(won >= EventGame::kLevelCount);
}

void PopupHalloween::PlayEvent() {
    Audio::PlaySoundButton();
    const int won = PlayerData().halloweenEvent.LevelCur;
    GameManager::Instance->mapbonus = true;
    // The event's levels follow on from 88: with none won this is 88, with three won 91.
    GameManager::Instance->level_event = kFirstEventLevel + won;

    GameUI& ui = GameUI::Instance();
    ui.Loading->SetActive(true);
    ui.Btn_exit->SetActive(true);
    ui.obj_txtlevel->SetActive(false);
    // Every other level has the neighbouring road and sky.
    ui.LoadAssetEvent(true, kPrizeRoad - won % 2, kPrizeSky + won % 2);
    ui.LevelEvent();
    Object().SetActive(false);
    Report(Feature_EVENT_GAME::ACTION_NAME::_start);
}

void PopupHalloween::ClaimEvent() {
    Audio::PlaySoundButton();
    popupRW->SetActive(true);
    // The same sky and road that PlayEvent loads when the count of wins is even.
    GameManager::Instance->UnlockTheme(kPrizeSky);
    PlayerData().listRoad.UnlockItem(kPrizeRoad);
    for (const int ball : kPrizeBalls) GameManager::Instance->UnlockBall(ball);
    PlayerData().halloweenEvent.ClaimRw = true;
    Report(Feature_EVENT_GAME::ACTION_NAME::_complete_screen);
}

}  // namespace orb
