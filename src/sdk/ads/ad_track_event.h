#pragma once

#include <optional>

#include "sdk/ads/ad_format.h"
#include "sdk/tracker/tracking_sink.h"

namespace orb {

enum class EAdPlatform { None, Admob };

/// One step in the life of an ad. Empty texts and amounts of 0 are not sent.
class TrackingScript_AdTrack final : public TrackingScriptBase {
public:
    static constexpr std::string_view EVENT_NAME = "ad_track";
    enum class ACTION_NAME {
        opportunity,
        request,
        load_fail,
        sdk_success,
        load_success,
        show,
        show_fail,
        show_success,
        show_end,
        click
    };

    TrackingScript_AdTrack(ACTION_NAME action, EAdFormat format) : action_name(action), ad_format(format) {}

    ACTION_NAME action_name;
    EAdFormat ad_format;
    EAdPlatform ad_platform = EAdPlatform::None;
    std::string ad_unit_id;
    std::string ad_network;
    std::string placement;
    std::string opportunity_id;
    std::string network_error_info;
    std::string mediation_error_info;
    double value = 0;
    double bid_price = 0;
    std::string waterfall_name;
    ParameterList additional_info;

    void AddAdInfo(EAdFormat adFormat, std::string adUnitId, std::string adPlacement, EAdPlatform adPlatform,
                   std::string adNetwork);
    /// A key that is there already is logged as an error, and takes the new text.
    TrackingScript_AdTrack& AddAdditionalInfo(const std::string& key, std::string text);
    TrackingScript_AdTrack& AddBidPrice(double price);
    TrackingScript_AdTrack& AddWaterfallName(std::string name);

    std::string_view EventName() const override { return EVENT_NAME; }
    ParameterList Parameters() const override;

private:
    static std::string_view CheckInternet();
};

/// The older form of that event, for reports that still expect its names.
class EventTracking_AdsTrack final : public TrackingScriptBase {
public:
    enum class ACTION_NAME { request, load, load_fail, show, show_fail, click };
    enum class Ad_Format { inter, reward_ads, banner, open_ads };
    enum class Ad_Platform { primary, admob, secondary };

    ACTION_NAME action_name{};
    Ad_Format ad_format{};
    Ad_Platform ad_platform{};
    /// Each is sent when it is set, even to an empty text.
    std::optional<std::string> ad_source, placement, status_internet, ad_unit_name, mediation_error_info,
        network_error_info, request_attempts;

    std::string_view EventName() const override { return TrackingScript_AdTrack::EVENT_NAME; }
    ParameterList Parameters() const override;
};

struct AdTrackConverter {
    /// Throws `std::out_of_range` for a format other than interstitial, rewarded video and banner.
    static EventTracking_AdsTrack::Ad_Format ToAdFormat(EAdFormat format);
};

}  // namespace orb
