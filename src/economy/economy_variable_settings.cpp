/*
 * Keeps a dated set of economy values in the preferences store and merges a later set into the one
 * in force. LoadFromStoredPrefs falls back to built-in values piece by piece, and
 * SaveToStoredPrefs writes the same keys, which KeyOf builds from the prefix. The date does two
 * jobs: the zero date means that nothing is stored, and Overwrite accepts a set only when its date
 * is later. Saving and deleting walk the maps in memory, so they reach just the places and offers
 * that the object holds.
 */
#include "economy/economy_variable_settings.h"

#include "economy/notifications_manager.h"
#include "economy/settings_keys.h"
#include "economy/stored_text.h"
#include "engine/scene/time.h"
#include "foundation/format_error.h"
#include "foundation/user_prefs.h"
#include "foundation/utils/text.h"

namespace orb {
namespace {

using namespace settings_key;
using AdLocation = AdManager::AdLocation;

// Stands for a missing number, so a stored cooldown of -1 reads as no stored location.
constexpr int kAbsent = -1;

/// "1;31,24,18,12,9".
std::string EncodeTimes(const LevelTimes::value_type& entry) {
    return std::to_string(entry.first) + stored::kFieldSeparator +
           stored::Join(entry.second, stored::kListSeparator, stored::FloatText);
}

// Touches the table last, so a refused entry leaves the level's built-in limits in place.
// "1;31,24,18,12,9" sets row 1 to those five limits.
void DecodeTimesInto(LevelTimes& table, std::string_view entry) {
    const auto fields = Utils::Split(entry, stored::kFieldSeparator);
    PointTimes times;
    for (const auto limit : Utils::Split(fields.back(), stored::kListSeparator)) {
        times.push_back(stored::ParseFloat(limit));
    }
    if (fields.size() != 2 || !AreValidPointTimes(times)) throw FormatError("a level with its limits", entry);
    table[Utils::ParseInt(fields[0])] = times;
}

LevelTimes ReadLevelTimes(const std::string& key) {
    LevelTimes table = EconomySettings::timesForLevel;
    const std::string text = UserPrefs::getString(key, "");
    for (const auto entry : Utils::Split(text, stored::kEntrySeparator)) {
        try {
            // Empty pieces are skipped, so an empty text yields the built-in table and no warning.
            if (!entry.empty()) DecodeTimesInto(table, entry);
        } catch (const FormatError& error) {
            stored::WarnOfDamage(key, error.what());
        }
    }
    return table;
}

AdLocation ReadAdLocation(const std::string& key, const AdLocation& builtIn) {
    const int cooldown = UserPrefs::getInt(key + kCooldown, kAbsent);
    // The cooldown alone decides whether a location is stored, as WriteAdLocation always writes
    // one.
    if (cooldown == kAbsent) return builtIn;
    return {.enabled = UserPrefs::getBool(key + kEnabled, false),
            .cooldown = cooldown,
            .appFocusDelay = UserPrefs::getInt(key + kDelay, kAbsent),
            .type = static_cast<AdManager::InterstitialAdType>(UserPrefs::getInt(key + kType, kAbsent)),
            .lastDateShown = stored::ReadDate(key + kLastDate, {})};
}

void WriteAdLocation(const std::string& key, const AdLocation& location) {
    UserPrefs::setBool(key + kEnabled, location.enabled);
    UserPrefs::setInt(key + kCooldown, location.cooldown);
    UserPrefs::setInt(key + kDelay, location.appFocusDelay);
    UserPrefs::setInt(key + kType, static_cast<int>(location.type));
    UserPrefs::setDate(key + kLastDate, location.lastDateShown);
}

// Decodes into a separate offer, because a failed Decode leaves half-read fields behind. `builtIn`
// is a copy, so stamping the daily reward does not alter the shared defaults. With the stamp the
// first reward is 15 minutes away; the zero date would make it ready at once.
Notification ReadOffer(const std::string& key, Notification builtIn) {
    if (UserPrefs::HasKey(key)) {
        if (Notification offer; offer.Decode(UserPrefs::getString(key, ""))) return offer;
        Log::Warning("LoadNotifications: notification decoding failed for key: {}", key);
    }
    // A new player waits for the first daily reward too.
    if (builtIn.name == NotificationName::DailyReward) builtIn.lastCompleted = Time::Utc();
    return builtIn;
}

}  // namespace

PointTimes EconomyVariableSettings::GetTimesForLevel(int levelNumber) const {
    const auto found = levelTimes.find(levelNumber);
    return found == levelTimes.end() ? PointTimes{} : found->second;
}

bool EconomyVariableSettings::Overwrite(const EconomyVariableSettings& newSettings) {
    // An equal date is refused too, so the same set is not taken twice.
    if (newSettings.date <= date) return false;
    date = newSettings.date;
    if (!newSettings.levelTimes.empty()) levelTimes = newSettings.levelTimes;
    for (const auto& [name, location] : newSettings.adLocations) {
        // For a known place try_emplace changes nothing and gives the existing entry, whose
        // `lastDateShown` survives the assignment below. A new place enters as it comes, and
        // places that the new set lacks stay.
        AdLocation& own = adLocations.try_emplace(name, location).first->second;
        own = {location.enabled, location.cooldown, location.appFocusDelay, location.type, own.lastDateShown};
    }
    for (const auto& [name, offer] : newSettings.notifications) {
        notifications.try_emplace(name, offer).first->second.Overwrite(offer);
    }
    livesForRecord = newSettings.livesForRecord;
    return true;
}

bool EconomyVariableSettings::LoadFromStoredPrefs(bool useDefaults) {
    date = stored::ReadDate(prefix + kDate, {});
    // With defaults allowed a zero date is no obstacle, since each read below has its own
    // fallback.
    if (!useDefaults && date == DateTime{}) return false;
    levelTimes = ReadLevelTimes(prefix + kLevelTimes);
    for (const auto& [name, builtIn] : AdManager::defaultAdLocations) {
        adLocations[name] = ReadAdLocation(KeyOf(name), builtIn);
    }
    for (const auto& [name, builtIn] : NotificationsManager::defaultNotifications()) {
        notifications[name] = ReadOffer(KeyOf(name), builtIn);
    }
    livesForRecord = UserPrefs::getInt(prefix + kLivesForRecord, EconomySettings::livesForRecord);
    return true;
}

void EconomyVariableSettings::SaveToStoredPrefs() const {
    UserPrefs::setDate(prefix + kDate, date);
    // An empty table writes nothing, so a table stored earlier stays under its key.
    if (!levelTimes.empty()) {
        UserPrefs::setString(prefix + kLevelTimes, stored::Join(levelTimes, stored::kEntrySeparator, EncodeTimes));
    }
    for (const auto& [name, location] : adLocations) WriteAdLocation(KeyOf(name), location);
    for (const auto& [name, offer] : notifications) UserPrefs::setString(KeyOf(name), offer.Encode());
    UserPrefs::setInt(prefix + kLivesForRecord, livesForRecord);
}

void EconomyVariableSettings::DeleteFromStoredPrefs() const {
    for (const char* key : {kDate, kLevelTimes, kLivesForRecord}) UserPrefs::DeleteKey(prefix + key);
    for (const auto& [name, location] : adLocations) {
        for (const char* key : {kEnabled, kCooldown, kDelay, kType, kLastDate}) UserPrefs::DeleteKey(KeyOf(name) + key);
    }
    for (const auto& [name, offer] : notifications) UserPrefs::DeleteKey(KeyOf(name));
    UserPrefs::Save();
}

std::string EconomyVariableSettings::KeyOf(AdManager::AdLocationName name) const {
    return prefix + kAdLocations + ToString(name);
}

std::string EconomyVariableSettings::KeyOf(NotificationName name) const {
    return prefix + kNotifications + ToString(name);
}

}  // namespace orb
