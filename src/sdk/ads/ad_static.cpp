/*
 * Holds the placement and format of the latest full-screen request for later reports, notes the
 * provider in use, and limits how often a missing ad is reported.
 */
#include "sdk/ads/ad_static.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "sdk/ads/ad_track.h"

namespace orb {
namespace {

constexpr double kNotReadyReportGap = 5;

}  // namespace

void AdStatic::SetCurrentAdPosition(std::string position, EAdFormat format) {
    CurrentAdPosition = std::move(position);
    CurrentAdFormat = format;
}

std::string AdStatic::GetAdsPosition() {
    const bool isFullScreen = CurrentAdFormat == EAdFormat::Interstitial || CurrentAdFormat == EAdFormat::RewardedVideo;
    return isFullScreen ? CurrentAdPosition : std::string();
}

void AdStatic::SetAdProvider(EAdProvider provider) {
    CurrentAdProvider = provider;
    // A failure to track is only logged; the provider set above stays in force.
    try {
        AdProviderPropertyTracking::TrackAdProvider(provider);
    } catch (const std::exception& error) {
        Log::Warning("Failed to track ad provider: {}", error.what());
    }
}

void AdStatic::RaiseAdShowFailNotReady(const std::string& position, EAdFormat format) {
    // After a report at 10 s, a miss at 14 s is dropped and one at 15 s is tracked again. A
    // dropped miss leaves the opportunity as it is.
    if (Time::Now() - lastTimeRaiseAdShowFailNotReady < kNotReadyReportGap) return;
    lastTimeRaiseAdShowFailNotReady = Time::Now();
    AdTrack::TrackAdShowFailNotReadyEvent(position, format);
    AdTrack::StartOpportunity(format);
}

}  // namespace orb
