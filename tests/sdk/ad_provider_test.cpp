#include <gmock/gmock.h>

#include "sdk/ads/network_ad_provider.h"
#include "sdk/remote_config.h"
#include "sdk/tracker/tracking_sink.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace testing;

/// All that the provider leans on, behaving as badly as the house network never does.
struct Outside final : Tracked, IAdNetwork, IConsentController, IRemoteConfig, IFirebaseTracking {
    struct Banner final : IBannerView {
        void Load() override {}
        void SetShown(bool) override {}
        std::string SourceName() const override { return {}; }
    };

    std::string remoteValue = "5";
    int starts = 0;
    std::vector<int> numbers;  ///< The refresh rate, then the buffer sizes.
    AdListener listener;

    // Calls `done` before returning and with no adapters, so the provider has to cope with an
    // answer that arrives inside its own call.
    void Initialize(const std::vector<std::string>&,
                    std::function<void(const std::vector<AdapterStatus>&)> done) override {
        ++starts;
        done({});
    }
    void SetPausesGame(bool) override {}
    void Preload(const std::vector<PreloadConfiguration>& buffers, std::function<void(const AdUnit&)>) override {
        for (const auto& buffer : buffers) numbers.push_back(buffer.bufferSize);
    }
    bool IsAvailable(const AdUnit&) const override { return true; }
    std::optional<PreloadedAd> Poll(const AdUnit& unit) override { return PreloadedAd{unit, {}}; }
    void Show(const PreloadedAd&, AdListener given) override { listener = std::move(given); }
    std::unique_ptr<IBannerView> CreateBanner(const BannerConfiguration& banner, AdListener) override {
        numbers.push_back(banner.refreshSeconds);
        return std::make_unique<Banner>();
    }
    void OpenInspector(std::function<void(const std::string&)>) override {}

    // Consent is refused here and gathering it fails as well, yet the network is expected to be
    // started once all the same.
    bool CanRequestAds() const override { return false; }
    std::string ConsentStatus() const override { return {}; }
    void GatherConsent(std::function<void(const std::string&)> done) override { done("no form"); }

    bool IsDataFetched() const override { return true; }
    std::string GetRemoteConfigData(std::string_view, std::string_view) const override { return remoteValue; }
    void LogEvent(std::string_view, const ParameterList&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};

struct AdProviderTest : Test, TestEngine {
    void Start() {
        AdConfig_AdmobDefault::Provide({});
        ServiceLocator::Global()
            .Register<IAdNetwork>(outside)
            .Register<IConsentController>(outside)
            .Register<IRemoteConfig>(outside)
            .Register<IFirebaseTracking>(outside);
        service.Init();
        RunFrames(2);
    }

    Outside outside;
    // Base classes are built before members, so the engine is already there when this initialiser
    // creates the object. `Init` is left to the tests.
    KavoAd_Admob& service = Scene::Create("Ads").Add<KavoAd_Admob>();
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(AdProviderTest, WithoutSettingsOnlyTheCloseCallbackRuns) {
    service.Init();
    // Both calls are handed the same counter, and a total of one means that the close callback ran
    // and the reward did not. A caller waiting for the ad to close can go on, but nothing is
    // earned without an ad.
    EXPECT_FALSE(service.ShowInterstitial("Pause", count));
    service.ShowRewardedVideo("revival", count);
    service.ShowBanner();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("Ad provider is not initialized."), 3);
}

TEST_F(AdProviderTest, FailedConsentAndRepeatedReportsDoNoHarm) {
    const int errorsBefore = Log::ErrorCount();
    Start();
    EXPECT_EQ(log.Take("Failed to gather consent with error: no form"), 1);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    EXPECT_EQ(outside.starts, 1);

    EXPECT_TRUE(service.ShowInterstitial("Pause", count));
    // Each ad gets two reports but may run its callback once: four reports, two calls. The count
    // is still 0 before `RunFrames`, because callbacks are put off to a later frame and not run
    // inside the network's report.
    outside.listener.closed();
    outside.listener.failedToShow("late");
    service.ShowRewardedVideo("revival", count);
    outside.listener.rewardEarned();
    outside.listener.rewardEarned();
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 2);
}

struct RemoteNumberTest : AdProviderTest, WithParamInterface<std::pair<std::string, std::vector<int>>> {};

TEST_P(RemoteNumberTest, IsKeptOnlyFromBreakingTheNetwork) {
    outside.remoteValue = GetParam().first;
    Start();
    log.Take("Failed to gather consent");
    EXPECT_EQ(outside.numbers, GetParam().second);
}

// Each row is the remote text, then the refresh rate and the two buffer sizes. Text that is no
// number gives 5. Numbers below the minimum are raised to it, 1 for the rate and 0 for a buffer,
// so "-4" becomes 1, 0, 0. There is no upper cap: two billion still fits an `int` and passes
// unchanged.
INSTANTIATE_TEST_SUITE_P(, RemoteNumberTest,
                         ValuesIn(std::vector<RemoteNumberTest::ParamType>{
                             {"7", {7, 7, 7}},
                             {"many", {5, 5, 5}},
                             {"-4", {1, 0, 0}},
                             {"0", {1, 0, 0}},
                             {"2000000000", {2000000000, 2000000000, 2000000000}}}));

}  // namespace
}  // namespace orb
