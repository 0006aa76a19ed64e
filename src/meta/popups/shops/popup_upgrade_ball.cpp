/*
 * Sells upgrade points for the parts of one ball, writing straight into the player's data.
 * InitPopup redraws everything from the ball's record, so it runs after each purchase as well as
 * on opening. The point that fills the last slot goes through UpgradeBall, whose animation ends in
 * EventOnEndAnimationUpgradeBall, where the ball's look is loaded again.
 */
#include "meta/popups/shops/popup_upgrade_ball.h"

#include <numeric>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/shops/popup_shop_ball.h"
#include "meta/popups/ticket_use.h"
#include "meta/widgets/rotate.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr int kCoinsForAd = 200;

int TotalPoints(const DataLevelBall& ball) {
    const auto& points = ball.currentPointUpgradeBall.currentPoints;
    return std::reduce(points.begin(), points.end());
}

}  // namespace

void SpecificUpgrade::ActivePartUpgrade(int level, int currentPoint, int maxPoint) {
    const bool isFull = currentPoint >= maxPoint;
    ShowMarkers(slots, maxPoint, currentPoint);
    // At level 1 with 2 points held, the next costs 10 * 2 + 20 * 1 + 40 = 80 coins.
    textPrice->text = std::to_string(CaculatePriceUpgrade(level, currentPoint));
    // A full part loses its button, which keeps its points from passing maxPoint.
    buttonUpgrade->Object().SetActive(!isFull);
    MaxLevelImage->SetActive(isFull);
}

DataLevelBall& PopupUpgradeBall::Record() const {
    // Returns a reference into the player's data, so changes through it need no copying back. An
    // unknown ball id throws.
    return PlayerData().Upgrade.dataLevels.at(currentIdBall);
}

void PopupUpgradeBall::Show(int idBall) {
    currentIdBall = idBall;
    Object().SetActive(true);
    InitPopup();
}

void PopupUpgradeBall::Close() {
    popupShopBall->Show();
    Object().SetActive(false);
}

void PopupUpgradeBall::InitPopup() {
    const DataLevelBall& ball = Record();
    const bool isTop = ball.level >= maxLevelUpgrade;
    // Levels 0, 1 and 2 give 2, 3 and 4 slots a part, and the top level keeps 4.
    const int slots = SlotsAt(ball.level);
    const int parts = static_cast<int>(specificUpgrades.size());

    currentLevelImage->DisplayStar(ball.level);
    nextLevelImage->DisplayStar(ball.level + 1);
    // At the top level every bar is drawn full, whatever points the record holds. That also
    // removes the buy buttons, since each part then counts as full.
    ShowMarkers(totalBar, slots * parts, isTop ? slots * parts : TotalPoints(ball));
    for (int part = 0; part < parts; ++part) {
        specificUpgrades[part]->ActivePartUpgrade(
            ball.level, isTop ? slots : ball.currentPointUpgradeBall.currentPoints[part], slots);
    }
}

void PopupUpgradeBall::ActionUpgrade(int part) {
    DataLevelBall& ball = Record();
    const int slots = SlotsAt(ball.level);
    int& points = ball.currentPointUpgradeBall.currentPoints.at(part);
    // Priced by the points held before this purchase, so it matches the price on the button.
    const int price = SpecificUpgrade::CaculatePriceUpgrade(ball.level, points);
    if (PlayerData().coin < price) return;

    PlayerData().coin -= price;
    GameUI::Instance().UpdateCurrentCoin();
    // Copied because UpgradeBall may change the points behind the reference before the event is
    // sent.
    const int bought = ++points;
    Audio::PlayShotSound(SoundClip::Load("upgrade"), 1);
    // The level rises only when all parts are full: at level 0 with three parts, at 2 * 3 = 6
    // points. Any earlier point plays just the small effect.
    TotalPoints(ball) >= slots* std::ssize(specificUpgrades) ? UpgradeBall() : effectUpgradePoint->Play();
    InitPopup();
    // The level is read after the upgrade, so the completing point is reported with the level that
    // UpgradeLevel left.
    AppTrackingEvent::Push_Event_Upgrade_Ball(PlayerData().level, currentIdBall, ball.level,
                                              static_cast<BallSkillType>(part), bought);
}

void PopupUpgradeBall::UpgradeBall() {
    Record().UpgradeLevel();
    popupShopBall->UpdatePopup(currentIdBall);
    // Stops the ball's own turning while the animation plays. The animation's end event turns it
    // on again if the popup is still running.
    GameUI::Instance().rota_ball->SetEnabled(false);
    animationUpgradeBall->Play();
}

void PopupUpgradeBall::EventOnEndAnimationUpgradeBall() {
    GamePlay::Instance().BallParent->SetLocalRotation({});
    // The player may have left meanwhile, and even chosen another ball.
    GamePlay::Instance().GetSkinBall(PlayerData().id_ball);
    // The look above concerns the menu's ball and is loaded in any case. The effect and sound
    // belong to the open popup.
    if (!IsRunning()) return;
    effectUpgradeLevel->Play();
    Audio::PlayShotSound(SoundClip::Load("unlock"), 1);
    GameUI::Instance().rota_ball->SetEnabled(true);
}

void PopupUpgradeBall::OnClickAdsRewardButton() {
    TicketUse::Instance().WatchAd("RW_200CoinsInUpgrade", [] { DiamondEffect::Instance().Startfreecoin(kCoinsForAd); });
}

}  // namespace orb
