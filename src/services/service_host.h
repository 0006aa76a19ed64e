#pragma once

#include "sdk/global_service.h"

namespace orb {

/// What the services ask of the game above them, and tell it. A component of the meta game implements this and calls
/// `IServiceHost::Register(*this)` when it is created. While there is none, these steps are skipped.
class IServiceHost : public IGlobalService<IServiceHost> {
public:
    /// The save record's level, for the loading screen's events.
    virtual int PlayerLevel() const = 0;

    /// The consent step is over, whatever came of it: the splash screen may go on.
    virtual void OnConsentGathered() = 0;
    /// Events reach the analytics client from now on.
    virtual void OnAnalyticsReady() = 0;
    /// This run's remote values have arrived.
    virtual void OnRemoteConfigFetched() = 0;

    // For the usage record.
    virtual void OnInterstitialShown() = 0;
    virtual void OnRewardedAdShown() = 0;
};

}  // namespace orb
