#pragma once

#include <optional>
#include <string>

#include "economy/economy_settings.h"
#include "economy/reward_offer.h"
#include "services/ads/ad_manager.h"

namespace orb {

/// A dated set of the economy's tunable values, kept in the preferences store under a prefix.
class EconomyVariableSettings {
public:
    explicit EconomyVariableSettings(std::string prefix = {}) : prefix(std::move(prefix)) {}

    std::string prefix;
    DateTime date;  ///< The zero date for the built-in values.
    LevelTimes levelTimes;
    AdManager::AdLocations adLocations;
    Notifications notifications;
    int livesForRecord = EconomySettings::livesForRecord;

    /// Empty when the set has none for the level.
    PointTimes GetTimesForLevel(int levelNumber) const;
    /// Takes the values of a set that is dated later, and keeps its own last ads and the progress of its offers.
    bool Overwrite(const EconomyVariableSettings& newSettings);

    /// What is missing or damaged takes its built-in value. Without `useDefaults`, false when no set is stored.
    bool LoadFromStoredPrefs(bool useDefaults);
    void SaveToStoredPrefs() const;
    void DeleteFromStoredPrefs() const;

    // The downloaded form (settings_document.cpp). A document with any fault is refused whole; `log` says why.

    bool LoadJson(std::string_view encodedJson, bool log);
    static std::optional<EconomyVariableSettings> LoadFromJson(std::string keyPrefix, std::string_view encodedJson,
                                                               bool log);

private:
    std::string KeyOf(AdManager::AdLocationName name) const;
    std::string KeyOf(NotificationName name) const;
};

}  // namespace orb
