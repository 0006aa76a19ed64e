/*
 * Copies the remote settings service's texts into static values at Init and again at each update
 * the service announces, with the built-in default standing in for whatever it lacks.
 */
#include "services/remote/remote_variables.h"

namespace orb {
namespace {

std::string TextOf(std::string_view key, const char* fallback) {
    const IRemoteSettings* service = IRemoteSettings::Find();
    if (!service) return fallback;
    const auto value = service->Values().find(key);
    return value == service->Values().end() ? fallback : value->second;
}

}  // namespace

void RemoteVariables::Init() {
    static Subscription following;
    // Ends the subscription of an earlier call, so that a repeated Init leaves one follower and
    // not two.
    following.End();
    UpdateValues();
    if (IRemoteSettings* service = IRemoteSettings::Find()) {
        following = service->Updated.Subscribe(&ServiceLocator::Global(), UpdateValues);
    }
}

void RemoteVariables::UpdateValues() {
    crossPromoButtonLabel = TextOf("crossPromoButtonLabel", default_crossPromoButtonLabel);
    crossPromoURL = TextOf("crossPromoURL", default_crossPromoURL);
    crossPromoURL_android = TextOf("crossPromoURL_android", default_crossPromoURL_android);
    // The text must be a number to its last character: "15" gives 15, while "12a" is refused as a
    // whole and gives the default 11.
    crossPromoThresholdLevel =
        ParseRemoteNumber<int>(TextOf("crossPromoThresholdLevel", "")).value_or(default_crossPromoThresholdLevel);
    xiaomiAdsGameId = TextOf("xiaomiAdsGameId", default_xiaomiAdsGameId);
    xiaomiAdsRewardedVideoPlacementId =
        TextOf("xiaomiAdsRewardedVideoPlacementId", default_xiaomiAdsRewardedVideoPlacementId);
    xiaomiAdsVideoPlacementId = TextOf("xiaomiAdsVideoPlacementId", default_xiaomiAdsVideoPlacementId);
}

}  // namespace orb
