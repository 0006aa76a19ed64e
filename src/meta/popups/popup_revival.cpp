/*
 * Offers a way back into play when lives have run out. Both answers set the lives and hide the
 * popup through `CloseWithLives`, then restore the play panel that `OnEnable` hid; they differ in
 * continuing the run or placing the ball afresh.
 */
#include "meta/popups/popup_revival.h"

#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/ticket_use.h"
#include "play/run/game.h"

namespace orb {
namespace {

constexpr float kDeclineDelay = 2;

}  // namespace

void PopupRevival::OnEnable() {
    GameUI::Instance().pn_GamePlay->SetActive(false);
    btn_nothank->ShowAfter(kDeclineDelay);
}

void PopupRevival::Revival() {
    OfferForTicketOrAd("revival", *this, &PopupRevival::Complete);
}

void PopupRevival::Complete() {
    CloseWithLives(0);
    GameUI::Instance().pn_GamePlay->SetActive(true);
    Game::Instance().DoContinueRespawn();
}

void PopupRevival::BTN_nothank() {
    // The life is given and the popup closed before the ad; the ball is placed in its callback.
    CloseWithLives(1);
    ShowInterstitial("exit_restartgame", *this, &PopupRevival::Complete_Norevival);
}

void PopupRevival::Complete_Norevival() {
    GameUI& ui = GameUI::Instance();
    // A first spawn, or it would count as another fall and take the life just given.
    ui.initlevel = true;
    Game::Instance().InitBall();
    ui.pn_GamePlay->SetActive(true);
}

void PopupRevival::CloseWithLives(int lives) {
    PlayerData().live = lives;
    GameUI::Instance().Load_UILive();
    Object().SetActive(false);
}

}  // namespace orb
