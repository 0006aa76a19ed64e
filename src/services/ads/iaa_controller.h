#pragma once

#include "sdk/ads/ad_events.h"
#include "sdk/tracker/tracking_sink.h"

namespace orb {

/// The meta game's one way to ads. It keeps interstitials apart, sums up ad revenue, and is the SDK's analytics sink.
///
/// `position` names the spot in the game that asks. A callback may come seconds later, so let it hold a `Ref` to
/// anything that could be gone by then.
class IAAController final : public Component, public IFirebaseTracking {
public:
    /// The first to be created. It outlives scene loads, and a later one destroys its own object.
    static inline Ref<IAAController> Instance;

    /// Covers the screen, and takes all input, from shortly before an interstitial until it has gone.
    Ref<SceneObject> loadingAdsShield;

    /// `actionDone` runs exactly once: after the ad, or at once when none is ready or the last was too recent.
    void ShowInterstitialAds(Action actionDone, const std::string& position, bool ignore_ads_interval = false);
    /// `actionDone` is the reward, and runs only when that is earned.
    void ShowRewardAds(Action actionDone, const std::string& position);
    /// There is no such ad, so `actionDone` runs at once.
    void ShowOpenAds(const Action& actionDone, const std::string& /*position*/) { actionDone(); }
    void ShowBanner();
    void HideBanner();
    /// Whether a full-screen ad, or the shield before one, covers the game.
    bool IsAdOnScreen() const;

    /// Holds interstitials back for the remote `ads_interval` of real time.
    void SetAdsInterval();
    void ShowAdsBreak() { SetShieldShown(true); }
    void InstantHideAdsBreak() { SetShieldShown(false); }
    /// Shows a toast.
    void Message(const std::string& message);

    using IFirebaseTracking::LogEvent;
    void LogEvent(std::string_view eventName, const ParameterList& parameters) override;
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine ShowAfterBreak(Action actionDone, std::string position);
    void SetShieldShown(bool shown);
    void OnAdImpressionEventEvent(const AdImpressionEvent& event);
    void OnAdRevenuePaidEvent(const AdPaidEvent& event);

    /// The real time from which the next interstitial may show.
    double gapEnd = 0;
    EventBinding<AdImpressionEvent> impressionBinding{[this](const auto& event) { OnAdImpressionEventEvent(event); }};
    EventBinding<AdPaidEvent> paidBinding{[this](const auto& event) { OnAdRevenuePaidEvent(event); }};
};

}  // namespace orb
