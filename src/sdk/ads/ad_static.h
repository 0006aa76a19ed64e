#pragma once

#include <string>

#include "sdk/ads/ad_format.h"

namespace orb {

/// What the SDK remembers of ads for the whole run.
class AdStatic {
public:
    static inline EAdProvider CurrentAdProvider = EAdProvider::Default;
    /// Of the last full-screen request that reached a provider.
    static inline std::string CurrentAdPosition;
    static inline EAdFormat CurrentAdFormat = EAdFormat::Interstitial;

    static void SetCurrentAdPosition(std::string position, EAdFormat format);
    /// The placement that impressions and revenue are booked to, a banner's too.
    static std::string GetAdsPosition();
    /// Also reports it as a user property.
    static void SetAdProvider(EAdProvider provider);
    /// The game wanted an ad and none was ready. One such report in 5 s is tracked, whatever its format.
    static void RaiseAdShowFailNotReady(const std::string& position, EAdFormat format);

private:
    static inline double lastTimeRaiseAdShowFailNotReady = 0;
};

}  // namespace orb
