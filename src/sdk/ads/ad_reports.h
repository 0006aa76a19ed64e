#pragma once

#include "sdk/ads/ad_network.h"

/// Passes on what the network says of an ad: to analytics, to attribution and to the event buses.
namespace orb::AdReports {

void Loaded(const AdUnit& unit);
/// Also opens the next opportunity.
void Opened(const PreloadedAd& ad);
/// Also opens the next opportunity.
void FailedToShow(const PreloadedAd& ad, const std::string& error);
void Clicked(const PreloadedAd& ad);
void Closed(const PreloadedAd& ad);
/// Whatever its currency, the amount is taken as US dollars.
void ImpressionSuccessEvent(const AdValue& adInfo, const AdUnit& unit, const std::string& adNetwork);

}  // namespace orb::AdReports
