#include "engine/scene/time.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/popup_rating.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"
#include "play/run/game.h"
#include "play/touch/touch_handler.h"

namespace orb {
namespace {

constexpr const char* kNormalFinish = "finsh_normal";

/// The ad placement for finishing the map in play; `last` for a card of no known kind.
std::string FinishPlacement(const GameManager& map, const std::string& last) {
    if (!map.level_spin) return kNormalFinish;
    if (!map.Cardlevel) return map.Racemap ? "finsh_spin" : map.mapbonus ? "finsh_spinbonus" : "finsh_spinlevel";
    if (map.NameCardlevel == "RACING") return "finsh_cardracing";
    if (map.NameCardlevel == "BONUS") return "finsh_cardbonus";
    return map.NameCardlevel == "challegen" ? "finsh_cardchallegen" : last;
}

bool IsEventLevel(const GameManager& map) {
    // The bonus level, which the wheel or a card gives, has those first two flags as well.
    return map.mapbonus && !map.level_spin && !map.finish_spin && !map.Cardlevel;
}

Ref<SceneObject> RewardPanel(const PanelSet& panels, const GameManager& map) {
    if (map.level_spin) return map.Racemap ? panels.pn_RaceComplete : panels.pn_LevelComplete;
    if (map.mapbonus) return panels.pn_LevelCompleteBonus;
    return map.data.key_cur >= Data_User::kMaxKeys ? panels.pn_OpenCheft : panels.pn_LevelComplete;
}

}  // namespace

void GameUI::FinishUI() {
    if (!PopupRating::CanShowPopupRating()) return Finish();
    popupRating->OnClose = WhileAlive(*this, &GameUI::Finish);
    popupRating->Show(Feature_RATING::POSITION::NONE);
}

void GameUI::Finish() {
    finish = FinishPlacement(*GameManager::Instance, finish);
    const bool isEarlyLevel = finish == kNormalFinish && Remote().lv_adscompletenomal >= PlayerData().level;
    if (isEarlyLevel || Remote().showAdsEndGame != 1 || PopupRating::CanShowPopupRating()) return ShowFinish();
    ShowInterstitial(finish, *this, &GameUI::ShowFinish);
}

void GameUI::ShowFinish() {
    GameManager& manager = *GameManager::Instance;
    int& eventLevelsWon = manager.data.halloweenEvent.LevelCur;
    if (IsEventLevel(manager)) eventLevelsWon = std::min(eventLevelsWon + 1, EventGame::kLevelCount);
    RewardPanel(*this, manager)->SetActive(true);
    manager.finish_spin = manager.Racemap = manager.Cardlevel = false;
}

void GameUI::ShowLevelComplete() const {
    obj_txtlevel->SetActive(true);
    pn_LevelComplete->SetActive(true);
}

void GameUI::Btn_Exit() {
    if (IsEventLevel(*GameManager::Instance)) return Btn_ExitHalloween();
    Exit("exit_levelspin", &GameUI::Complete_Exit);
}

void GameUI::Btn_ExitHalloween() {
    Exit("exit_halloween", &GameUI::Complete_Halloween);
}

void GameUI::Exit(const std::string& placement, void (GameUI::*complete)()) {
    if (!check_tap || std::exchange(isExiting, true)) return;
    // Out of play, the ball can neither finish nor collect while the ad is on.
    Game::gameState = GameState::Finished;
    touch->SetEnabled(false);
    Game::Instance().CancelWin();
    ShowInterstitial(placement, *this, complete);
}

void GameUI::Complete_Exit() {
    GameManager& manager = *GameManager::Instance;
    manager.ClearCurrentMapRace();
    if (!manager.Racemap) manager.ClearCurrentMap();
    manager.level_spin = manager.finish_spin = manager.Racemap = manager.Cardlevel = false;
    LeaveLevelEvent();
}

void GameUI::Complete_Halloween() {
    GameManager::Instance->ClearCurrentMap();
    LeaveLevelEvent();
    objbarlevel->SetActive(false);
    // The event's own screen, which went away when its level began, is what the player comes back to, over the
    // closed menu. The idle countdown that the menu started runs on.
    CloseMenu();
    SetShown(pn_Event, true);
}

void GameUI::LeaveLevelEvent() {
    Game::Instance().CancelWin();
    Time::SetScale(1);
    SetShown(pn_Pause, false);
    SetShown(pn_Revival, false);
    LoadUI_menu();
    Audio::PlaySoundButton();
}

}  // namespace orb
