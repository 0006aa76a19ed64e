#pragma once

#include "sdk/ads/ad_network.h"
#include "sdk/event_bus.h"

namespace orb {

struct AdmobInitializedEvent : IEvent {};

struct AdLoadedEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
};

/// A full-screen ad has opened.
struct AdImpressionEvent : IEvent {
    std::string AdUnit;
    EAdFormat Format = EAdFormat::None;
    std::string Position;
};

struct AdClickEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
};

struct AdPaidEvent : IEvent {
    EAdFormat Format = EAdFormat::None;
    double Revenue = 0;  ///< US dollars.
};

/// A paid impression as the network gave it, once it has been reported everywhere else.
struct AdmobAdImpressionEvent : IEvent {
    AdValue adInfo;
    EAdFormat adFormat = EAdFormat::None;
    std::string ad_unit_id;
    std::string adNetwork;
};

}  // namespace orb
