/*
 * Answers the menu's buttons. Most entries go out through LeaveMenuFor and come back through
 * ReturnToMenuFrom, which swap the menu for a screen and play the click. Neither touches the
 * idle-ad countdown, so a button that stops it needs its own way of starting it again. Where an ad
 * comes first, the rest of the work sits in a separate method that is passed along as its
 * completion.
 */
#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"
#include "sdk/debug/sdk_debugger.h"

namespace orb {
namespace {

constexpr int kDebugTaps = 5;

}  // namespace

void GameUI::CloseMenu() const {
    pn_menu->Play("ClosePopup");
    obj_txtlevel->SetActive(false);
}

void GameUI::ReopenMenu() const {
    pn_Menu->SetActive(true);
    pn_menu->Play("ShowPopup");
    obj_txtlevel->SetActive(true);
}

void GameUI::OpenMenu() {
    // While the theme shop is showing, only the label comes back and the menu's entries stay away.
    if (!IsShown(Pn_SHopTheme.IfBuilt())) ReopenMenu();
    obj_txtlevel->SetActive(true);
}

void GameUI::LeaveMenuFor(const Ref<SceneObject>& screen) {
    CloseMenu();
    SetShown(screen, true);
    Audio::PlaySoundButton();
}

void GameUI::ReturnToMenuFrom(const Ref<SceneObject>& screen) {
    SetShown(screen, false);
    // Restored for every screen, although not all of them hide these two; Btn_BattlePass, for one,
    // hides key_bar.
    objbarlevel->SetActive(true);
    key_bar->SetActive(true);
    ReopenMenu();
    Audio::PlaySoundButton();
}

void GameUI::BTN_DailyBonus() {
    LeaveMenuFor(PN_Dailybonus);
    ReportClick("daily_bonus");
}

void GameUI::BTN_BackDailyBonus() {
    ReturnToMenuFrom(PN_Dailybonus);
}

void GameUI::BTN_Mission() {
    Audio::PlaySoundButton();
    Replay(*txt_Missioncoming);
    ReportClick("coming_soon");
}

bool GameUI::IsBattlePassOpen() const {
    // The comparison is strict: with a threshold of 5, the pass opens at level 6.
    return PlayerData().level > Remote().lv_showBattlePass;
}

void GameUI::Btn_BattlePass() {
    if (IsBattlePassOpen()) {
        Countdown(false);
        LeaveMenuFor(pn_BattlePass.Get());
        // Comes after LeaveMenuFor, and is undone by ReturnToMenuFrom on the way back.
        key_bar->SetActive(false);
    } else {
        Replay(*txt_BattlePass);
        Audio::PlaySoundButton();
    }
    ReportClick("battle_pass");
}

void GameUI::Back_BattlePass() {
    // The pass stays on screen until the completion runs; that is what closes it and restarts the
    // countdown.
    ShowInterstitial("Back_BattlePass", *this, &GameUI::Complete_Back_BattlePass);
}

void GameUI::Complete_Back_BattlePass() {
    ReturnToMenuFrom(pn_BattlePass.Get());
    Countdown(true);
}

void GameUI::btn_CoinBonus() {
    Countdown(false);
    // There is no screen to show here; the call is made for closing the menu and for the click
    // sound.
    LeaveMenuFor(nullptr);
}

void GameUI::BTN_SPin() {
    Countdown(false);
    LeaveMenuFor(pn_Spin);
    ReportClick("spin");
}

void GameUI::BackSpin() {
    ReturnToMenuFrom(pn_Spin);
    Countdown(true);
}

// The idle ads stay off after the event, until the menu is next loaded.
void GameUI::BTN_EventHalloween() {
    Countdown(false);
    LeaveMenuFor(pn_Event);
}

void GameUI::BTN_BackEventHalloween() {
    ReturnToMenuFrom(pn_Event);
}

void GameUI::FreeCoin() {
    // Stopped before the rewarded ad is asked for, so that an idle interstitial does not come due
    // meanwhile. Complete starts it again and grants the ticket.
    Countdown(false);
    ShowRewardedAd("ticketMenu", *this, &GameUI::Complete);
    Audio::PlaySoundButton();
    ReportClick("reward_ticket");
}

void GameUI::Complete() {
    Countdown(true);
    EffectTicket::Instance().Startfree1();
}

void GameUI::Open_setting() {
    LeaveMenuFor(pn_Settings);
    Load_settings();
    ReportClick("open_setting");
}

void GameUI::Back_setting() {
    ReturnToMenuFrom(pn_Settings);
}

void GameUI::BTN_Pause() {
    ReportClick("pause", "gameplay");
    // The game is not paused by the press itself but in Pause, when the ad calls back.
    ShowInterstitial("Pause", *this, &GameUI::Pause);
}

void GameUI::Pause() {
    // The run may have ended while the ad was on.
    if (!IsShown(pn_GamePlay)) return;
    pn_Pause->Require<PanelPause>().ShowPopup();
    // Set after the check above, so a run that ended during the ad does not leave time stopped
    // with no pause panel to resume from.
    Time::SetScale(0);
}

void GameUI::BTN_BackPause() {
    pn_Pause->Require<PanelPause>().ClosePopup();
}

void GameUI::btnQuit(bool action) {
    // Both arms of a conditional must be void if one is, hence the cast.
    action ? Engine::Current().RequestQuit() : void(pnQuit->SetActive(false));
}

void GameUI::ShowDebug() {
    // The count runs 1, 2, 3, 4 and then 5 % 5 = 0, which opens the panel and starts the next
    // round of five.
    clicked = (clicked + 1) % kDebugTaps;
    if (clicked == 0) SdkDebugger::Show();
}

}  // namespace orb
