/*
 * Fetches a newer set of economy settings and holds it in `newSettings` beside the current one
 * until ApplyNewSettings swaps it in. In between, the bonus functions work out what the player
 * would gain by rating the stored records against the waiting set.
 */
#include <numeric>

#include "economy/economy.h"
#include "engine/platform/http.h"
#include "foundation/globals.h"

namespace orb {

void Economy::RequestNewSettings() {
    if (std::exchange(requestRunning, true)) return;
    if (newLevelTimesURL.empty()) return Log::Info("No text found at adress : ");
    Http::Get(newLevelTimesURL, this, &Economy::TakeDownload);
}

void Economy::TakeDownload(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Log::Warning("Error getting new settings {}",
                            response.error.empty() ? std::to_string(response.status) : response.error);
    }
    if (response.body.empty()) return Log::Warning("No text found at adress : {}", newLevelTimesURL);

    requestRunning = false;
    Log::Info("Downloaded new settings from : {}", newLevelTimesURL);
    const auto downloaded = EconomyVariableSettings::LoadFromJson(kNewPrefix, response.body, false);
    // The waiting set is touched only after a successful parse, so a bad download leaves an
    // earlier one intact.
    if (!downloaded) return Log::Warning("Could not parse new settings.");
    if (!newSettings) newSettings.emplace(kNewPrefix);
    newSettings->Overwrite(*downloaded);
    Log::Info("Parsed new settings : {}", newSettings->date.ToString());
}

bool Economy::gameDataUpdated() {
    // A set with an equal or older date, or without level times, does not count as an update.
    return instance && instance->newSettings && instance->newSettings->date > instance->currentSettings.date &&
           !instance->newSettings->levelTimes.empty();
}

int Economy::GetBonusPointsForLevel(int levelNumber) {
    const LevelData* level = GetLevelData(levelNumber);
    if (!level || !gameDataUpdated()) return 0;
    // Stricter limits, or a level without a rated time (-1), give 0 and not a loss. A record worth
    // 2 points now and 3 under the new limits gives 1.
    return std::max(
        GetNumberOfPointsForTimeI(levelNumber, level->record, *instance->newSettings) - level->currentPoints, 0);
}

std::vector<int> Economy::bonusPoints() {
    std::vector<int> bonus;
    if (!gameDataUpdated()) return bonus;
    // Starts at 0 so that the index equals the level number; entry 0 is 0, as no such level
    // exists.
    for (int number = 0; number <= Globals::levelsCount; ++number) bonus.push_back(GetBonusPointsForLevel(number));
    return bonus;
}

int Economy::totalBonusPoints() {
    const std::vector<int> bonus = bonusPoints();
    return std::reduce(bonus.begin(), bonus.end());
}

void Economy::ApplyNewSettings() {
    if (!instance) return;
    Economy& economy = *instance;
    // Comes first, because the points, ads and offers below are all refreshed from
    // `currentSettings`.
    if (economy.newSettings) economy.currentSettings.Overwrite(*economy.newSettings);
    economy.RecalculatePoints();
    if (economy.adManager) economy.adManager->LoadSettings(economy.currentSettings.adLocations);
    if (Offers()) Offers()->LoadSettings(economy.currentSettings);

    // Saved before the waiting set is deleted, so that the store never lacks both.
    Save();
    if (economy.newSettings) economy.newSettings->DeleteFromStoredPrefs();
    economy.newSettings.reset();
}

void Economy::RecalculatePoints() {
    int levelNumber = 0;
    for (LevelData& level : userLevelData) {
        // The increment comes before the call, so the first element is rated as level 1. Taking
        // the larger value means that new limits never cost the player points.
        level.currentPoints = std::max(level.currentPoints, GetNumberOfPointsForTime(++levelNumber, level.record));
    }
}

}  // namespace orb
