/*
 * Decides from a table of locations, two times and the network whether an ad may show, and passes
 * requests for rewarded videos on to an `IRewardedVideo`. `CanShowAd` changes nothing, so the
 * caller must keep both times itself. The end of an ad is reported through events rather than
 * return values.
 */
#include "services/ads/ad_manager.h"

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "foundation/globals.h"
#include "services/ads/rewarded_video.h"

namespace orb {

const AdManager::AdLocations AdManager::defaultAdLocations{
    {AdLocationName::PlayerDeath, {.enabled = true, .cooldown = 600, .appFocusDelay = 120}},
    {AdLocationName::BackToMenu,
     {.enabled = true, .cooldown = 180, .appFocusDelay = 90, .type = InterstitialAdType::Video}},
    {AdLocationName::LevelReset, {.enabled = true, .cooldown = 240, .appFocusDelay = 120}},
};

void AdManager::LoadSettings(const AdLocations& table) {
    if (!table.empty()) adLocations = table;
}

bool AdManager::CanShowAd(AdLocationName adLocationName, DateTime lastTimeShown, DateTime timeAppReceivedFocus) const {
    // Until `LoadSettings` has been given a table with entries, `adLocations` is empty and every
    // location is refused.
    const auto found = adLocations.find(adLocationName);
    if (found == adLocations.end() || !found->second.enabled) return false;
    const DateTime now = Time::Utc();
    // Both waits must be over. With 180 and 90, as for BackToMenu by default, an ad shown 200
    // seconds ago and focus regained 60 seconds ago still give false, because 60 is less than 90.
    return now >= lastTimeShown + TimeSpan::FromSeconds(found->second.cooldown) &&
           now >= timeAppReceivedFocus + TimeSpan::FromSeconds(found->second.appFocusDelay) &&
           Device::IsNetworkReachable();
}

bool AdManager::CanShowRewardedAd() const {
    const IRewardedVideo* video = IRewardedVideo::Find();
    return video && video->IsReady() && Device::IsNetworkReachable();
}

void AdManager::ShowRewardedAd() {
    IRewardedVideo* video = IRewardedVideo::Find();
    // Here the event is raised before the call returns, so a listener has to be subscribed
    // beforehand.
    if (!video || !video->IsReady()) return FinishedWatchingAdEvent.Raise();
    // `self` goes away with this object, so a callback that comes after that fails to lock it and
    // returns.
    video->Show([self = std::weak_ptr(self)](bool earned) {
        const auto alive = self.lock();
        if (!alive) return;
        (*alive)->FinishedWatchingAdEvent.Raise();
        (*alive)->RewardedVideoFinishedEvent.Raise(earned);
    });
}

void AdManager::HandleShowVideoAdResult() {
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

const char* ToString(AdManager::AdLocationName name) {
    // The enum's number is the index, so the names must keep the order of `AdLocationName`.
    constexpr const char* kNames[] = {"None", "PlayerDeath", "BackToMenu", "LevelReset"};
    return kNames[static_cast<int>(name)];
}

std::optional<AdManager::AdLocationName> ParseAdLocationName(std::string_view text) {
    // "None" has no entry in the default table and so never matches. A new location can be parsed
    // only once it has an entry there.
    for (const auto& [name, location] : AdManager::defaultAdLocations) {
        if (text == ToString(name)) return name;
    }
    return std::nullopt;
}

}  // namespace orb
