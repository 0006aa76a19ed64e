/*
 * Builds the parameter lists for both forms of the ad event and turns their enum values into the
 * texts that are sent. The newer form starts from a fixed set of texts and appends amounts and
 * extras; the older one adds only those optional texts that are set. Texts are matched to enum
 * values by position, so reordering an enum means reordering its table too.
 */
#include "sdk/ads/ad_track_event.h"

#include <algorithm>

#include "engine/platform/device.h"

namespace orb {

// Replaces all five fields, including the format given to the constructor; an empty argument
// clears what was there.
void TrackingScript_AdTrack::AddAdInfo(EAdFormat adFormat, std::string adUnitId, std::string adPlacement,
                                       EAdPlatform adPlatform, std::string adNetwork) {
    ad_format = adFormat;
    ad_unit_id = std::move(adUnitId);
    placement = std::move(adPlacement);
    ad_platform = adPlatform;
    ad_network = std::move(adNetwork);
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddAdditionalInfo(const std::string& key, std::string text) {
    // Only the extras are searched, so keys stay unique among themselves but are not compared with
    // fixed names such as "placement".
    const auto existing = std::ranges::find(additional_info, key, &Parameter::name);
    if (existing == additional_info.end()) {
        additional_info.push_back({key, std::move(text)});
    } else {
        Debugger::LogError("Additional info already contains key: " + key);
        existing->value = std::move(text);
    }
    return *this;
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddBidPrice(double price) {
    bid_price = price;
    return *this;
}

TrackingScript_AdTrack& TrackingScript_AdTrack::AddWaterfallName(std::string name) {
    waterfall_name = std::move(name);
    return *this;
}

ParameterList TrackingScript_AdTrack::Parameters() const {
    // load_fail is the third action and takes the third text. A new action needs its text at the
    // same place in this list.
    const std::string_view action =
        EnumName(action_name, {"opportunity", "request", "load_fail", "sdk_success", "load_success", "show",
                               "show_fail", "show_success", "show_end", "click"});
    // Admob has the value 1, so its table starts at 1 and None falls outside it. The network state
    // is read here, when the list is built, not when the event was created.
    ParameterList parameters = WithTexts({}, {{"action_name", action},
                                              {"ad_format", ToTrackingString(ad_format)},
                                              {"ad_platform", EnumName(ad_platform, {"Admob"}, 1)},
                                              {"ad_unit_id", ad_unit_id},
                                              {"ad_network", ad_network},
                                              {"placement", placement},
                                              {"opportunity_id", opportunity_id},
                                              {"network_error_info", network_error_info},
                                              {"mediation_error_info", mediation_error_info},
                                              {"status_internet", CheckInternet()}});
    // An amount of 0 or less is left out, so a missing parameter can also mean that nothing was
    // set.
    if (value > 0) parameters.push_back({"value", value});
    if (bid_price > 0) parameters.push_back({"bid_price", bid_price});
    if (!waterfall_name.empty()) parameters.push_back({"waterfall_name", waterfall_name});
    parameters.insert(parameters.end(), additional_info.begin(), additional_info.end());
    return parameters;
}

std::string_view TrackingScript_AdTrack::CheckInternet() {
    return Device::IsNetworkReachable() ? "1" : "0";
}

ParameterList EventTracking_AdsTrack::Parameters() const {
    ParameterList parameters = WithTexts(
        {}, {{"action_name", EnumName(action_name, {"request", "load", "load_fail", "show", "show_fail", "click"})},
             {"ad_format", EnumName(ad_format, {"inter", "reward_ads", "banner", "open_ads"})},
             {"ad_platform", EnumName(ad_platform, {"primary", "admob", "secondary"})}});
    const auto add = [&](const char* name, const std::optional<std::string>& text) {
        if (text) parameters.push_back({name, *text});
    };
    add("ad_source", ad_source);
    add("placement", placement);
    // Unlike in the newer form, this is not measured here; it is whatever the creator of the event
    // has set.
    add("status_internet", status_internet);
    add("ad_unit_name", ad_unit_name);
    add("mediation_error_info", mediation_error_info);
    add("network_error_info", network_error_info);
    add("request_attempts", request_attempts);
    return parameters;
}

EventTracking_AdsTrack::Ad_Format AdTrackConverter::ToAdFormat(EAdFormat format) {
    using enum EventTracking_AdsTrack::Ad_Format;
    // AppOpen and None both end in the default branch, so a caller that may hold either must be
    // ready for the exception.
    switch (format) {
        case EAdFormat::Interstitial: return inter;
        case EAdFormat::RewardedVideo: return reward_ads;
        case EAdFormat::Banner: return banner;
        default: throw std::out_of_range("format");
    }
}

}  // namespace orb
