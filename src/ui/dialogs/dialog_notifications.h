#pragma once

#include <array>
#include <vector>

#include "economy/social_manager.h"
#include "ui/dialogs/notification_item.h"
#include "ui/dialogs/shell_dialog.h"

namespace orb {

/// Says why an offer cannot be started.
class DialogNotificationsError final : public GenericDialog {
public:
    Ref<Text> labelTitle, labelDescription;
};

/// Where free lives are collected: the daily reward, and a list of the other offers that are open. It is busy, and
/// cannot be closed, from the start of a share or a video until that has failed or been paid.
class DialogNotifications final : public ShellDialog {
public:
    Ref<DialogNotificationsError> dialogNotificationsError;
    Ref<NotificationItem> notificationLives;  ///< The daily reward.
    Ref<NotificationItem> notificationFacebook, notificationTwitter, notificationRewardedAd;
    Ref<Text> textNoNotifications;

    void OnNotification(NotificationItem& item);
    void OnNotificationClose(NotificationItem& item);
    /// After a delay the cards slide to their places; without one they are put there.
    void UpdateList(float delay) { StartRoutine(ArrangeList(delay)); }

    void OnCreate() override;
    void OnFrame() override;

private:
    using Platform = SocialManager::SharePlatform;

    void OnOpen() override;
    void OnClose() override;

    std::array<Ref<NotificationItem>, 3> ListedCards() const;
    void Refresh();
    void RefreshDailyCard();
    Routine ArrangeList(float delay);
    void RemoveCard(NotificationItem& item);

    void CollectDailyReward();
    void StartShare(Platform platform);
    void StartVideo();
    void ShowError(std::string title, std::string description);
    void OnSharingFinished(bool success);
    void OnVideoFinished(bool success);
    Routine PayVideoWhenSeen();
    /// Completes the offer, flies its lives to the counter, and then calls `afterwards`.
    void Pay(NotificationItem& item, Action afterwards);
    void PayAndRemove(NotificationItem& item);

    bool updateLivesTime = false;                 ///< The daily reward is counting down.
    std::vector<Vector2> notificationsPositions;  ///< The slots of the list.
    Platform sharePlatform = Platform::Other;     ///< The share under way, if it is not `Other`.
};

}  // namespace orb
