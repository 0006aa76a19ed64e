#pragma once

#include <map>

#include "sdk/ads/ad_network.h"
#include "services/service_settings.h"

namespace orb {

class HouseAdScreen;
class HouseBanner;

/// An ad network without a server. Its ads are tips on the game, and pay nothing.
class HouseAdNetwork final : public Component, public IAdNetwork {
public:
    static constexpr const char* kSourceName = "house";

    AdFill fill = AdFill::Rewarded;
    Ref<HouseAdScreen> screen;
    Ref<HouseBanner> banner;

    void Initialize(const std::vector<std::string>& testDevices,
                    std::function<void(const std::vector<AdapterStatus>&)> done) override;
    /// Its screen always holds the game.
    void SetPausesGame(bool /*pausesForFullScreenAds*/) override {}
    void Preload(const std::vector<PreloadConfiguration>& configurations,
                 std::function<void(const AdUnit&)> onAvailable) override;
    bool IsAvailable(const AdUnit& unit) const override;
    std::optional<PreloadedAd> Poll(const AdUnit& unit) override;
    void Show(const PreloadedAd& ad, AdListener listener) override;
    std::unique_ptr<IBannerView> CreateBanner(const BannerConfiguration& configuration, AdListener listener) override;
    /// Shows what its buffers hold.
    void OpenInspector(std::function<void(const std::string& error)> done) override;

    void OnCreate() override { IAdNetwork::Register(*this); }

private:
    bool Serves(EAdFormat format) const;
    void LoadOne(const AdUnit& unit);

    std::map<EAdFormat, int> buffered;
    std::function<void(const AdUnit&)> onAdAvailable;
};

}  // namespace orb
