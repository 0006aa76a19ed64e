#pragma once

#include <array>
#include <optional>
#include <vector>

#include "economy/economy_variable_settings.h"
#include "economy/level_data.h"
#include "economy/notifications_manager.h"
#include "economy/social_manager.h"
#include "engine/scene/component.h"

namespace orb {

class EconomyPlayTimeTimer;
struct HttpResponse;

/// The arena layer's lives, wildcards, points and reward offers. It follows the run by itself: a start costs a life,
/// and a finish is scored. Without an instance the static operations change nothing and give neutral answers.
class Economy final : public Component {
public:
    using LevelData = orb::LevelData;
    using TutorialLevelData = orb::TutorialLevelData;
    using AdLocationName = AdManager::AdLocationName;
    using SharePlatform = SocialManager::SharePlatform;

    // These two carry the change that was asked for, even if the count could not follow.
    static inline Event<int> LivesChangedEvent;
    static inline Event<int> WildcardsChangedEvent;
    static inline Event<> ActiveNotificationsChangedEvent;
    static inline Event<bool> SharingFinishedEvent;
    static inline Event<> FinishedWatchingAdEvent;
    static inline Event<bool> FinishedWatchingRewardedAdEvent;

    static bool hasInstance() { return static_cast<bool>(instance); }
    static bool applicationVersionChanged() { return instance && instance->_applicationVersionChanged; }
    /// It also saves by itself on going to the background and on quitting.
    static void Save();
    /// Whole seconds in the foreground, over all launches.
    static int GetTotalPlayTime();

    // Lives and wildcards (economy.cpp). Taking more than there is leaves none, and gives false.

    /// -1 without an economy.
    static int lives() { return instance ? instance->_lives : -1; }
    static int wildcards() { return Count(&Economy::_wildcards); }
    static bool AddLives(int livesToAdd);
    static bool ConsumeLife();
    static bool AddWildcards(int wildcardsToAdd);
    static bool ConsumeWildcard();
    static int totalLivesSpent() { return Count(&Economy::_totalLivesSpent); }
    static int totalLivesRewarded() { return Count(&Economy::_totalLivesRewarded); }
    static int totalWildcardsSpent() { return Count(&Economy::_totalWildcardsSpent); }
    static int totalWildcardsRewarded() { return Count(&Economy::_totalWildcardsRewarded); }
    static int livesSpentPerWildcard() { return Count(&Economy::_livesSpentPerWildcard); }

    // Records and points (economy_levels.cpp)

    /// The live record; null when there is no such level.
    static LevelData* GetLevelData(int levelNumber);
    /// Index p has the limit for point p + 1. Empty when there is no such level.
    static PointTimes GetPointTimesForLevel(int levelNumber);
    /// -1 when it cannot be scored.
    static int GetNumberOfPointsForTime(int levelNumber, float timeInSeconds);
    static int totalPoints();
    static bool IsArenaLocked(int arenaNumber);
    static int livesForRecord() { return instance ? instance->currentSettings.livesForRecord : 0; }
    static void RefreshHighestFinishedLevel();
    static int GetHighestFinishedLevel(bool refresh);
    /// What unlocked arenas still owe, and the payment of it.
    static int GetWildcardsForArenaUnlock();
    static void AddWildcardsForArenaUnlock();

    // Downloaded settings (economy_updates.cpp)

    /// Whether a newer set waits to be applied.
    static bool gameDataUpdated();
    /// The points that records would gain by it.
    static int GetBonusPointsForLevel(int levelNumber);
    /// The same by level number; empty when no set waits.
    static std::vector<int> bonusPoints();
    static int totalBonusPoints();
    /// Puts it in force, and saves.
    static void ApplyNewSettings();

    // Ads, sharing and offers (economy_hooks.cpp)

    /// Ads and sharing start with this, which is for when the player has consented.
    static void InitServices();
    static bool CanShowAd(AdLocationName adLocation);
    /// Ends in `FinishedWatchingAdEvent`, unless no ad can be shown.
    static void ShowAd(AdLocationName adLocation);
    static bool isRewardedAdAvailable();
    static void ShowRewardedAd();
    static bool isFacebookAvailable();
    static bool isTwitterAvailable();
    /// A post for a reward has no picture; any other carries the share card, whatever `imagePath` says.
    static void Share(SharePlatform platform, bool withReward, const std::string& imagePath);

    static bool IsNotificationReadyAndAvailable(NotificationName notificationName);
    /// Pays its lives, starts its wait and saves.
    static void CompleteNotification(NotificationName notificationName);
    static void DismissNotification(NotificationName notificationName);
    static int GetNotificationReward(NotificationName notificationName);
    static int GetNotificationRemainingSeconds(NotificationName notificationName);
    static bool RefreshActiveNotifications();
    static int GetActiveNotificationsCount();
    static std::vector<NotificationName> GetActiveNotifications();
    static void ResetOSNotificationBadgeIcon() {}
    static void ScheduleOSNotificationForDailyReward() {}

    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnAfterFrame() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    static constexpr const char* kCurrentPrefix = "kEcSettings_";
    static constexpr const char* kNewPrefix = "kEcSettings_new_";
    static constexpr int kCounterCount = 10;

    /// What a save writes of the player's own progress; the settings are saved with it, and by their own changes.
    struct Progress {
        int bonusStartPoints = 0;
        int lives = 0;
        int wildcards = 0;
        DateTime dateOfFirstLaunch;
        DateTime dateOfLastAdShown;
        std::array<int, kCounterCount> counters{};  ///< In the order of `ForEachCounter`.
        std::vector<int> arenasUnlockedAtLevelFinish;
        std::vector<LevelData> userLevelData;

        bool operator==(const Progress&) const = default;
    };

    static int Count(int Economy::*counter) { return instance ? *instance.*counter : 0; }
    void Init();
    void InitPlayTimeTimer();
    void StartPlayTimeTimer();
    void PausePlayTimeTimer();
    void PlayTimeChanged(const std::string& newPlayTimeString);
    void RewardLives(int reward);

    // economy_store.cpp
    void LoadInfoFromStoredPrefs();
    void LoadEconomySettings();
    void SaveInfoToStoredPrefs();
    /// Copies the progress into `progress`, reusing its room.
    void TakeProgress();
    void SaveUserData();
    void SaveEconomySettings();
    template <class Visit>
    void ForEachCounter(Visit visit);

    void GameStateChanged();
    void CheckpointReached(int checkPointNumber);
    void LogFirstLevelEntry(int levelNumber);
    void LevelStarted(int levelNumber);
    void IncreaseAttempts(int levelNumber);
    void CheckRecordAttemptStart(int levelNumber);
    void CheckRecordAttemptFinish();
    void LevelFinished(int levelNumber);
    static int GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds, const EconomyVariableSettings& settings);

    void RequestNewSettings();
    void TakeDownload(const HttpResponse& response);
    void RecalculatePoints();

    static NotificationsManager* Offers();
    void InitNotifications();
    void SharingResult(SharePlatform platform, bool success);
    void FinishedWatchingAd();
    void FinishedWatchingRewardedVideo(bool success);

    static inline Ref<Economy> instance;
    static inline int highestFinishedLevel = 0;

    bool isLoaded = false;  ///< Until it is, a save would wipe the store.
    bool hasQuit = false;
    bool _applicationVersionChanged = false;
    DateTime dateOfFirstLaunch;

    int _lives = 0;
    int _wildcards = 0;
    int _totalLivesSpent = 0;
    int _totalLivesRewarded = 0;
    int _totalWildcardsSpent = 0;
    int _totalWildcardsRewarded = 0;
    int _livesSpentPerWildcard = 0;    ///< Since the last wildcard.
    int livesRewardedPerPlayTime = 0;  ///< Since the last bracket of play time.
    int totalPlayTime = 0;             ///< As of the last load or save; the timer has the running total.
    Ref<EconomyPlayTimeTimer> playTimeTimer;

    std::vector<LevelData> userLevelData;
    int bonusStartPoints = 0;
    std::vector<int> arenasUnlockedAtLevelFinish;  ///< Those whose wildcards are not yet paid.
    bool awaitsScore = false;                      ///< A run has started and was not yet scored.
    int lastCheckPoint = -1;
    int currentCheckPoint = 0;
    std::optional<float> recordAttemptRecord;  ///< The time to beat, while an attempt is in progress.
    int _recordAttemptsStarted = 0;
    int _recordAttemptsAchieved = 0;
    Progress progress;
    std::optional<Progress> savedProgress;  ///< What the store holds, or nothing before the first save.

    EconomyVariableSettings currentSettings{kCurrentPrefix};
    std::optional<EconomyVariableSettings> newSettings;
    std::string newLevelTimesURL;
    bool requestRunning = false;  ///< A failure leaves it set, so that this launch tries no more.

    std::optional<AdManager> adManager;
    DateTime dateOfLastAdShown;
    DateTime dateAppReceivedFocus;
    int playTimeInMinutesAtLastRewardedVideo = 0;
    std::optional<SocialManager> socialManager;
    bool rewardOnSuccess = false;
    std::optional<NotificationsManager> notificationsManager;
};

}  // namespace orb
