#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace orb {

/// When the arena layer may show an ad. It has no ad network: an ad that is asked for is over at once. Rewarded
/// videos come from an `IRewardedVideo`, when one is registered.
class AdManager {
public:
    enum class AdLocationName { None, PlayerDeath, BackToMenu, LevelReset };
    enum class InterstitialAdType { Static, Video, Combined };

    struct AdLocation {
        bool enabled = false;
        int cooldown = 0;       ///< Seconds since the last ad at any location.
        int appFocusDelay = 0;  ///< Seconds since the app came to the front.
        InterstitialAdType type = InterstitialAdType::Static;
        DateTime lastDateShown;
    };
    using AdLocations = std::map<AdLocationName, AdLocation>;

    static const AdLocations defaultAdLocations;

    AdManager() = default;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    Event<> FinishedWatchingAdEvent;
    Event<bool> RewardedVideoFinishedEvent;  ///< Whether the reward was earned.

    /// An empty table leaves the one in force.
    void LoadSettings(const AdLocations& table);
    bool CanShowAd(AdLocationName adLocationName, DateTime lastTimeShown, DateTime timeAppReceivedFocus) const;
    void ShowAd(AdLocationName /*adLocationName*/) { FinishedWatchingAdEvent.Raise(); }
    bool CanShowRewardedAd() const;
    /// Without a video, only the end of an ad is reported.
    void ShowRewardedAd();

    // For an ad network to call

    void HandleShowVideoAdResult();
    void HandleShowRewardedVideoAdResult() {}
    void JustShowVideoAd() {}
    void JustShowIncentivizedAd() {}
    void LogTypeAndMessage(LogLevel /*type*/, std::string_view /*message*/) {}

private:
    AdLocations adLocations;
    /// A video may end after the economy that asked for it is gone.
    std::shared_ptr<AdManager*> self = std::make_shared<AdManager*>(this);
};

const char* ToString(AdManager::AdLocationName name);
/// Nothing for "None", which is no place.
std::optional<AdManager::AdLocationName> ParseAdLocationName(std::string_view text);

}  // namespace orb
