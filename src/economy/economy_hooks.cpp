/*
 * Connects the economy to its ad, sharing and notification managers, reached through `instance`.
 * Calls from the game do nothing or return a fallback value while the instance or the manager is
 * absent. Results come back through subscribed events: a handler updates the economy's own state
 * first and then raises the economy's event for listeners. `currentSettings` has to be filled
 * before the two init functions run, because the managers take their settings from it.
 */
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "economy/share_screenshot.h"
#include "engine/scene/time.h"
#include "foundation/utils/text.h"

namespace orb {

void Economy::InitServices() {
    // A present ad manager marks the set-up as done, so a second call neither rebuilds the
    // managers nor subscribes the handlers twice.
    if (!instance || instance->adManager) return;
    Economy* economy = instance.Get();
    economy->socialManager.emplace().ShareResultEvent.Subscribe(economy, &Economy::SharingResult);

    AdManager& ads = economy->adManager.emplace();
    ads.LoadSettings(economy->currentSettings.adLocations);
    ads.RewardedVideoFinishedEvent.Subscribe(economy, &Economy::FinishedWatchingRewardedVideo);
    ads.FinishedWatchingAdEvent.Subscribe(economy, &Economy::FinishedWatchingAd);
}

bool Economy::CanShowAd(AdLocationName adLocation) {
    return instance && instance->adManager &&
           instance->adManager->CanShowAd(adLocation, instance->dateOfLastAdShown, instance->dateAppReceivedFocus);
}

void Economy::ShowAd(AdLocationName adLocation) {
    if (CanShowAd(adLocation)) instance->adManager->ShowAd(adLocation);
}

bool Economy::isRewardedAdAvailable() {
    return instance && instance->adManager && instance->adManager->CanShowRewardedAd();
}

void Economy::ShowRewardedAd() {
    if (!isRewardedAdAvailable()) return;
    instance->adManager->ShowRewardedAd();
    // The minute is noted when the video is shown, so one that does not end in success counts too.
    instance->playTimeInMinutesAtLastRewardedVideo = instance->playTimeTimer->GetTotalPlayTimeInMinutes();
}

void Economy::FinishedWatchingAd() {
    // Dated before the event, so that a listener that calls CanShowAd is already judged by the new
    // date.
    dateOfLastAdShown = Time::Utc();
    FinishedWatchingAdEvent.Raise();
}

void Economy::FinishedWatchingRewardedVideo(bool success) {
    FinishedWatchingRewardedAdEvent.Raise(success);
}

bool Economy::isFacebookAvailable() {
    return instance && instance->socialManager && instance->socialManager->canUseFB();
}

bool Economy::isTwitterAvailable() {
    return instance && instance->socialManager && instance->socialManager->canUseTwitter();
}

void Economy::Share(SharePlatform platform, bool withReward, const std::string& /*imagePath*/) {
    if (!instance || !instance->socialManager) return;
    // Only rewarded shares to Facebook or Twitter are refused here for lack of access; Other, and
    // shares without reward, go on to the manager.
    if (withReward && platform == SharePlatform::Facebook && !isFacebookAvailable()) return;
    if (withReward && platform == SharePlatform::Twitter && !isTwitterAvailable()) return;
    instance->rewardOnSuccess = withReward;
    instance->socialManager->Share(platform, withReward, withReward ? "" : ShareScreenshot::screenshotImagePath());
}

void Economy::SharingResult(SharePlatform platform, bool success) {
    // Indexed by the enum's value, so the names must keep the order of SharePlatform.
    constexpr const char* kPlatforms[] = {"Facebook", "Twitter", "Other"};
    Log::Info("{} Sharing result {} with reward = {}", kPlatforms[static_cast<int>(platform)], Utils::BoolText(success),
              Utils::BoolText(rewardOnSuccess));
    // Cleared before the event, so that a listener can start another rewarded share without its
    // flag being wiped here.
    rewardOnSuccess = false;
    SharingFinishedEvent.Raise(success);
}

NotificationsManager* Economy::Offers() {
    return instance && instance->notificationsManager ? &*instance->notificationsManager : nullptr;
}

void Economy::InitNotifications() {
    if (notificationsManager) return;
    notificationsManager.emplace().LoadSettings(currentSettings);
    notificationsManager->CheckForCheating();
    RefreshActiveNotifications();
}

bool Economy::IsNotificationReadyAndAvailable(NotificationName notificationName) {
    return Offers() && Offers()->IsReadyAndAvailable(notificationName);
}

void Economy::CompleteNotification(NotificationName notificationName) {
    if (!Offers()) return;
    // The reward is looked up before Complete touches the notification. Saving comes last, to
    // cover both changes.
    instance->RewardLives(GetNotificationReward(notificationName));
    Offers()->Complete(notificationName);
    Save();
}

void Economy::DismissNotification(NotificationName notificationName) {
    if (Offers()) Offers()->Dismiss(notificationName);
}

int Economy::GetNotificationReward(NotificationName notificationName) {
    return Offers() ? Offers()->GetReward(notificationName) : 0;
}

int Economy::GetNotificationRemainingSeconds(NotificationName notificationName) {
    // -1 tells a missing manager from a wait of 0 seconds.
    return Offers() ? Offers()->GetRemainingSeconds(notificationName) : -1;
}

bool Economy::RefreshActiveNotifications() {
    if (!Offers() || !Offers()->RefreshActiveNotifications()) return false;
    ActiveNotificationsChangedEvent.Raise();
    return true;
}

int Economy::GetActiveNotificationsCount() {
    return Offers() ? Offers()->GetActiveNotificationsCount() : 0;
}

std::vector<NotificationName> Economy::GetActiveNotifications() {
    return Offers() ? Offers()->activeNotifications() : std::vector<NotificationName>{};
}

}  // namespace orb
