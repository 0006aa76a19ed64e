/*
 * Moves the player's progress between UserPrefs and the economy's fields. Loading replaces absent
 * values with starting ones and clamps the counts. Saving first copies the fields into `progress`,
 * writes the stored values from that copy, and then remembers it as `savedProgress`.
 * ForEachCounter is shared by loading, copying and writing, which keeps keys and fields matched.
 * The current settings and a waiting downloaded set are loaded and saved along with the progress.
 */
#include "economy/counting.h"
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "economy/stored_text.h"
#include "engine/scene/time.h"
#include "foundation/format_error.h"
#include "foundation/globals.h"
#include "foundation/user_prefs.h"
#include "foundation/utils/text.h"

namespace orb {
namespace {

// These texts name values already on players' devices; changing one, even the lower-case d in
// `kDateOfLastAdShown`, makes the old value unreadable and starts it afresh.
constexpr const char* kBonusStartPoints = "kBonusStartPoints";
constexpr const char* kLives = "kLives";
constexpr const char* kWildcards = "kWildcards";
constexpr const char* kDateOfLastAdShown = "kdateOfLastAdShown";
constexpr const char* kDateOfFirstLaunch = "kDateOfFirstLaunch";
constexpr const char* kAppVersion = "kAppVersion";
constexpr const char* kPendingArenas = "kArenasUnlockedAtLevelFinish";
constexpr const char* kLevelData = "kLevelData_";
constexpr const char* kTutorialLevelData = "kTutorialLevelData";

/// A stored -1 counts as absent.
int ReadStock(const char* key, int starting, int most) {
    const int stock = UserPrefs::getInt(key, -1);
    // The starting value is returned as it is, while a stored one is clamped: for lives, 12000
    // becomes 9999 and -7 becomes 0.
    return stock == -1 ? starting : std::clamp(stock, 0, most);
}

// Supplies the bonus points when none are stored, one for each finished lesson.
int CountFinishedLessons() {
    const auto userTutorialLevelData = TutorialLevelData::DecodeAll(UserPrefs::getString(kTutorialLevelData, ""));
    return static_cast<int>(std::ranges::count_if(userTutorialLevelData, &TutorialLevelData::finished));
}

std::vector<int> ReadPendingArenas() {
    std::vector<int> arenas;
    const std::string text = UserPrefs::getString(kPendingArenas, "");
    for (const auto arena : Utils::Split(text, stored::kListSeparator)) {
        // Caught entry by entry, so that one damaged number costs only itself: from 2, x and 3,
        // arenas 2 and 3 are kept and a warning is logged.
        try {
            if (!arena.empty()) arenas.push_back(Utils::ParseInt(arena));
        } catch (const FormatError& error) {
            stored::WarnOfDamage(kPendingArenas, error.what());
        }
    }
    return arenas;
}

}  // namespace

/// The counts that start at 0, with their keys.
template <class Visit>
void Economy::ForEachCounter(Visit visit) {
    // TakeProgress and SaveUserData match counters by their position in this list, so both must
    // walk it in the same order. A new line here also needs room in `progress.counters`, whose
    // `at` throws when the index is out of range.
    visit("kPlayTimeAtLastRewardedVideo", playTimeInMinutesAtLastRewardedVideo);
    visit("kTotalLivesSpent", _totalLivesSpent);
    visit("kTotalLivesRewarded", _totalLivesRewarded);
    visit("kTotalWildcardsSpent", _totalWildcardsSpent);
    visit("kTotalWildcardsRewarded", _totalWildcardsRewarded);
    visit("kTotalPlayTime", totalPlayTime);
    visit("kLivesRewardedPerPlayTime", livesRewardedPerPlayTime);
    visit("kLivesSpentPerWildcard", _livesSpentPerWildcard);
    visit("kRecordAttemptsStarted", _recordAttemptsStarted);
    visit("kRecordAttemptsAchieved", _recordAttemptsAchieved);
}

void Economy::LoadInfoFromStoredPrefs() {
    // -1 is passed as the starting value to mark "nothing stored", since ReadStock does not clamp
    // it; a stored 0 stays 0 and does not lead to a count of lessons.
    bonusStartPoints = ReadStock(kBonusStartPoints, -1, INT_MAX);
    if (bonusStartPoints == -1) bonusStartPoints = CountFinishedLessons();
    _lives = ReadStock(kLives, EconomySettings::startingLives, EconomySettings::maxLives);
    _wildcards = ReadStock(kWildcards, EconomySettings::startingWildcards, EconomySettings::maxWildcards);
    dateOfFirstLaunch = stored::ReadDate(kDateOfFirstLaunch, Time::Utc().Date());
    dateOfLastAdShown = stored::ReadDate(kDateOfLastAdShown, Time::Utc());
    const std::string version = UserPrefs::getString(kAppVersion, "");
    // With no stored version, as on a first launch, nothing counts as changed.
    _applicationVersionChanged = !version.empty() && version != Globals::applicationVersion;
    // The visitor takes the counter by reference, which is how loading fills the fields; the
    // visitors used for saving take it by value.
    ForEachCounter([](const char* key, int& counter) { counter = ReadStock(key, 0, INT_MAX); });
    arenasUnlockedAtLevelFinish = ReadPendingArenas();
    LoadEconomySettings();
    userLevelData = LevelData::DecodeAll(UserPrefs::getString(kLevelData, ""));
}

void Economy::LoadEconomySettings() {
    currentSettings.LoadFromStoredPrefs(true);
    // Built first because loading needs the object, then dropped if nothing was loaded, so a
    // present `newSettings` means that a set is waiting.
    if (!newSettings.emplace(kNewPrefix).LoadFromStoredPrefs(false)) newSettings.reset();
}

void Economy::SaveInfoToStoredPrefs() {
    // Before loading, the fields do not yet hold the player's progress, and writing them would
    // replace what is stored.
    if (!isLoaded) return;
    // The play time runs on in the timer; it is written with whatever else is saved.
    if (playTimeTimer) totalPlayTime = playTimeTimer->GetTotalPlayTime();
    // Must precede SaveUserData, which reads `progress` and not the live fields.
    TakeProgress();
    SaveUserData();
    SaveEconomySettings();
    // Comes after all the values are set, so that the save covers them.
    UserPrefs::StartSave();
    savedProgress = progress;
}

void Economy::TakeProgress() {
    progress.bonusStartPoints = bonusStartPoints;
    progress.lives = _lives;
    progress.wildcards = _wildcards;
    progress.dateOfFirstLaunch = dateOfFirstLaunch;
    progress.dateOfLastAdShown = dateOfLastAdShown;
    int counter = 0;
    ForEachCounter([&](const char*, int value) { progress.counters.at(counter++) = value; });
    progress.arenasUnlockedAtLevelFinish = arenasUnlockedAtLevelFinish;
    progress.userLevelData = userLevelData;
}

// Written from the copy that the frame-end check compares, so that nothing is saved that it does not look at.
void Economy::SaveUserData() {
    UserPrefs::setInt(kBonusStartPoints, progress.bonusStartPoints);
    UserPrefs::setInt(kLives, progress.lives);
    UserPrefs::setInt(kWildcards, progress.wildcards);
    UserPrefs::setDate(kDateOfFirstLaunch, progress.dateOfFirstLaunch);
    UserPrefs::setDate(kDateOfLastAdShown, progress.dateOfLastAdShown);
    UserPrefs::setString(kAppVersion, Globals::applicationVersion);
    int counter = 0;
    ForEachCounter([&](const char* key, int) { UserPrefs::setInt(key, progress.counters.at(counter++)); });
    UserPrefs::setString(kPendingArenas, stored::JoinInts(progress.arenasUnlockedAtLevelFinish));
    UserPrefs::setString(kLevelData, LevelData::Encode(progress.userLevelData));
}

void Economy::SaveEconomySettings() {
    currentSettings.SaveToStoredPrefs();
    if (newSettings) newSettings->SaveToStoredPrefs();
}

}  // namespace orb
