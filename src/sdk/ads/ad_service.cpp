/*
 * Stands between the game and the provider: while there is no provider, a request is logged and
 * dropped instead of reaching a null pointer. Show requests note their placement in AdStatic
 * before they are forwarded, so that reports about the ad can find it.
 */
#include "sdk/ads/ad_service.h"

#include "engine/core/log.h"
#include "sdk/ads/ad_static.h"
#include "sdk/ads/optional_services.h"

namespace orb {

bool AdServiceBase::ShowInterstitial(const std::string& placement, Action onClose) {
    // Removed ads are tested first, so that case logs no warning. The callback runs here because
    // no provider will run it.
    if (RemoveAdsStatus::IsRemoveAds() || !RequireProvider()) {
        if (onClose) onClose();
        return false;
    }
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::Interstitial);
    return Provider()->ShowInterstitial(std::move(onClose));
}

void AdServiceBase::ShowRewardedVideo(const std::string& placement, Action onReceive) {
    if (!RequireProvider()) return;
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::RewardedVideo);
    Provider()->ShowRewardedVideo(std::move(onReceive));
}

bool AdServiceBase::RequireProvider() const {
    if (!Provider()) Log::Warning("Ad provider is not initialized.");
    return Provider() != nullptr;
}

void AdServiceBase::Forward(void (IAdProvider::*operation)()) {
    if (RequireProvider()) (Provider()->*operation)();
}

}  // namespace orb
