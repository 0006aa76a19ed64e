#pragma once

/// The names of a settings set's values, which the store and the downloaded document share.
namespace orb::settings_key {

constexpr const char* kDate = "date_";
constexpr const char* kLevelTimes = "levelTimes_";
constexpr const char* kAdLocations = "adLocations_";
constexpr const char* kNotifications = "notifications_";
constexpr const char* kLivesForRecord = "livesForRecord";

// Of an ad location
constexpr const char* kEnabled = "_enabled";
constexpr const char* kCooldown = "_cooldown";
constexpr const char* kDelay = "_delay";
constexpr const char* kType = "_type";
constexpr const char* kLastDate = "_lastDate";

// Only in the document
constexpr const char* kName = "_name";
constexpr const char* kCooldowns = "_cooldowns";
constexpr const char* kDailyLimit = "_dailyLimit";
constexpr const char* kReward = "_reward";

}  // namespace orb::settings_key
