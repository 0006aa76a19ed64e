/*
 * Pays out free lives from a set of offer cards. A tap enters through OnNotification, which
 * collects the daily reward at once or starts a share or a video whose result returns through an
 * Economy event. All three end in Pay, which completes the offer first and leaves the rest of the
 * work to a callback run after the lives have flown. The list itself is never edited: ArrangeList
 * rebuilds it from the offers that Economy still reports, so an offer has to be completed or
 * dismissed there before its card is removed.
 */
#include "ui/dialogs/dialog_notifications.h"

#include <fmt/core.h>

#include "economy/economy.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sound/audio.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/displays/counters.h"
#include "ui/sprite_manager.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

using Offer = NotificationName;

constexpr Color kWaitingGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kBlinkAlpha = 0.2f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCardFadeSeconds = 0.1f;
constexpr float kCloseUpDelay = 0.2f;
constexpr float kFlyingLifeSize = 80;
constexpr float kMusicFadeSpeed = 2;
constexpr double kVideoPayPatience = 4;

// Formats hours, minutes and seconds: 3725 gives 1, then 125 / 60 = 2, then 5, so "01:02:05".
std::string Countdown(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace

// The places the cards have at creation become the slots, in the order of ListedCards. They must
// be read before ArrangeList first moves a card.
void DialogNotifications::OnCreate() {
    ShellDialog::OnCreate();
    for (const auto& card : ListedCards()) {
        notificationsPositions.push_back(card->rectTransform().AnchoredPosition());
    }
}

// Refresh is called by hand because the subscription to ActiveNotificationsChangedEvent is made
// only afterwards.
void DialogNotifications::OnOpen() {
    Economy::RefreshActiveNotifications();
    Refresh();
    Shell().buttonNotifications->RefreshBadge();
    Economy::SharingFinishedEvent.Subscribe(this, &DialogNotifications::OnSharingFinished);
    Economy::FinishedWatchingRewardedAdEvent.Subscribe(this, &DialogNotifications::OnVideoFinished);
    Economy::ActiveNotificationsChangedEvent.Subscribe(this, &DialogNotifications::Refresh);
}

void DialogNotifications::OnClose() {
    Economy::SharingFinishedEvent.Unsubscribe(this);
    Economy::FinishedWatchingRewardedAdEvent.Unsubscribe(this);
    Economy::ActiveNotificationsChangedEvent.Unsubscribe(this);
}

// Ticks the countdown only while there is one. RefreshDailyCard clears the flag in the frame the
// reward becomes ready, so the badge is refreshed once at that moment and not in each frame.
void DialogNotifications::OnFrame() {
    if (!updateLivesTime) return;
    RefreshDailyCard();
    if (!updateLivesTime) Shell().buttonNotifications->RefreshBadge();
}

std::array<Ref<NotificationItem>, 3> DialogNotifications::ListedCards() const {
    return {notificationFacebook, notificationTwitter, notificationRewardedAd};
}

void DialogNotifications::Refresh() {
    notificationLives->UpdateQuantity();
    for (const auto& card : ListedCards()) card->UpdateQuantity();
    RefreshDailyCard();
    // The flag is current here only because RefreshDailyCard has just set it.
    if (updateLivesTime) Economy::ResetOSNotificationBadgeIcon();
    UpdateList(0);
}

// Sets the whole daily card from the economy, so it may be called at any time, also to undo what
// CollectDailyReward hid.
void DialogNotifications::RefreshDailyCard() {
    // The wait is looked at first, because this runs in every frame of the countdown and the full test logs.
    const int secondsLeft = Economy::GetNotificationRemainingSeconds(Offer::DailyReward);
    const bool ready = secondsLeft <= 0 && Economy::IsNotificationReadyAndAvailable(Offer::DailyReward);
    updateLivesTime = !ready;

    NotificationItem& card = *notificationLives;
    const SpriteManager& sprites = *SpriteManager::GetInstance();
    card.buttonSelf->interactable = ready;
    card.iconMain->sprite = ready ? sprites.spriteGiftEnabled : sprites.spriteGiftDisabled;
    card.iconQuantity->color = card.labelQuantity->color = ready ? kWhite : kWaitingGrey;

    Text& description = *card.labelDescription;
    // When the wait is over but the reward is still not available, the maximum keeps the text at
    // 00:00:00 instead of a negative time.
    description.text = ready ? "tap to collect" : Countdown(std::max(secondsLeft, 0));
    // An earlier blink would go on writing the alpha, so it ends before the text is made opaque. A
    // ready card then starts a new one from full alpha down to 0.2 and back.
    Tween::KillAll(&description);
    description.color.a = 1;
    if (ready)
        tween::Fade(description, kBlinkAlpha, kBlinkSeconds).SetEase(Ease::InSine).SetLoops(kForever, Loop::Yoyo);
}

// Gives each open offer the slot of its index in the active list, so no gaps remain. With only
// Twitter and the video open, in that order, Twitter takes slot 0, where the Facebook card stood
// at first.
Routine DialogNotifications::ArrangeList(float delay) {
    co_await Seconds(delay);
    const std::vector<Offer> offers = Economy::GetActiveNotifications();
    textNoNotifications->Object().SetActive(offers.empty());
    for (const auto& card : ListedCards()) {
        // Every card is hidden first, so one whose offer is gone stays hidden when the loop skips
        // it.
        card->Hide();
        const auto listed = std::ranges::find(offers, card->notificationName);
        if (listed == offers.end()) continue;

        card->Show();
        // There are as many slots as listed cards; at() throws if an offer's index lies beyond
        // them.
        const Vector2 slot = notificationsPositions.at(listed - offers.begin());
        if (delay > 0) {
            // The delay was already waited out at the top, so the slide itself starts without one.
            card->MoveToPosition(slot, 0);
        } else {
            card->rectTransform().SetAnchoredPosition(slot);
        }
    }
    // Cleared last, so that after a payment taps are refused until the remaining cards have been
    // given their places.
    isBusy = false;
}

// The fade takes 0.1 seconds and the list closes up after 0.2, so the card is gone before
// ArrangeList hides and shows cards again.
void DialogNotifications::RemoveCard(NotificationItem& item) {
    item.FadeOut(true, kCardFadeSeconds);
    UpdateList(kCloseUpDelay);
    Shell().buttonNotifications->RefreshBadge();
}

void DialogNotifications::OnNotificationClose(NotificationItem& item) {
    Audio::PlaySoundButton();
    Economy::DismissNotification(item.notificationName);
    RemoveCard(item);
}

void DialogNotifications::OnNotification(NotificationItem& item) {
    if (isBusy) return;
    Audio::PlaySoundButton();
    switch (item.notificationName) {
        case Offer::DailyReward: return CollectDailyReward();
        case Offer::Facebook: return StartShare(Platform::Facebook);
        case Offer::Twitter: return StartShare(Platform::Twitter);
        case Offer::RewardedAd: return StartVideo();
        case Offer::None: return;
    }
}

// This card is not removed after payment but returns to its countdown. Until then the button is
// off, so that a second tap cannot collect again while the lives fly.
void DialogNotifications::CollectDailyReward() {
    NotificationItem& card = *notificationLives;
    card.buttonSelf->interactable = false;
    // The blink has to end first, or it would bring the hidden text back.
    Tween::KillAll(card.labelDescription.Get());
    card.labelDescription->color.a = 0;
    Pay(card, [this] {
        RefreshDailyCard();
        Shell().buttonNotifications->RefreshBadge();
        Economy::ScheduleOSNotificationForDailyReward();
        isBusy = false;
    });
}

void DialogNotifications::StartShare(Platform platform) {
    if (platform == Platform::Facebook && !Economy::isFacebookAvailable()) {
        return ShowError(
            "cannot post on facebook!",
            "Please make sure you are connected\nto the internet and Facebook is\nconfigured on your device.");
    }
    if (platform == Platform::Twitter && !Economy::isTwitterAvailable()) {
        return ShowError(
            "cannot post on twitter!",
            "Please make sure you are connected\nto the internet and Twitter is\nconfigured on your device.");
    }
    ShowWaiting();
    // Stored before the share starts, since OnSharingFinished picks the card to pay by it.
    sharePlatform = platform;
    isBusy = true;
    Economy::Share(platform, true, "");
}

void DialogNotifications::StartVideo() {
    if (!Economy::isRewardedAdAvailable()) {
        return ShowError("cannot load video!", "Please make sure you are connected\nto the internet.");
    }
    ShowWaiting();
    isBusy = true;
    Audio::StopMusic(kMusicFadeSpeed);
    Economy::ShowRewardedAd();
}

void DialogNotifications::ShowError(std::string title, std::string description) {
    dialogNotificationsError->labelTitle->text = std::move(title);
    dialogNotificationsError->labelDescription->text = std::move(description);
    Shell().OpenModalDialog(*dialogNotificationsError, true);
}

// After a success the dialog stays busy until RemoveCard has led to ArrangeList. A platform of
// Other means that no share was started from here, and then nothing is paid.
void DialogNotifications::OnSharingFinished(bool success) {
    if (!success) {
        isBusy = false;
        Shell().SyncDisplays(true);
    } else if (sharePlatform != Platform::Other) {
        PayAndRemove(sharePlatform == Platform::Facebook ? *notificationFacebook : *notificationTwitter);
    }
    HideWaiting();
    // Reset only after the choice of card above has used it.
    sharePlatform = Platform::Other;
}

void DialogNotifications::OnVideoFinished(bool success) {
    HideWaiting();
    if (success) {
        Shell().SyncDisplays(false);
        // On the shell, so that the reward is not lost if this is hidden meanwhile.
        Shell().StartRoutine(PayVideoWhenSeen());
    } else {
        Economy::RefreshActiveNotifications();
        isBusy = false;
    }
}

// Waits at least one step, and then until the dialog runs again, so that the player sees the lives
// arrive. After four seconds it pays regardless.
Routine DialogNotifications::PayVideoWhenSeen() {
    const double deadline = Time::Now() + kVideoPayPatience;
    do {
        co_await NextStep();
    } while (!IsRunning() && Time::Now() <= deadline);
    PayAndRemove(*notificationRewardedAd);
}

// The subscription serves one payment: the callback ends it before calling on, or the next payment
// would run this one's steps again. The handle is shared because the callback needs it but is
// created before Subscribe has returned it.
void DialogNotifications::Pay(NotificationItem& item, Action afterwards) {
    const auto listening = std::make_shared<Subscription>();
    *listening = DialogFinishedUpdatingEvent.Subscribe(this, [listening, afterwards = std::move(afterwards)] {
        listening->End();
        afterwards();
    });
    // With syncing off, the lives counter ignores changes in the economy and can count up as the
    // icons land. The last argument of AddAnimated turns syncing on again at the end.
    Shell().SyncDisplays(false);
    Economy::CompleteNotification(item.notificationName);
    const int reward = Economy::GetNotificationReward(item.notificationName);
    Shell().displayAllLives->AddAnimated(reward, &item.iconQuantity->Transform(), kFlyingLifeSize, true);
}

void DialogNotifications::PayAndRemove(NotificationItem& item) {
    // The callback runs after this call has returned, so it holds a Ref to the card and not the
    // reference it was given.
    Pay(item, [this, card = Ref(&item)] { RemoveCard(*card); });
}

}  // namespace orb
