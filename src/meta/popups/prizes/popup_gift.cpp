/*
 * Moves the gift meter and picks the screen that comes next. Each showing and each accepted offer
 * goes through `Fill`, and a full meter opens the gift. Otherwise a showing brings out the
 * buttons, while an offer returns to the menu.
 */
#include "meta/popups/prizes/popup_gift.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr float kSharePerShowing = 0.2f;
constexpr float kSharePerOffer = 0.5f;
constexpr float kFillSeconds = 1;
constexpr int kLevelsPerCardChoice = 10;

}  // namespace

void PopupGift::OnEnable() {
    GameUI::Instance().objbarlevel->SetActive(false);
    // A gift that was declined.
    if (PlayerData().gift >= 1) PlayerData().gift = 0;
    img_gift->fillAmount = PlayerData().gift;
    LoadData();
}

void PopupGift::LoadData() {
    Fill(kSharePerShowing, [this] { ShowButtons(true); });
}

void PopupGift::Fill(float share, Action otherwise) {
    ShowButtons(false);
    Audio::PlayShotSound(audio, 1);
    // Stored before the bar moves, so the progress does not hang on the animation. From 0.4 a
    // showing gives 0.6, and an offer then min(1.1, 1) = 1, which opens the gift.
    const float values = PlayerData().gift = std::min(PlayerData().gift + share, 1.0f);
    tween::Fill(*img_gift, values, kFillSeconds).OnComplete([this, values, otherwise = std::move(otherwise)] {
        values >= 1 ? GiveWayTo(*GameUI::Instance().pn_GiftOpen) : otherwise();
    });
}

void PopupGift::ShowButtons(bool shown) const {
    btn_reward->SetActive(shown);
    btn_nothank->SetActive(shown);
}

void PopupGift::Btn_Accellerate() {
    OfferForTicketOrAd("Accellerate_gift", *this, &PopupGift::Complete);
}

void PopupGift::Complete() {
    Fill(kSharePerOffer, [this] { Load_menu(); });
}

void PopupGift::Btn_nothank() {
    ShowButtons(false);
    // At levels 10, 20 and so on the card choice takes the place of the ad and the menu.
    if (PlayerData().level % kLevelsPerCardChoice == 0) return GiveWayTo(*GameUI::Instance().pn_Card);
    ShowInterstitial("exit_pngift", *this, &PopupGift::Load_menu);
}

void PopupGift::Load_menu() {
    Object().SetActive(false);
    GameUI::Instance().BackToMenu();
}

void PopupGift::GiveWayTo(SceneObject& screen) {
    Object().SetActive(false);
    screen.SetActive(true);
}

}  // namespace orb
