/*
 * Decides which reward offers stand and records what the player does with them, working through a
 * pointer on the offers of a settings set. RefreshActiveNotifications marks offers that have
 * become ready and rebuilds the list; Complete and Dismiss clear the mark, start the next wait and
 * take the offer off the list. The list is a snapshot, so it has to be refreshed after
 * LoadSettings or when time has passed.
 */
#include "economy/notifications_manager.h"

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "foundation/utils/text.h"

namespace orb {
namespace {

using enum NotificationName;

constexpr int kPlaySecondsBeforeVideos = 600;

// `available` holds until the offer is completed, dismissed or reset by CheckForCheating;
// `everAvailable` is not cleared here.
void MakeAvailable(Notification& offer) {
    offer.available = offer.everAvailable = true;
}

}  // namespace

const Notifications& NotificationsManager::defaultNotifications() {
    const auto days = TimeSpan::FromDays;
    const auto minutes = TimeSpan::FromMinutes;
    // Each row gives the waits, the daily limit (-1 for none) and the reward. Completing the
    // Facebook offer starts a wait of 2 days; dismissals in a row then give 3 days, 7 days and 2
    // days again.
    static const Notifications offers{
        {DailyReward, {DailyReward, {days(1)}, -1, 25}},
        {Facebook, {Facebook, {days(2), days(3), days(7)}, -1, 10}},
        {Twitter, {Twitter, {days(2), days(3), days(7)}, -1, 10}},
        {RewardedAd, {RewardedAd, {minutes(10), minutes(30), days(2)}, 10, 10}},
    };
    return offers;
}

void NotificationsManager::LoadSettings(EconomyVariableSettings& settings) {
    if (!settings.notifications.empty()) notifications = &settings.notifications;
}

bool NotificationsManager::RefreshActiveNotifications() {
    const auto before = std::exchange(active, {});
    for (auto& [name, offer] : *notifications) {
        // An offer that already stands is not asked again. The daily reward is marked here too,
        // but the next line keeps it off the list.
        if (!offer.available && IsReadyAndAvailable(name)) MakeAvailable(offer);
        if (!offer.available || name == DailyReward) continue;
        // A video offer that stands is still hidden while no ad is available, and returns without
        // a new wait.
        if (name != RewardedAd || Economy::isRewardedAdAvailable()) active.push_back(name);
    }
    return active != before;
}

int NotificationsManager::GetActiveNotificationsCount() {
    Notification* daily = GetNotification(DailyReward);
    const bool isDailyReady = daily && daily->IsReady();
    if (isDailyReady) MakeAvailable(*daily);
    return static_cast<int>(active.size()) + (isDailyReady ? 1 : 0);
}

bool NotificationsManager::IsReadyAndAvailable(NotificationName name) {
    // A countdown asks in every frame.
    if (std::exchange(lastAsked, name) != name) Log::Info("IsReadyAndAvailable {}", ToString(name));
    if (name == Facebook && !Economy::isFacebookAvailable()) return false;
    if (name == Twitter && !Economy::isTwitterAvailable()) return false;
    if (name == RewardedAd && !CanOfferVideo()) return false;
    Notification* offer = GetNotification(name);
    return offer && offer->IsReady();
}

bool NotificationsManager::CanOfferVideo() {
    const bool hasVideo = Economy::isRewardedAdAvailable();
    Log::Info("{} is ready : Economy.isRewardedAdAvailable= {}", ToString(RewardedAd), Utils::BoolText(hasVideo));
    return hasVideo && Economy::GetTotalPlayTime() >= kPlaySecondsBeforeVideos;
}

void NotificationsManager::Complete(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Complete();
    // Ends the short first wait of the daily reward: from now on GetCooldown uses its list.
    offer->everCollected = true;
    // Removed at once, so the next refresh compares with the shortened list and does not report
    // this change.
    std::erase(active, name);
}

void NotificationsManager::Dismiss(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Dismiss();
    // Dismiss has already moved the index on, so 1 means the first dismissal since the last
    // completion and 2 the second.
    offer->everClosedOnce |= offer->currentCooldown == 1;
    offer->everClosedTwice |= offer->currentCooldown == 2;
    std::erase(active, name);
}

int NotificationsManager::GetRemainingSeconds(NotificationName name) {
    const Notification* offer = GetNotification(name);
    return offer ? offer->GetRemainingSeconds() : -1;
}

int NotificationsManager::GetReward(NotificationName name) {
    const Notification* offer = GetNotification(name);
    return offer ? offer->reward : 0;
}

Notification* NotificationsManager::GetNotification(NotificationName name) {
    if (const auto found = notifications->find(name); found != notifications->end()) return &found->second;
    Log::Warning("WTF : {} not found for NotificationsManager->GetNotification", ToString(name));
    return nullptr;
}

bool NotificationsManager::CheckForCheating() {
    const DateTime now = Time::Utc();
    bool hasCheated = false;
    for (auto& [name, offer] : *notifications) {
        // A wait that begins in the future would last too long. If the clock goes back by a day, a
        // one-day wait would take two; restarting it from now makes it one.
        if (offer.lastCompleted <= now) continue;
        offer.available = false;
        offer.lastCompleted = now;
        offer.everCheated = hasCheated = true;
    }
    return hasCheated;
}

}  // namespace orb
