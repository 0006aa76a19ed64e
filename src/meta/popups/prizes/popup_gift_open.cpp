/*
 * Offers one gift whose content is drawn as the popup appears, before the player decides.
 * Accepting plays the opening animation, whose end calls `EndanimGift` to show and hand over the
 * prize; both answers finish in `Load_menu`.
 */
#include "meta/popups/prizes/popup_gift_open.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr int kBallPercent = 21;
constexpr int kLeastCoins = 300;
constexpr int kMostCoins = 499;
constexpr float kDeclineDelay = 3;
constexpr float kStayAfterOpening = 1;

}  // namespace

void PopupGiftOpen::LoadData() {
    const GameManager& manager = *GameManager::Instance;
    // A draw of 0 to 20 out of 0 to 99 means a ball, 21 in 100, unless there is no ball to give;
    // then it is coins.
    holdsBall = Random::Shared().Range(0, 100) < kBallPercent && !manager.best_rwNone;
    coin_bonus = Random::Shared().Range(kLeastCoins, kMostCoins + 1);
    img_rw->sprite = holdsBall ? manager.BallLook(manager.id_rwbest).icon : coin;
    txt->text = holdsBall ? "New Ball" : "+ " + std::to_string(coin_bonus);

    gift_anim->Play("GiftBox_Idle");
    prize->SetActive(false);
    btn_reward->SetActive(true);
    btn_nothank->ShowAfter(kDeclineDelay);
}

void PopupGiftOpen::HideButtons() const {
    btn_reward->SetActive(false);
    btn_nothank->Hide();
}

void PopupGiftOpen::Btn_Opengift() {
    OfferForTicketOrAd("open_gift", *this, &PopupGiftOpen::Complete);
}

void PopupGiftOpen::Complete() {
    HideButtons();
    gift_anim->Play("GiftBox_Open");
    // Emptied once the gift is opened. After a refusal the meter stays full, and `PopupGift`
    // clears it at its next showing.
    PlayerData().gift = 0;
}

void PopupGiftOpen::EndanimGift() {
    prize->SetActive(true);
    if (holdsBall) {
        GameManager::Instance->UnlockBall(GameManager::Instance->id_rwbest);
    } else {
        DiamondEffect::Instance().StartFlyCoin(coin_bonus);
    }
    CallAfter(kStayAfterOpening, &PopupGiftOpen::Load_menu);
}

void PopupGiftOpen::Btn_nothank() {
    HideButtons();
    ShowInterstitial("exit_pnopengift", *this, &PopupGiftOpen::Load_menu);
}

void PopupGiftOpen::Load_menu() {
    Object().SetActive(false);
    GameUI::Instance().BackToMenu();
}

}  // namespace orb
