/*
 * Leads an interstitial through a time gate, a short break behind the shield and then the ad
 * service, and turns the service's impression and payment events into host calls and stored
 * revenue sums. `gapEnd` is the gate: it is infinite while a break runs, and then becomes the
 * present time plus the interval. `OnCreate` makes the object the instance and the analytics sink,
 * before `OnFirstFrame` binds the ad events and starts the service.
 */
#include "services/ads/iaa_controller.h"

#include <limits>

#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/ad_static.h"
#include "sdk/tracker/analytics_client.h"
#include "sdk/while_alive.h"
#include "services/remote/remote_config_control.h"
#include "services/service_host.h"
#include "services/toaster.h"

namespace orb {
namespace {

constexpr float kAdsBreakSeconds = 0.5f;

constexpr std::string_view kTotalRevenueKey = "Total_Revenue";
constexpr std::string_view kUnreportedRevenueKey = "VazeriTroasCache";
constexpr std::string_view kThresholdKey = "vazeri_Threshold";
constexpr float kDefaultThreshold = 0.01f;
constexpr double kThresholdEventDelay = 1;

}  // namespace

void IAAController::OnCreate() {
    // A later copy leaves before it can take over `Instance` or the place of the registered sink.
    if (Instance) return Object().DestroyNow();
    Instance = this;
    IFirebaseTracking::Register(*this);
    Object().KeepAcrossScenes();
}

void IAAController::OnFirstFrame() {
    // Both bindings are in place before `Init`, so that events raised while the service starts are
    // heard too.
    EventBus<AdImpressionEvent>::Register(impressionBinding);
    EventBus<AdPaidEvent>::Register(paidBinding);
    if (IAdService* ads = IAdService::Global()) ads->Init();
}

void IAAController::ShowInterstitialAds(Action actionDone, const std::string& position, bool ignore_ads_interval) {
    // If the last ad was asked for at 100 and the interval is 30, `gapEnd` is 130: a request at
    // 120 just runs `actionDone`, and one at 130 goes on.
    if (!ignore_ads_interval && Time::Real() < gapEnd) return actionDone();
    IAdService* ads = IAdService::Global();
    if (!ads || !ads->IsInterstitialReady()) {
        // The game goes on first, and the failure is reported after that. `gapEnd` is left alone,
        // so the next request may try again at once.
        actionDone();
        AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::Interstitial);
        return;
    }
    // No real time reaches infinity, so an ordinary request made during the break is turned away
    // instead of starting a second routine.
    gapEnd = std::numeric_limits<double>::infinity();
    StartRoutine(ShowAfterBreak(std::move(actionDone), position));
}

Routine IAAController::ShowAfterBreak(Action actionDone, std::string position) {
    ShowAdsBreak();
    // Game time; but with the game paused behind a shield that takes all input, that would never pass.
    for (float waited = 0;
         waited<kAdsBreakSeconds; waited += Time::Scale()> 0 ? Time::Delta() : Time::UnscaledDelta()) {
        co_await NextFrame{};
    }
    // The interval counts from the moment the ad is asked for, not from its closing. This also
    // replaces the infinity, which would otherwise hold back ordinary requests for good.
    SetAdsInterval();
    // The ad may close after this routine has ended, so the callback keeps its own copy of
    // `actionDone`. The shield goes down first, so that the game has its input back when
    // `actionDone` runs.
    const Action onClose = WhileAlive(this, [this, actionDone] {
        InstantHideAdsBreak();
        actionDone();
    });
    if (IAdService* ads = IAdService::Global()) {
        ads->ShowInterstitial(position, onClose);
    } else {
        onClose();
    }
}

void IAAController::ShowRewardAds(Action actionDone, const std::string& position) {
    IAdService* ads = IAdService::Global();
    // With no video ready, `actionDone` is dropped, because no reward was earned, and the player
    // is sent a message instead.
    if (ads && ads->IsRewardedVideoReady()) return ads->ShowRewardedVideo(position, std::move(actionDone));
    Message("Failed to load Reward Ad!");
    AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::RewardedVideo);
}

void IAAController::ShowBanner() {
    IAdService* ads = IAdService::Global();
    if (ads && !ads->IsBannerShowing()) ads->ShowBanner();
}

void IAAController::HideBanner() {
    if (IAdService* ads = IAdService::Global()) ads->HideBanner();
}

bool IAAController::IsAdOnScreen() const {
    const IAdFullScreenShowingState* state = IAdFullScreenShowingState::Find();
    return (loadingAdsShield && loadingAdsShield->IsActive()) || (state && state->IsShowing());
}

void IAAController::SetAdsInterval() {
    const Ref<RemoteConfigControl> config = RemoteConfigControl::instance;
    // Without a remote config object the built-in default interval applies.
    gapEnd = Time::Real() + (config ? config->ads_interval : RemoteConfigControl::kDefaultAdsInterval);
}

void IAAController::SetShieldShown(bool shown) {
    if (loadingAdsShield) loadingAdsShield->SetActive(shown);
}

void IAAController::Message(const std::string& message) {
    if (IToaster* toaster = IToaster::Find()) toaster->Show(message);
}

void IAAController::LogEvent(std::string_view eventName, const ParameterList& parameters) {
    if (IAnalyticsClient* client = IAnalyticsClient::Find()) client->LogEvent(eventName, parameters);
}

void IAAController::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (IAnalyticsClient* client = IAnalyticsClient::Find()) client->SetUserProperty(propertyName, propertyValue);
}

void IAAController::OnAdImpressionEventEvent(const AdImpressionEvent& event) {
    IServiceHost* host = IServiceHost::Find();
    // Impressions of other formats, such as banners, do not reach the host.
    if (host && event.Format == EAdFormat::Interstitial) host->OnInterstitialShown();
    if (host && event.Format == EAdFormat::RewardedVideo) host->OnRewardedAdShown();
}

void IAAController::OnAdRevenuePaidEvent(const AdPaidEvent& event) {
    const auto revenue = static_cast<float>(event.Revenue);
    // This total is never reset here, while the unreported sum below starts again from zero after
    // each report.
    Preferences::SetFloat(kTotalRevenueKey, Preferences::GetFloat(kTotalRevenueKey) + revenue);
    float unreported = Preferences::GetFloat(kUnreportedRevenueKey) + revenue;
    // With the default threshold of 0.01, 0.006 carried over plus 0.005 paid makes 0.011, so the
    // event gets 0.011 and zero is stored. A payment of 0.002 would make 0.008, which is stored
    // and waits for the next one.
    if (unreported >= Preferences::GetFloat(kThresholdKey, kDefaultThreshold)) {
        const ParameterList parameters{{"currency", "usd"}, {"value", double{unreported}}};
        // `parameters` is captured by value, so the later event keeps the sum reached now although
        // `unreported` is cleared on the next line.
        CallAfter(kThresholdEventDelay, [this, parameters] { LogEvent("ad_revenue_with_threshold", parameters); });
        unreported = 0;
    }
    Preferences::SetFloat(kUnreportedRevenueKey, unreported);
}

}  // namespace orb
