/*
 * Shows a box that fills towards one locked ball and lets the player claim or refuse that ball.
 * `Show` picks the ball, resets the visuals and adds a step; `SetFill` stores the new progress at
 * once, animates up to it and schedules `CheckGiftBoxProgress`, which brings out the buttons and
 * opens a full box. An ad adds one more step by the same path. A claim and a refusal are both
 * written to the saved record, from which the next showing picks its ball.
 */
#include "meta/popups/prizes/popup_gift_box.h"

#include "engine/anim/object_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/events/event_controller.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/service_calls.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr float kFillSeconds = 2;
// Just past the fill time, so the buttons wait for the bar to stop.
constexpr float kCheckDelay = 2.1f;
constexpr float kSkipDelay = 5;
constexpr float kMissOutDelay = 3;
// Longer than `kCheckDelay`, so the check after an ad has run before the popup hides.
constexpr float kStayAfterAd = 2.56f;
constexpr float kStayAfterClaim = 1;

// Distances are canvas units.
constexpr float kBannerOffset = 400;
constexpr float kBarOffset = -300;
constexpr float boxOffsetDown = -200;
constexpr float ballOffsetUp = 550;
constexpr float boxAnimDuration = 1;
constexpr float ballAnimDuration = 2;
constexpr float kStampScale = 3;
constexpr float kStampSeconds = 0.5f;

GiftBoxProgress& Record() {
    return PlayerData().giftBoxProgress;
}

bool IsFull() {
    return Record().Progress() >= 1;
}

float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

int Percent(float share) {
    // Cuts off rather than rounds: 0.999 shows as 99, so the text does not reach 100 early.
    return static_cast<int>(share * 100);
}

void Lift(SceneObject& piece, float height) {
    RectTransform::Of(piece).SetAnchoredPosition({0, height});
}

void SlideIn(SceneObject& piece, float from, float seconds) {
    Lift(piece, from);
    tween::MoveAnchored(RectTransform::Of(piece), {}, seconds);
}

}  // namespace

int PopupGiftBox::GetGiftBoxBallId() {
    for (int id = 0; id < GameManager::Instance->BallCount(); ++id) {
        // With `lastMissOutBallId` at 4 and ball 5 owned, the answer is ball 6 if it is locked.
        // Locked balls up to 4 are passed over.
        if (id > Record().lastMissOutBallId && !PlayerData().listBall.Owns(id)) return id;
    }
    return -1;
}

void PopupGiftBox::Show() {
    Object().SetActive(true);
    GameUI::Instance().barUI->SetActive(false);
    rewardBallId = GetGiftBoxBallId();
    isRewardWatched = false;
    Initialize();
    SlideIn(*imageBanner, kBannerOffset, 0.3f);
    SlideIn(*progressBarTransform, kBarOffset, 0.45f);
    AddProgress(Share(RemoteConfigControl::giftBoxProgressAdd));
    skipBtn->ShowAfter(kSkipDelay);
}

void PopupGiftBox::Initialize() {
    // An opening left from an earlier showing would go on moving the pieces that are reset below.
    opening.Kill();
    HideButtons();
    getMoreTxt->text = "Get " + std::to_string(RemoteConfigControl::giftBoxAdsRewarded) + "%";
    targetImg->sprite = rewardImg->sprite = GameManager::Instance->BallLook(rewardBallId).icon;
    boxOpenImg->color = kWhite.WithAlpha(0);
    rewardImg->Object().SetLocalScale(Vector3(0));
    progressBarTransform->SetActive(true);
    targetAnimStamping->Object().SetLocalScale(Vector3(kStampScale));
    targetAnimStamping->alpha = 0;
}

void PopupGiftBox::HideButtons() const {
    getMoreBtn->SetActive(false);
    receiveRewardBtn->SetActive(false);
    skipBtn->Hide();
}

void PopupGiftBox::Hide() {
    Object().SetActive(false);
    EventController::Instance().Notify(EventList::BackToMenu);
}

void PopupGiftBox::AddProgress(float add) {
    SetFill(Record().Progress(), Record().Progress() + add);
}

void PopupGiftBox::SetFill(float start, float target) {
    // Stored first, then read back, so bar and text stop at the value the record holds. `start` is
    // a copy taken before, which keeps the old progress for the animation.
    Record().SetProgress(target);
    const auto count = [this](float share) { progressTxt->text = std::to_string(Percent(share)) + "%"; };
    count(start);
    Audio::PlayShotSound(fillSound, 1);
    imgFill->fillAmount = start;
    tween::Fill(*imgFill, Record().Progress(), kFillSeconds);
    Tween::FromTo(this, count, start, Record().Progress(), kFillSeconds).SetEase(Ease::Linear);
    CallAfter(kCheckDelay, &PopupGiftBox::CheckGiftBoxProgress);
}

void PopupGiftBox::CheckGiftBoxProgress() {
    receiveRewardBtn->SetActive(IsFull());
    // After an ad the check runs a second time, and the flag keeps the button from coming back:
    // one extra step a showing.
    getMoreBtn->SetActive(!IsFull() && !isRewardWatched);
    if (!IsFull()) return;
    skipBtn->ShowAfter(kMissOutDelay);
    PlayAnimOpenBox();
}

void PopupGiftBox::PlayAnimOpenBox() {
    effectConfetti->Play();
    Audio::PlayShotSound(openSound, 1);
    progressBarTransform->SetActive(false);
    boxOpenImg->color = kWhite;
    SceneObject& box = boxOpenImg->Object();
    SceneObject& ball = rewardImg->Object();
    Lift(box, 0);
    Lift(ball, 0);
    // Up and down in a straight line: t = 0 gives 0, 0.25 gives 275, 0.5 the full 550, and 1 gives
    // 0 again.
    const auto hop = [&ball](float t) { Lift(ball, ballOffsetUp * (1 - std::abs(2 * t - 1))); };
    opening = Sequence(this);
    opening.Insert(0, tween::MoveAnchored(RectTransform::Of(box), {0, boxOffsetDown}, boxAnimDuration))
        .Insert(0.03f, Tween::Progress(&ball, ballAnimDuration, hop))
        .Insert(0.5f, tween::Scale(ball, 1, ballAnimDuration))
        .Insert(0.8f, tween::Fade(*boxOpenImg, 0, 0.6f))
        .SetEase(Ease::InBack);
}

void PopupGiftBox::WatchAd() {
    isRewardWatched = true;
    getMoreBtn->SetActive(false);
    const float step = Share(RemoteConfigControl::giftBoxAdsRewarded);
    AppTrackingEvent::Push_Event_Gift_Box(std::to_string(rewardBallId), Percent(Record().Progress() + step),
                                          PlayerData().level);
    ShowRewardedAd("get_more_giftbox", *this, [this, step] {
        skipBtn->Hide();
        AddProgress(step);
        // `AddProgress` has already stored the step, so this test sees the new value though the
        // bar is still moving. A full box stays for the claim.
        if (!IsFull()) CallAfter(kStayAfterAd, &PopupGiftBox::Hide);
    });
}

void PopupGiftBox::Skip() {
    AppTrackingEvent::Push_Event_Click_Button("no_thanks", "gift_box", PlayerData().level - 1);
    HideButtons();
    Record().MissOut(rewardBallId);
    ShowInterstitial("no_thanks_giftbox", *this, &PopupGiftBox::Hide);
}

void PopupGiftBox::ReceiveReward() {
    ShowRewardedAd("claim_giftbox", *this, &PopupGiftBox::Unlock);
}

void PopupGiftBox::Unlock() {
    HideButtons();
    GameManager::Instance->UnlockBall(rewardBallId);
    Record().Reset();
    // Comes after `Reset`, so that the claimed ball is what the record keeps.
    Record().lastMissOutBallId = rewardBallId;
    AppTrackingEvent::Push_Event_Unlock_Item(Feature_UNLOCK_ITEM::ITEM_TYPE::_ball, std::to_string(rewardBallId),
                                             Feature_UNLOCK_ITEM::UNLOCK_TYPE::NONE, 0, PlayerData().level);
    PlayTween();
    CallAfter(kStayAfterClaim, &PopupGiftBox::Hide);
}

void PopupGiftBox::PlayTween() {
    // Jumps to the end of the opening, so the stamp lands on a ball at full size.
    opening.Complete();
    Audio::PlayShotSound(unlockSound, 1);
    SceneObject& stamp = targetAnimStamping->Object();
    const auto outQuint = [&stamp](float t) {
        // Shrinks fast and then settles: 3 at t = 0, 1 + 2 * 0.5^5 = 1.0625 at t = 0.5, and 1 at t
        // = 1.
        stamp.SetLocalScale(Vector3(Lerp(1.0f, kStampScale, std::pow(1 - t, 5.0f))));
    };
    Tween::Progress(&stamp, kStampSeconds, outQuint).SetEase(Ease::Linear);
    tween::Fade(*targetAnimStamping, 1, kStampSeconds).SetEase(Ease::OutExpo);
}

}  // namespace orb
