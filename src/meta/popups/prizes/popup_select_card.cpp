/*
 * Deals two cards, each of which starts a special level. `Load` draws the cards and shows the
 * buttons, and an accepted swap runs it again. A bonus card costs a ticket or an ad while the
 * other kinds start at once, and they all go through `Play`, which clears the finished run before
 * it starts the prize level.
 */
#include "meta/popups/prizes/popup_select_card.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/prizes/prize_level.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr float kDeclineDelay = 2;
constexpr int kLowestChallenge = 40;
// Indexed by `Kind`, so the order must follow that enum.
constexpr const char* kNames[] = {"BONUS", "RACING", "challegen"};

PrizeLevel LevelOf(PopupSelectCard::Kind kind) {
    if (kind == PopupSelectCard::kChallenge) return PrizeLevel::Challenge(kLowestChallenge);
    return {kind == PopupSelectCard::kBonus ? PrizeLevel::Kind::Bonus : PrizeLevel::Kind::Race};
}

}  // namespace

void PopupSelectCard::Load() {
    CardAnim->Play("Card_Draw1");
    Random_Card();
    LoadBTN_Play(true);
    btn_nothank->ShowAfter(kDeclineDelay);
}

void PopupSelectCard::Random_Card() {
    std::array listid{kBonus, kRacing, kChallenge};
    // Three kinds are shuffled and the first two dealt, so the two cards always differ.
    Random::Shared().Shuffle(listid);
    CardLeft.kind = listid[0];
    CardRight.kind = listid[1];
    Getcard(CardLeft);
    Getcard(CardRight);
}

void PopupSelectCard::Getcard(const Card& card) const {
    const Look& look = cardsp[card.kind];
    card.frame->sprite = look.frame;
    card.picture->sprite = look.picture;
    card.title->text = look.title;
}

void PopupSelectCard::LoadBTN_Play(bool shown) const {
    for (const Card* card : {&CardLeft, &CardRight}) {
        card->play->SetActive(shown && card->kind != kBonus);
        card->playAds->SetActive(shown && card->kind == kBonus);
    }
    Swap->SetActive(shown);
}

void PopupSelectCard::BTN_Play(int id) {
    // 1 is the left card, and every other id counts as the right one.
    const Kind kind = (id == 1 ? CardLeft : CardRight).kind;
    if (kind != kBonus) return Play(kind);
    OfferForTicketOrAd("card_levelbonus", *this, [this] { Play(kBonus); });
}

void PopupSelectCard::Play(Kind kind) {
    BTn_activeFale();
    // The level that was just won gives way with no menu in between.
    GamePlay::Instance().Reset_Data();
    GameUI::Instance().ResetRun();
    GameManager::Instance->Cardlevel = true;
    GameManager::Instance->NameCardlevel = kNames[kind];
    LevelOf(kind).Start();
}

void PopupSelectCard::Btn_Swap() {
    OfferForTicketOrAd("swap_card", *this, &PopupSelectCard::CompleteSwap);
}

void PopupSelectCard::CompleteSwap() {
    // Hidden first, so that `Load` can bring it in again after its delay.
    btn_nothank->Hide();
    Load();
}

void PopupSelectCard::NoThank() {
    LoadBTN_Play(false);
    btn_nothank->Hide();
    // The menu is brought back before the ad, and `BTn_activeFale` waits for the ad's callback.
    GameUI::Instance().BackToMenu();
    ShowInterstitial("exit_Pn_card", *this, &PopupSelectCard::BTn_activeFale);
}

}  // namespace orb
