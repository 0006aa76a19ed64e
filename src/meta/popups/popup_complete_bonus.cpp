/*
 * Pays a bonus map's coins times xbonus, worked out anew at each use. Claiming pays after the
 * offer and declining after an interstitial, and both end in Next, which clears the map and loads
 * the menu.
 */
#include "meta/popups/popup_complete_bonus.h"

#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr float kStayAfterClaim = 2;

}  // namespace

int PopupCompleteBonus::PlainAmount() {
    return GameUI::Instance().coin_cur * GameManager::Instance->xbonus;
}

void PopupCompleteBonus::Loaddata() {
    Present(PlainAmount());
    multiplier->text = "x" + std::to_string(GameManager::Instance->xbonus);
}

void PopupCompleteBonus::Btn_X2Claim() {
    OfferForTicketOrAd("x2_coin", *this, &PopupCompleteBonus::Complete);
}

void PopupCompleteBonus::Complete() {
    // With 40 coins and an xbonus of 3, the plain amount is 120 and the claim pays 240.
    PayClaim(2 * PlainAmount());
    CallAfter(kStayAfterClaim, &PopupCompleteBonus::Next);
}

void PopupCompleteBonus::btn_Nothank() {
    // Hidden first, so that the player can't claim as well once the interstitial is asked for.
    HideButtons();
    ShowInterstitial("no_thankComPleteBonus", *this, &PopupCompleteBonus::Complete_Nothank);
}

void PopupCompleteBonus::Complete_Nothank() {
    Pay(PlainAmount());
    Next();
}

void PopupCompleteBonus::Next() {
    Object().SetActive(false);
    GameManager::Instance->ClearCurrentMap();
    GameUI::Instance().LoadUI_menu();
    GameUI::Instance().LoadOwnLook();
}

}  // namespace orb
