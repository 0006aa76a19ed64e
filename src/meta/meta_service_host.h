#pragma once

#include "engine/scene/component.h"
#include "services/service_host.h"

namespace orb {

/// Passes what the services report on to the game manager, the usage record and the splash screen.
class MetaServiceHost final : public Component, public IServiceHost {
public:
    int PlayerLevel() const override;
    void OnConsentGathered() override;
    void OnAnalyticsReady() override;
    void OnRemoteConfigFetched() override;
    void OnInterstitialShown() override;
    void OnRewardedAdShown() override;

    void OnCreate() override { Register(*this); }
};

}  // namespace orb
