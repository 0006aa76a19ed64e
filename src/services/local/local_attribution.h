#pragma once

#include "sdk/attribution/attribution_client.h"

namespace orb {

/// Attribution without a server: the identifier is the install's own, no campaign ever brought the player, and what
/// is tracked goes no further than the SDK's log.
class LocalAttribution final : public Component, public IAttributionClient {
public:
    void Start(Configuration configuration) override { onEventReport = std::move(configuration.onEventReport); }
    void RequestId(std::chrono::milliseconds timeout, Answer answer) override;
    void RequestCampaign(Answer answer) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    void OnCreate() override { IAttributionClient::Register(*this); }

private:
    std::function<void(const EventWithStatus&)> onEventReport;
};

}  // namespace orb
