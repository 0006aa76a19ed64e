/*
 * Turns what is reported of an ad into tracking events, event-bus events and, for revenue, an
 * attribution record. Loads, shows and failures are tracked under the current opportunity of their
 * format, and a show or a failure then opens the next one. Clicks and closes are tracked directly,
 * without an opportunity identifier.
 */
#include "sdk/ads/ad_reports.h"

#include "sdk/ads/ad_events.h"
#include "sdk/ads/ad_static.h"
#include "sdk/ads/ad_track.h"
#include "sdk/attribution/attribution_client.h"
#include "sdk/tracker/analytics_client.h"

namespace orb::AdReports {
namespace {

using Step = TrackingScript_AdTrack::ACTION_NAME;

constexpr float kMicrosPerUnit = 1e6f;

// The placement is read when the report comes in, not kept with the ad, so it is that of the
// latest request noted in AdStatic.
TrackingScript_AdTrack Describe(Step step, const PreloadedAd& ad) {
    TrackingScript_AdTrack event(step, ad.unit.format);
    event.AddAdInfo(ad.unit.format, ad.unit.id, AdStatic::GetAdsPosition(), EAdPlatform::None, ad.sourceName);
    return event;
}

}  // namespace

void Loaded(const AdUnit& unit) {
    // App-open ads are announced on the bus but not tracked; a banner passes through without
    // either.
    const bool isTracked = unit.format == EAdFormat::Interstitial || unit.format == EAdFormat::RewardedVideo;
    if (isTracked || unit.format == EAdFormat::AppOpen) IEventExtension::Raise(AdLoadedEvent{{}, unit.id, unit.format});
    if (!isTracked) return;
    // Sent once per opportunity, while the load_success below goes out for each ad that arrives
    // while one is open.
    AdTrack::OpportunitySuccess(unit.format);
    AdTrack::TrackInOpportunity(Describe(Step::load_success, {unit, {}}));
}

void Opened(const PreloadedAd& ad) {
    IEventExtension::Raise(AdImpressionEvent{{}, ad.unit.id, ad.unit.format, AdStatic::GetAdsPosition()});
    // Has to precede StartOpportunity, which replaces the identifier that this event must carry.
    AdTrack::TrackInOpportunity(Describe(Step::show_success, ad));
    AdTrack::StartOpportunity(ad.unit.format);
}

void FailedToShow(const PreloadedAd& ad, const std::string& error) {
    TrackingScript_AdTrack event(Step::show_fail, ad.unit.format);
    event.ad_unit_id = ad.unit.id;
    event.network_error_info = error;
    AdTrack::TrackInOpportunity(std::move(event));
    AdTrack::StartOpportunity(ad.unit.format);
}

void Clicked(const PreloadedAd& ad) {
    IEventExtension::Raise(AdClickEvent{{}, ad.unit.format});
    Describe(Step::click, ad).Track();
}

void Closed(const PreloadedAd& ad) {
    Describe(Step::show_end, ad).Track();
}

void ImpressionSuccessEvent(const AdValue& adInfo, const AdUnit& unit, const std::string& adNetwork) {
    // 2500 micros come out as about 0.0025.
    const double revenue = static_cast<float>(adInfo.micros) / kMicrosPerUnit;
    const std::string placement = AdStatic::GetAdsPosition();
    // Either client may be absent; the other one and the bus events are served all the same.
    if (IAnalyticsClient* analytics = IAnalyticsClient::Find()) {
        analytics->LogEvent("paid_ad_impression", {{"ad_platform", "admob"},
                                                   {"currency", "usd"},
                                                   {"value", revenue},
                                                   {"ad_unit_name", unit.id},
                                                   {"ad_network", adNetwork},
                                                   {"ad_format", std::string(ToTrackingString(unit.format))},
                                                   {"placement", placement}});
    }
    if (IAttributionClient* attribution = IAttributionClient::Find()) {
        attribution->TrackAdRevenue({"admob_sdk", revenue, "USD", adNetwork, unit.id, placement});
    }
    IEventExtension::Raise(AdPaidEvent{{}, unit.format, revenue});
    // Carries the AdValue unchanged, so listeners still see the network's own currency and micros.
    IEventExtension::Raise(AdmobAdImpressionEvent{{}, adInfo, unit.format, unit.id, adNetwork});
}

}  // namespace orb::AdReports
