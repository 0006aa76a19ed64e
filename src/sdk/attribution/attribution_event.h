/*
 * Packs four attribution texts into one analytics event and tracks it in a single static call; the
 * sink reads them back through EventName() and Parameters().
 */
#pragma once

#include "sdk/tracker/tracking_sink.h"

namespace orb {

/// Carries an install's attribution into analytics. All four texts are sent, empty or not.
class AdjustCallbackTracking final : public TrackingScriptBase {
public:
    std::string traffic_source_name;
    std::string adid;
    std::string trafic_source_medium;
    std::string ad_group;

    // All four arguments are strings told apart only by position, so a swapped pair compiles and
    // sends wrong data.
    static void TrackEventAdjustCallback(std::string sourceName, std::string id, std::string medium,
                                         std::string group) {
        AdjustCallbackTracking event;
        event.traffic_source_name = std::move(sourceName);
        event.adid = std::move(id);
        event.trafic_source_medium = std::move(medium);
        event.ad_group = std::move(group);
        event.Track();
    }

    std::string_view EventName() const override { return "adjust_callback_track"; }
    // The keys are what analytics receives: respelling one, even to tidy it, sends a different
    // parameter.
    ParameterList Parameters() const override {
        return {{"traffic_source_name", traffic_source_name},
                {"adid", adid},
                {"trafic_source_medium", trafic_source_medium},
                {"ad_group", ad_group}};
    }
};

/// Its older name.
using Event_ADJUST_CALLBACK = AdjustCallbackTracking;

}  // namespace orb
