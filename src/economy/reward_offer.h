#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace orb {

enum class NotificationName { None, DailyReward, Facebook, Twitter, RewardedAd };

const char* ToString(NotificationName name);
/// Nothing for "None", which is no offer.
std::optional<NotificationName> ParseNotificationName(std::string_view text);

/// An offer of lives for a small action: its terms, and what the player has done with it.
struct Notification {
    NotificationName name = NotificationName::None;
    std::vector<TimeSpan> cooldowns;  ///< Completing it starts the first wait; dismissing it, the next.
    int dailyLimit = -1;              ///< Completions in a UTC day; 0 or less is no limit.
    int reward = 0;

    bool available = false;
    int currentCooldown = 0;
    int dailyCount = 0;
    DateTime lastCompleted;  ///< Or dismissed: when the wait began.
    bool everAvailable = false;
    bool everCollected = false;
    bool everClosedOnce = false;
    bool everClosedTwice = false;
    bool everCheated = false;

    bool IsReady();
    TimeSpan GetCooldown() const;
    /// Negative once the wait is over.
    int GetRemainingSeconds() const;
    void Complete();
    void Dismiss();
    void CheckForDailyLimitReset();
    /// Takes the other's terms, and keeps its own progress.
    void Overwrite(const Notification& newNotification);

    std::string Encode() const;
    /// Reads the four terms and as much progress as follows. A failure is logged, and keeps what was read before it.
    bool Decode(std::string_view encoded);
    std::string ToString() const;
};

using Notifications = std::map<NotificationName, Notification>;

}  // namespace orb
