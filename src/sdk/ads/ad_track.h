#pragma once

#include <map>

#include "sdk/ads/ad_track_event.h"

namespace orb {

/// Ties the events of one format together by an opportunity: an identifier that is opened when the wait for an ad
/// begins, and replaced once one was shown or has failed.
class AdTrack {
public:
    static void StartOpportunity(EAdFormat adFormat);
    /// An ad is there for the opportunity. Only the first time is tracked.
    static void OpportunitySuccess(EAdFormat adFormat);
    static void TrackAdShowFailNotReadyEvent(const std::string& position, EAdFormat adFormat);
    /// Sends the event under the current opportunity of its format, and not at all when there is none.
    static void TrackInOpportunity(TrackingScript_AdTrack event);

private:
    enum class EOptStatus { Loading, LoadSuccess };
    struct OptData {
        std::string ID;
        EOptStatus Status;
    };

    static inline std::map<EAdFormat, OptData> OptMap;
};

struct AdProviderPropertyTracking {
    static constexpr std::string_view AD_PROVIDER_PROPERTY = "ad_provider";

    static void TrackAdProvider(EAdProvider adProvider);
};

}  // namespace orb
