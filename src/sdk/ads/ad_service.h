#pragma once

#include "sdk/ads/ad_provider.h"
#include "sdk/global_service.h"

namespace orb {

/// The SDK's one entry point for ads. A placement names the spot in the game that asked, for analytics.
class IAdService : public IGlobalService<IAdService> {
public:
    virtual void Init() = 0;

    virtual bool IsInterstitialReady() = 0;
    /// `onClose` runs exactly once: when the ad has gone, or at once, with the result false, when none is shown.
    virtual bool ShowInterstitial(const std::string& placement, Action onClose) = 0;

    virtual bool IsRewardedVideoReady() = 0;
    /// `onReceive` runs only when the reward is earned.
    virtual void ShowRewardedVideo(const std::string& placement, Action onReceive) = 0;

    virtual bool IsBannerShowing() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

/// An ad service that registers itself and forwards to the provider that its `Init` makes.
class AdServiceBase : public Component, public IAdService {
public:
    void OnCreate() override { IAdService::Register(*this); }

    bool IsInterstitialReady() override { return Provider() && Provider()->IsInterstitialReady(); }
    bool ShowInterstitial(const std::string& placement, Action onClose) override;
    bool IsRewardedVideoReady() override { return Provider() && Provider()->IsRewardedVideoReady(); }
    void ShowRewardedVideo(const std::string& placement, Action onReceive) override;
    bool IsBannerShowing() override { return Provider() && Provider()->IsBannerShowing(); }
    void ShowBanner() override { Forward(&IAdProvider::ShowBanner); }
    void HideBanner() override { Forward(&IAdProvider::HideBanner); }
    void DestroyBanner() override { Forward(&IAdProvider::DestroyBanner); }

    /// Null until `Init`.
    virtual IAdProvider* Provider() const = 0;

private:
    bool RequireProvider() const;
    void Forward(void (IAdProvider::*operation)());
};

}  // namespace orb
