/*
 * Opens and closes the store and pays out its two free offers. The place it was opened from is
 * kept in `type`, since `Close` brings back the menu and its countdown just for a store opened
 * there.
 */
#include "meta/popups/popup_store.h"

#include "engine/anim/animator.h"
#include "foundation/sound/audio.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"

namespace orb {

void PopupStore::Show(TypeRequestOpen openedFrom) {
    type = openedFrom;
    Object().SetActive(true);
}

void PopupStore::MoveBundleCoint() {
    coinOffer->Play("Beckon");
}

void PopupStore::Close() {
    Object().SetActive(false);
    // A store opened from a popup just disappears and leaves the screen below as it was.
    if (type != TypeRequestOpen::Menu) return;
    GameUI::Instance().OpenMenu();
    GameUI::Instance().Countdown(true);
}

void PopupStore::OnClickBackButton() {
    Audio::PlaySoundButton();
    Close();
}

void PopupStore::BuyBundleCoin() {
    OfferForTicketOrAd("free_coin", *this, [] { DiamondEffect::Instance().Startfreecoin(kCoinBundle); });
}

void PopupStore::BuyBundleTicket() {
    ShowRewardedAd("ticketStore", *this, [] { EffectTicket::Instance().Startfree1(); });
}

}  // namespace orb
