/*
 * Shows and pays a timed coin bonus whose state lives elsewhere: the menu holds the ready flag,
 * the game manager the list of amounts, and the player's record the index into it. The panel
 * compares readiness with what it last showed on each frame and redraws only on a change. Both
 * buttons lead to Complete, which pays, moves to the next entry and redraws.
 */
#include "meta/popups/bonuses/popup_reward_bonus.h"

#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr float kCollectDelay = 2;

bool IsReady() {
    return GameUI::Instance().readybonus && GameManager::Instance->HasTimeBonusLeft();
}

// `at` throws when the index runs past the list, so check that a bonus is left before calling
// this.
int Amount() {
    return GameManager::Instance->ListCoinBonus.at(PlayerData().count_bonus).coin;
}

}  // namespace

void PopupRewardBonus::OnFrame() {
    if (IsReady() != shownReady) Load();
}

void PopupRewardBonus::Load() {
    const bool anyLeft = GameManager::Instance->HasTimeBonusLeft();
    if (anyLeft) txt_coin->text = std::to_string(Amount());
    shownReady = IsReady();
    finished->SetActive(!anyLeft);
    waiting->SetActive(anyLeft && !shownReady);
    btn_x2claim->SetActive(shownReady);
    Btn_CollectCoin->SetActive(false);

    // A redraw drops the pending call, so the plain collect button can't turn up after the bonus
    // has stopped being ready.
    offerCollect.Stop();
    if (shownReady) offerCollect = CallAfter(kCollectDelay, &PopupRewardBonus::Setactive);
}

void PopupRewardBonus::Setactive() {
    Btn_CollectCoin->SetActive(true);
}

void PopupRewardBonus::Claimx2() {
    Audio::PlaySoundButton();
    // With count_bonus at 3 the placement is "x2_bonuscoin2".
    const std::string placement = "x2_bonuscoin" + std::to_string(PlayerData().count_bonus - 1);
    TicketUse::Instance().WatchAd(placement, WhileAlive(*this, [this] { Complete(2); }));
}

void PopupRewardBonus::Collect() {
    Audio::PlaySoundButton();
    ShowInterstitial("collect_coinbonus", *this, &PopupRewardBonus::Complete1);
}

void PopupRewardBonus::Complete(int value) {
    // Checked again because an ad may end long after the tap, when the other button could already
    // have paid this entry.
    if (!IsReady()) return;
    txt_coin->text = std::to_string(value * Amount());
    DiamondEffect::Instance().Startfreecoin(value * Amount());
    GameManager::Instance->Add_TimeBonus();
    // Amount() depends on this index, so the payment above must come first.
    ++PlayerData().count_bonus;
    GameUI::Instance().RunTimeBonus();
    Load();
}

void PopupRewardBonus::Back() {
    GameUI& ui = GameUI::Instance();
    Object().SetActive(false);
    ui.ReopenMenu();
    ui.RunTimeBonus();
    ui.Countdown(true);
    Audio::PlaySoundButton();
}

}  // namespace orb
