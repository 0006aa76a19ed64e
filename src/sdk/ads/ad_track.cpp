/*
 * Keeps one current opportunity for each ad format and stamps its identifier on the events of that
 * format. StartOpportunity must come first: until then, events sent through TrackInOpportunity are
 * dropped.
 */
#include "sdk/ads/ad_track.h"

#include <random>

#include <fmt/core.h>

#include "sdk/string_extension.h"

namespace orb {
namespace {

using Step = TrackingScript_AdTrack::ACTION_NAME;

/// Not drawn from the game's seeded stream: asking for an ad must not change a run.
std::string NewIdentifier() {
    std::random_device entropy;
    // Masked to 16 bits because the width in {:04x} is only a minimum; a larger number would print
    // more than four digits. The groups come to 8-4-4-4-12 digits.
    const auto half = [&] { return entropy() & 0xffff; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), half(), half(), half(), half(),
                       entropy());
}

}  // namespace

void AdTrack::StartOpportunity(EAdFormat adFormat) {
    // Replaces an opportunity that is still open. The entry must be in place before the next line,
    // which looks up its identifier there.
    OptMap[adFormat] = {NewIdentifier(), EOptStatus::Loading};
    TrackInOpportunity({Step::opportunity, adFormat});
}

void AdTrack::OpportunitySuccess(EAdFormat adFormat) {
    const auto opportunity = OptMap.find(adFormat);
    // A second ad for the same opportunity finds LoadSuccess and stops here, until
    // StartOpportunity sets Loading again.
    if (opportunity == OptMap.end() || opportunity->second.Status == EOptStatus::LoadSuccess) return;
    opportunity->second.Status = EOptStatus::LoadSuccess;
    TrackInOpportunity({Step::sdk_success, adFormat});
}

void AdTrack::TrackAdShowFailNotReadyEvent(const std::string& position, EAdFormat adFormat) {
    TrackingScript_AdTrack event(Step::show_fail, adFormat);
    event.placement = position;
    event.network_error_info = event.mediation_error_info = "not_ready";
    TrackInOpportunity(std::move(event));
}

void AdTrack::TrackInOpportunity(TrackingScript_AdTrack event) {
    const auto opportunity = OptMap.find(event.ad_format);
    if (opportunity == OptMap.end()) return;
    event.opportunity_id = opportunity->second.ID;
    event.Track();
}

void AdProviderPropertyTracking::TrackAdProvider(EAdProvider adProvider) {
    FirebaseTrackingUtility::SetUserProperty(AD_PROVIDER_PROPERTY, StringExtension::EnumToSnakeCase(adProvider));
}

}  // namespace orb
