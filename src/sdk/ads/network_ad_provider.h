#pragma once

#include "sdk/ads/ad_network.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/ad_settings.h"

namespace orb {

/// Drives the ad network: gathers consent, starts it, keeps its buffers and its banner, and shows its ads.
class AdAdmobDefault final : public Tracked, public IAdProvider, public IAdFullScreenShowingState {
public:
    static constexpr std::string_view AdmobBannerRefreshRateRemoteConfigKey = "admob_banner_refresh_rate";
    static constexpr std::string_view InterstitialPreloadBufferSizeRemoteConfigKey = "interstitial_preload_buffer_size";
    static constexpr std::string_view RewardedVideoPreloadBufferSizeRemoteConfigKey =
        "rewarded_video_preload_buffer_size";

    void Configure(const AdUnitData& data) { units = data; }
    const AdUnitData& Units() const { return units; }

    void Init() override;
    bool IsInterstitialReady() override { return IsReady(Interstitial()); }
    bool ShowInterstitial(Action onClose) override;
    bool IsRewardedVideoReady() override { return IsReady(RewardedVideo()); }
    void ShowRewardedVideo(Action onReceive) override;
    bool IsBannerShowing() const override { return isBannerShowing; }
    void ShowBanner() override { SetBannerShown(true); }
    void HideBanner() override { SetBannerShown(false); }
    /// For the rest of the run.
    void DestroyBanner() override;
    bool IsShowing() const override { return isFullScreenAdShowing; }

private:
    AdUnit Interstitial() const { return {EAdFormat::Interstitial, units.interstitialId}; }
    AdUnit RewardedVideo() const { return {EAdFormat::RewardedVideo, units.rewardedVideoId}; }

    void GatherConsent(IConsentController& consent);
    void InitAdmob();
    void OnAdsInitialized(const std::vector<AdapterStatus>& adapters);
    void InitBanner(IAdNetwork& network);
    void PreLoad(IAdNetwork& network);
    void SetBannerShown(bool shown);

    static bool IsReady(const AdUnit& unit);
    static std::optional<PreloadedAd> Take(const AdUnit& unit);
    AdListener ListenTo(const PreloadedAd& ad, Action onGone);

    /// The network is started once in a run, whichever provider asks.
    static inline bool isInitialized = false;
    AdUnitData units;
    std::unique_ptr<IBannerView> bannerView;
    bool isBannerShowing = false;
    bool isFullScreenAdShowing = false;
};

/// The ad service on that provider.
class KavoAd_Admob final : public AdServiceBase {
public:
    /// Without the settings asset there is no provider.
    void Init() override;
    AdAdmobDefault* Provider() const override { return provider.get(); }

private:
    std::unique_ptr<AdAdmobDefault> provider;
};

}  // namespace orb
