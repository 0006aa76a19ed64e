/*
 * Serves ads from counters instead of a server. `Preload` orders loads, each of which raises the
 * counter of its format and reports the unit; `Poll` takes one ad off and orders its replacement.
 * `Show` then hands the listener to the full-screen card, which reports the rest of the ad's life.
 * Banners bypass the counters and drive one shared strip. Callbacks made here go through
 * `Engine::Post`, not from inside the call that asked for them.
 */
#include "services/local/house_ad_network.h"

#include <fmt/core.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "sdk/debug/sdk_debugger.h"
#include "services/local/house_ad_screen.h"
#include "services/local/house_banner.h"

namespace orb {
namespace {

/// Without a strip, it is a banner that never finds an ad.
class BannerView final : public IBannerView {
public:
    explicit BannerView(Ref<HouseBanner> strip) : strip(strip) {}
    // The strip is a scene object that the view merely refers to, so it has to be hidden when the
    // view goes.
    ~BannerView() override { SetShown(false); }

    void Load() override {
        isLoaded = true;
        // Applies a wish to be shown that came before the load.
        SetShown(isShown);
    }
    void SetShown(bool shown) override {
        // The wish is kept even while nothing is loaded, and `Load` reads it later.
        isShown = shown;
        if (strip) strip->Object().SetActive(isShown && isLoaded);
    }
    std::string SourceName() const override { return strip && isLoaded ? HouseAdNetwork::kSourceName : ""; }

private:
    Ref<HouseBanner> strip;
    bool isLoaded = false;
    bool isShown = false;
};

}  // namespace

void HouseAdNetwork::Initialize(const std::vector<std::string>& /*testDevices*/,
                                std::function<void(const std::vector<AdapterStatus>&)> done) {
    Engine::Post(this, [this, done] { done({{kSourceName, fill != AdFill::None}}); });
}

void HouseAdNetwork::Preload(const std::vector<PreloadConfiguration>& configurations,
                             std::function<void(const AdUnit&)> onAvailable) {
    onAdAvailable = std::move(onAvailable);
    // However large a buffer is asked for, the house holds no more ads of a kind than it has room for.
    constexpr int kRoom = 20;
    for (const auto& [unit, bufferSize] : configurations) {
        // A buffer size of 50 gives 20 loads, and zero gives none. A format that is not served
        // gets none either.
        for (int i = 0; i < std::min(bufferSize, kRoom) && Serves(unit.format); ++i) LoadOne(unit);
    }
}

bool HouseAdNetwork::IsAvailable(const AdUnit& unit) const {
    // The lookup comes first because `at` throws for a format that was never loaded.
    return buffered.contains(unit.format) && buffered.at(unit.format) > 0;
}

std::optional<PreloadedAd> HouseAdNetwork::Poll(const AdUnit& unit) {
    if (!IsAvailable(unit)) return std::nullopt;
    --buffered[unit.format];
    // The replacement arrives later: a count of 2 is 1 when this returns, and 2 again once the
    // posted load has run.
    LoadOne(unit);
    return PreloadedAd{unit, kSourceName};
}

void HouseAdNetwork::Show(const PreloadedAd& ad, AdListener listener) {
    // Opening the card again would overwrite the listener of the ad that is on it.
    if (screen->IsOpen()) {
        return Engine::Post(this, [listener] { listener.failedToShow("Another ad is on the screen"); });
    }
    screen->Open(ad.unit.format == EAdFormat::RewardedVideo, listener);
    Engine::Post(this, [listener] {
        listener.opened();
        listener.paid({0, "USD"});
    });
}

std::unique_ptr<IBannerView> HouseAdNetwork::CreateBanner(const BannerConfiguration& configuration,
                                                          AdListener listener) {
    // The strip holds a single listener, so a newer banner takes over the reports from an older
    // one.
    banner->listener = std::move(listener);
    banner->refreshSeconds = configuration.refreshSeconds;
    return std::make_unique<BannerView>(Serves(EAdFormat::Banner) ? banner : nullptr);
}

void HouseAdNetwork::OpenInspector(std::function<void(const std::string& error)> done) {
    SdkDebugger::ShowStringInfo("House ads",
                                fmt::format("Interstitials buffered: {}\nRewarded ads buffered: {}\nBanner: {}",
                                            buffered[EAdFormat::Interstitial], buffered[EAdFormat::RewardedVideo],
                                            Serves(EAdFormat::Banner) ? "served" : "not served"));
    Engine::Post(this, [done] { done({}); });
}

bool HouseAdNetwork::Serves(EAdFormat format) const {
    // Under `Rewarded`, interstitials and banners are refused.
    return fill == AdFill::All || (fill == AdFill::Rewarded && format == EAdFormat::RewardedVideo);
}

// `Preload` must have set `onAdAvailable` by the time the posted task runs, since calling an empty
// function throws.
void HouseAdNetwork::LoadOne(const AdUnit& unit) {
    Engine::Post(this, [this, unit] {
        ++buffered[unit.format];
        onAdAvailable(unit);
    });
}

}  // namespace orb
