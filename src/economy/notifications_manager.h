#pragma once

#include "economy/reward_offer.h"

namespace orb {

class EconomyVariableSettings;

/// Decides which reward offers stand, and books what the player does with them. It works on the offers of a settings
/// set, so that their progress is saved with it.
class NotificationsManager {
public:
    using NotificationName = orb::NotificationName;
    using Notification = orb::Notification;

    static const Notifications& defaultNotifications();

    /// The set must outlive its use here. One without offers leaves those in force.
    void LoadSettings(EconomyVariableSettings& settings);

    /// What the offer centre lists. The daily reward has a card of its own and is never among them.
    const std::vector<NotificationName>& activeNotifications() const { return active; }
    /// True when the list changed.
    bool RefreshActiveNotifications();
    /// For the badge: those listed, and the daily reward when it is ready.
    int GetActiveNotificationsCount();
    bool IsReadyAndAvailable(NotificationName name);

    void Complete(NotificationName name);
    void Dismiss(NotificationName name);
    int GetRemainingSeconds(NotificationName name);
    int GetReward(NotificationName name);
    /// Null, with a warning, when there is no such offer.
    Notification* GetNotification(NotificationName name);

    /// Restarts each wait that began in the future, as it does once the clock is set back. True when there was one.
    bool CheckForCheating();

    // The device's own notifications, which the game does not use

    static void ScheduleDailyRewardLocalNotification(DateTime /*fireDate*/) {}
    static void CancelAllLocalNotifications() {}
    static void ResetAppBadgeIcon() {}
    static void RegisterForLocalNotification() {}

private:
    bool CanOfferVideo();

    Notifications none;
    Notifications* notifications = &none;
    std::vector<NotificationName> active;
    NotificationName lastAsked = NotificationName::None;
};

}  // namespace orb
