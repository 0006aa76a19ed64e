/*
 * Offers a won level's coins plain or multiplied by the place of a moving needle. Loaddata shows
 * the plain amount, centres the needle and schedules its start; from then on each MoveNeedle
 * recomputes coin and the button's label. Claiming or declining freezes the needle, pays, and
 * after a short stay reaches Next, which goes on to the menu or to the pin-ball game.
 */
#include "meta/popups/popup_complete.h"

#include "engine/ui/text.h"
#include "foundation/events/event_controller.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/prizes/popup_gift_box.h"
#include "meta/popups/ticket_use.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr float kNeedleDelay = 1;
constexpr float kNeedlePeriod = 3;
constexpr float kStayAfterClaim = 1;
constexpr float kStayAfterDecline = 0.5f;
constexpr float kPinBallDelay = 0.5f;
constexpr int kLastPassTier = 30;

}  // namespace

int PopupComplete::MultiplierAt(float needleX) {
    const auto isInside = [needleX](const Band& band) { return std::abs(needleX) <= band.reach; };
    // The bands run from narrow to wide, and the first that reaches far enough wins: at -100 the
    // needle is past 40 but within 140, so it gives 4. The last band is left out of the search and
    // serves as the fallback, so a needle beyond 400 still gives 2.
    return std::find_if(std::begin(kBands), std::end(kBands) - 1, isInside)->multiplier;
}

void PopupComplete::Loaddata() {
    value = GameUI::Instance().coin_cur;
    Present(value);
    // Clears what an earlier opening may have left running, before the needle is centred.
    StopNeedle();
    // Needs value to be set, and fixes the opening claim: 50 coins at the middle become 250.
    MoveNeedle(0);
    obj_spin->SetActive(false);
    needleStart = CallAfter(kNeedleDelay, &PopupComplete::SetActiveSpin);
    Check_btnBattlePass();
}

void PopupComplete::Check_btnBattlePass() {
    Data_User& player = PlayerData();
    const bool earns = player.batlePass.level_batlepass <= kLastPassTier && player.level > Remote().lv_showBattlePass;
    if (!earns) {
        txt_objexp->SetActive(false);
        return;
    }
    ++player.batlePass.exp_batlepass;
    // Once the season is over the point still counts, and the marker keeps what it showed last.
    if (GameUI::TimeUntil(player.timeEndBattlepass).TotalSeconds() > 0) txt_objexp->SetActive(true);
}

void PopupComplete::SetActiveSpin() {
    obj_spin->SetActive(true);
    Spin();
}

void PopupComplete::Spin() {
    const auto move = [this](float share) { MoveNeedle(share * distanceMove); };
    needle = Tween::Progress(this, kNeedlePeriod, move).SetEase(needleCurve).SetLoops(kForever);
}

void PopupComplete::MoveNeedle(float x) {
    img_spin->SetLocalPosition({x, img_spin->LocalPosition().y, 0});
    CheckDistance();
}

void PopupComplete::StopNeedle() {
    // Either the delayed start or the sliding may be under way, so both are ended.
    needleStart.Stop();
    needle.Kill();
}

void PopupComplete::CheckDistance() {
    coin = value * MultiplierAt(img_spin->LocalPosition().x);
    txtbtn->text = std::to_string(coin);
}

void PopupComplete::Btn_X2Claim() {
    // Stopped before the offer, so that coin stays at the amount the player chose until Complete
    // pays it.
    StopNeedle();
    obj_spin->SetActive(true);
    OfferForTicketOrAd("wheel_coincomplete", *this, &PopupComplete::Complete);
}

void PopupComplete::Complete() {
    obj_spin->SetActive(false);
    PayClaim(coin);
    CallAfter(kStayAfterClaim, &PopupComplete::Next);
}

void PopupComplete::btn_Nothank() {
    StopNeedle();
    obj_spin->SetActive(false);
    Pay(value);
    CallAfter(kStayAfterDecline, &PopupComplete::Next);
    AppTrackingEvent::Push_Event_Click_Button("no_thanks", "complete", PlayerData().level - 1);
}

void PopupComplete::Next() {
    if (GameManager::Instance->level_spin) {
        ShowInterstitial("no_thankHalloween", *this, &PopupComplete::BackToMenu);
    } else {
        CallAfter(kPinBallDelay, &PopupComplete::PinBall);
    }
}

void PopupComplete::PinBall() {
    Hide();
    GameUI::Instance().pnPinBall.Get()->SetActive(true);
}

void PopupComplete::GiftBox() {
    const bool hasBall = PopupGiftBox::GetGiftBoxBallId() >= 0;
    EventController::Instance().Notify(hasBall ? EventList::OpenGiftBox : EventList::BackToMenu);
}

void PopupComplete::BackToMenu() {
    Hide();
    // The numbered level waited, hidden, under the prize level, and the menu shows it again. The loads are released
    // first, so as not to cut short the one that the menu starts when it has no level to show.
    GameManager::Instance->ClearCurrentMap();
    GameManager::Instance->ClearCurrentMapRace();
    GameUI::Instance().LoadUI_menu();
}

}  // namespace orb
