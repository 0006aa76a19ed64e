/*
 * Moves the play scene between its menu and a run. LoadUI_menu clears what the last run set, shows
 * the panels, and either respawns the ball on the numbered level that is still there or has one
 * loaded. Taptostart then switches to play, called by a drag seen in OnFrame or by GamePlay once
 * an event map is in place. The two share check_tap, which is true from Taptostart until ResetRun
 * and holds off both the drag and the quit prompt.
 */
#include "meta/menu/game_ui.h"

#include "engine/anim/animator.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text.h"
#include "foundation/events/event_controller.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/menu_screen.h"
#include "meta/popups/prizes/popup_gift_box.h"
#include "meta/service_calls.h"
#include "meta/splash/spl_control.h"
#include "meta/widgets/level_ui.h"
#include "meta/widgets/screen_helpers.h"
#include "play/ball/ball_rolv.h"
#include "play/run/game.h"
#include "play/touch/touch_handler.h"
#include "sdk/tracker/features.h"
#include "sdk/tracker/tracker_manager.h"
#include "services/ads/iaa_controller.h"

namespace orb {
namespace {

constexpr float kStartDragPixels = 5;
constexpr Color kLockedTint{0.4627451f, 0.4627451f, 0.4627451f, 1};

void ReportFirstLevel() {
    // The stored key makes this a one-time report; a player who is already past level 1 without
    // the key is not reported.
    if (Preferences::HasKey("first_lv") || PlayerData().level != 1) return;
    Preferences::SetInt("first_lv", 1);
    TrackerManager::SetUserProperties(USER_PROPERTIES{USER_PROPERTIES_TYPE::unlock_level, "1"});
}

}  // namespace

void GameUI::OnFirstFrame() {
    LoadOwnLook();
    LoadUI_menu();
    if (btn_bonus) RunTimeBonus();
    Audio::GetInstance()->musicModeCurrent = MusicMode::game;
    Audio::ToggleMusic();
}

void GameUI::OnFrame() {
    // The drag goes first: if it starts play in this frame, pn_GamePlay is shown and the back key
    // is ignored.
    WatchForStartDrag();
    if (Input::Keyboard(Key::Back).pressed) OnBackKey();
}

bool GameUI::isready() const {
    return !MenuScreen::Topmost();
}

bool GameUI::IsCovered() {
    // Only the object at the middle of the screen is tested. With no MenuScreen open, anything
    // found there counts as a cover.
    const SceneObject* front = UiInput::ObjectAt(Screen::Size() / 2.0f);
    const MenuScreen* screen = MenuScreen::Topmost();
    return front && !(screen && front->IsUnder(screen->Object()));
}

void GameUI::WatchForStartDrag() {
    const PointerState pointer = Input::Pointer();
    // A finger that lands on a control is pressing it, however much it wobbles.
    if (pointer.pressed && !UiInput::IsOverUi(pointer.position)) previousPosition = pointer.position;
    // Forgets the landing point when the finger lifts, play starts, a screen opens or the menu is
    // hidden, so a later drag cannot be measured from a stale position.
    if (!pointer.held || check_tap || !isready() || !IsShown(pn_Menu)) previousPosition.reset();
    // The landing point is kept while the ball is not ready yet, so a finger that is already down
    // can start play as soon as it is.
    if (!previousPosition || Game::gameState != GameState::ReadyToStart) return;
    // From (100, 200) to (103, 204) is exactly 5 pixels and does not start play; (104, 204) is
    // about 5.7 and does.
    if (distance(pointer.position, *previousPosition) <= kStartDragPixels) return;

    Taptostart();
    // Touch was off when this finger landed; the rest of its swipe is to roll the ball.
    EventManager::FireOneTouchBegin(Vector3(pointer.position, 0));
}

// Only the idle menu and the few screens that have a way back answer the key; during play it does nothing.
void GameUI::OnBackKey() {
    if (IsShown(pn_GamePlay) || IsCovered() || !UiInput::IsEnabled()) return;
    if (const MenuScreen* screen = MenuScreen::Topmost()) {
        // A screen without onBack swallows the key here; it does not fall through to the quit
        // prompt.
        if (screen->onBack) screen->onBack();
    } else if (!check_tap) {
        pnQuit->SetActive(true);
    }
}

void GameUI::LoadUI_menu() {
    IAAController::Instance->ShowBanner();
    ResetRun();
    ResetView();
    ShowMenuPanels();
    LoadBarUI();
    Check_Showadsmenu();

    // The strip is drawn for a ball that waits at the start, as it will once it has spawned.
    Game::gameState = GameState::ReadyToStart;
    LoadLevelStrip();
    Game::SetGameState(GameState::LevelReady);
    TrackerManager::LogEvent(
        Feature_HOME_MENU{Feature_HOME_MENU::ACTION_NAME::_start, std::to_string(PlayerData().level)});
}

void GameUI::ResetRun() {
    GameManager& manager = *GameManager::Instance;
    manager.stategame = StateGame::menu;
    manager.mapbonus = false;
    manager.xbonus = 1;
    // A spin level whose finish_spin is still set keeps its flag through the reset.
    if (!manager.finish_spin) manager.level_spin = false;

    Game& game = Game::Instance();
    game.count_checkpoint = 0;
    game.no_skip = false;
    BallRolv::Instance().EndMagnet();
    // Touch stays off until Taptostart, so that swipes over the menu do not reach the ball.
    touch->SetEnabled(false);
    coin_cur = 0;
    check_tap = isExiting = false;
}

void GameUI::ShowMenuPanels() {
    for (const auto& hidden : {GamePlayUI, btn_skip, Btn_exit}) hidden->SetActive(false);
    for (const auto& shown : {MenuUI, taptostart, barUI, objbarlevel, key_bar}) shown->SetActive(true);
    // The tint only shows the lock. Btn_BattlePass tests the level again when it is pressed.
    btn_BattlePass->color = IsBattlePassOpen() ? kWhite : kLockedTint;
    ReopenMenu();
}

void GameUI::LoadBarUI() {
    LoadCoin_Key();
    Load_UILive();
    txt_level->text = "Level " + std::to_string(PlayerData().level);

    // Needed for the level that is kept, which does not pass through Adopt again and would
    // otherwise spawn its ball without the flag.
    initlevel = true;
    GamePlay& loader = GamePlay::Instance();
    loader.RemoveRacers();
    // The event map goes before the numbered level is shown again, so the two are not seen
    // together.
    loader.RemoveLevelEvent();
    LoadOwnLook();  // An event level or a portal may have changed it.
    if (loader.currentMap) {
        loader.SetCurrentMapShown(true);
        Game::Instance().InitBall();
    } else {
        Loading->SetActive(true);
        // InitBall is not called here because GetdataLV does so itself once the map has arrived.
        loader.GetdataLV();
    }
}

void GameUI::LoadLevelStrip() {
    // The strip shows the block of levels that holds the player's. With 5 cells and level 7, index
    // is 6 % 5 = 1, and cells with ids 0 to 4 read 6 to 10.
    index = (PlayerData().level - 1) % std::ssize(levels);
    for (const auto& cell : levels) {
        cell->txtlevel->text = std::to_string(PlayerData().level - index + cell->id);
        cell->Loadata();
    }
}

void GameUI::HideLoading() const {
    // While showAdsOpen is false the loading cover stays, even though the map is in place.
    if (SPl_Control::Instance().showAdsOpen) Loading->SetActive(false);
}

void GameUI::BackToMenu() {
    // Has to come first: LoadBarUI reuses currentMap if it finds one, and the map would not be
    // fresh.
    GamePlay::Instance().Reset_Data();
    LoadUI_menu();
}

void GameUI::Taptostart() {
    GameManager& manager = *GameManager::Instance;
    AnimCamera(true);
    Countdown(false);
    // Ends the watch for a start drag and keeps the back key from offering to quit.
    check_tap = true;
    Game::gameState = GameState::Playing;
    manager.stategame = StateGame::game;
    // A negative count of lives is raised to zero before the run; other values are left alone.
    manager.data.live = std::max(manager.data.live, 0);
    ReportFirstLevel();

    touch->SetEnabled(true);
    // The bar is left out of spin levels and races.
    barball->SetActive(!manager.finish_spin && !manager.Racemap);
    for (const auto& hidden : {barUI, MenuUI, pn_RaceComplete}) SetShown(hidden, false);
    for (const auto& shown : {GamePlayUI, pn_GamePlay}) shown->SetActive(true);
    // Sent last, so that listeners find the state already Playing, touch on and the play panels
    // shown.
    EventController::Instance().Notify(EventList::StartNewLevel);
}

void GameUI::Level_Bonus() {
    GamePlay::Instance().Init_LevelBonus();
}

void GameUI::Level_Spin() {
    // The exit button belongs to this level alone among the three starts here; ShowMenuPanels
    // hides it again.
    Btn_exit->SetActive(true);
    GamePlay::Instance().Init_Spin();
}

void GameUI::LevelEvent() {
    GamePlay::Instance().Init_LevelEvent();
}

void GameUI::Restart_Scene() {
    // The map's asset is released before the scene that uses it is replaced.
    GameManager::Instance->ClearCurrentMap();
    GameManager::Instance->LoadScene("GamePlay");
}

// Called from OnEnable and undone in OnDisable, so a disabled menu gets no events.
void GameUI::AddListener() {
    EventController::Instance().OnNotify.Subscribe(this, &GameUI::OnNotify);
}

void GameUI::RemoveListener() {
    EventController::Instance().OnNotify.Unsubscribe(this);
}

void GameUI::OnNotify(EventList::EventName eventName, const EventArguments& /*args*/) {
    if (eventName == EventList::OpenGiftBox) OnOpenGiftBox();
    if (eventName == EventList::BackToMenu) BackToMenu();
}

void GameUI::OnOpenGiftBox() const {
    popupGiftBox->Show();
}

}  // namespace orb
