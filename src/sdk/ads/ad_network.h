#pragma once

#include <memory>
#include <optional>

#include "sdk/ads/ad_format.h"
#include "sdk/global_service.h"

namespace orb {

/// What one impression earned.
struct AdValue {
    int64_t micros = 0;  ///< Millionths of the currency's unit.
    std::string currencyCode;
};

/// What a network reports of an ad.
struct AdListener {
    Action opened = [] {};  ///< For a banner: a full-screen page was opened from it.
    Action closed = [] {};
    Action clicked = [] {};
    Action rewardEarned = [] {};
    std::function<void(const AdValue&)> paid = [](const AdValue&) {};
    std::function<void(const std::string& error)> failedToShow = [](const std::string&) {};
};

struct AdUnit {
    EAdFormat format = EAdFormat::None;
    std::string id;
};

struct PreloadConfiguration {
    AdUnit unit;
    int bufferSize = 0;
};

/// A full-screen ad that was taken out of its buffer.
struct PreloadedAd {
    AdUnit unit;
    std::string sourceName;  ///< Of the adapter that loaded it, or empty.
};

struct BannerConfiguration {
    std::string unitId;
    int bufferSize = 0;
    int refreshSeconds = 0;
};

/// A strip along the bottom of the screen that refreshes its own ad. Destroying the view takes it away.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void Load() = 0;
    virtual void SetShown(bool shown) = 0;
    /// Of the adapter that loaded its ad, or empty.
    virtual std::string SourceName() const = 0;
};

struct AdapterStatus {
    std::string name;
    bool isReady = false;
};

/// Where ads come from. Every report arrives on the main thread, in a later frame than the call that led to it.
class IAdNetwork : public IGlobalService<IAdNetwork> {
public:
    virtual void Initialize(const std::vector<std::string>& testDevices,
                            std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual void SetPausesGame(bool pausesForFullScreenAds) = 0;

    /// Keeps a buffer for each configuration filled, and reports each ad that arrives in one.
    virtual void Preload(const std::vector<PreloadConfiguration>& configurations,
                         std::function<void(const AdUnit&)> onAvailable) = 0;
    virtual bool IsAvailable(const AdUnit& unit) const = 0;
    virtual std::optional<PreloadedAd> Poll(const AdUnit& unit) = 0;
    virtual void Show(const PreloadedAd& ad, AdListener listener) = 0;

    virtual std::unique_ptr<IBannerView> CreateBanner(const BannerConfiguration& configuration,
                                                      AdListener listener) = 0;

    /// Shows the network's own diagnostics. The error is empty when all went well.
    virtual void OpenInspector(std::function<void(const std::string& error)> done) = 0;
};

/// The network's consent form for personalised ads. It keeps the player's answer itself.
class IConsentController : public IGlobalService<IConsentController> {
public:
    virtual bool CanRequestAds() const = 0;
    virtual std::string ConsentStatus() const = 0;
    /// Shows the form if one is required. Every caller is answered once; the error is empty when all went well.
    virtual void GatherConsent(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace orb
