#pragma once

#include <chrono>

#include "sdk/global_service.h"

namespace orb {

enum class AttributionEnvironment { Sandbox, Production };

inline std::string_view ToString(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
}

/// What became of a tracked event.
struct EventWithStatus {
    std::string EventToken;
    std::string Timestamp;
    bool IsSuccess = false;
    std::string Message;
    std::string JsonResponse;  ///< The server's answer, as JSON text.
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;

    bool operator==(const AdRevenue&) const = default;
};

/// Finds out which campaign brought a player. Every answer arrives on the main thread, in a later frame.
class IAttributionClient : public IGlobalService<IAttributionClient> {
public:
    /// The text is empty while nothing is known.
    using Answer = std::function<void(const std::string&)>;

    struct Configuration {
        std::string appToken;
        AttributionEnvironment environment{};
        ELogLevel logLevel{};
        std::function<void(const EventWithStatus&)> onEventReport;
        Answer onCampaignChanged;
    };

    virtual void Start(Configuration configuration) = 0;
    virtual void RequestId(std::chrono::milliseconds timeout, Answer answer) = 0;
    virtual void RequestCampaign(Answer answer) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace orb
