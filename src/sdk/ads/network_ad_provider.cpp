/*
 * Runs the AdMob ads: it gathers consent, initialises the network, and then sets up a hidden
 * banner and the buffers for interstitials and rewarded videos. A show request takes an ad out of
 * its buffer and hands it to the network with a listener. That listener keeps the mark for a
 * full-screen ad, queues the game's callback and passes the reports on to AdReports. Callbacks
 * that use this object are tied to its lifetime with WhileAlive.
 */
#include "sdk/ads/network_ad_provider.h"

#include <algorithm>

#include "foundation/format_error.h"
#include "foundation/utils/text.h"
#include "sdk/ads/ad_events.h"
#include "sdk/ads/ad_reports.h"
#include "sdk/ads/ad_static.h"
#include "sdk/ads/ad_track.h"
#include "sdk/kavo_go.h"
#include "sdk/remote_config.h"
#include "sdk/while_alive.h"

namespace orb {
namespace {

constexpr int kRemoteDefault = 5;
constexpr int kFastestRefreshSeconds = 1;
constexpr int kBannerBufferSize = 4;

/// The remote value, kept no lower than `least`. Below it the value would break the network: a banner that
/// refreshed at every frame, or a buffer of less than nothing.
int RemoteNumber(std::string_view key, int least) {
    const IRemoteConfig* config = IRemoteConfig::Global();
    if (!config) return kRemoteDefault;
    try {
        // With a least value of 1, a remote "0" becomes 1 and "30" stays 30. A text that raises
        // FormatError gives the default of 5, as does a missing config.
        return std::max(Utils::ParseInt(config->GetRemoteConfigData(key, std::to_string(kRemoteDefault))), least);
    } catch (const FormatError&) {
        return kRemoteDefault;
    }
}

/// However often the network reports, the game's callback is queued only once. It runs outside the report.
Action QueuedOnce(Action callback) {
    // Copying an Action copies what it captured, so the callback sits behind a shared pointer: all
    // copies empty the same slot, and a later report finds nothing left in it.
    return [pending = std::make_shared<Action>(std::move(callback))] {
        KavoGo::Instance().InvokeOnMainThread(std::exchange(*pending, nullptr));
    };
}

}  // namespace

void AdAdmobDefault::Init() {
    AdStatic::SetAdProvider(EAdProvider::Admob);
    IAdFullScreenShowingState::Register(*this);
    if (IAdNetwork* network = IAdNetwork::Global()) network->SetPausesGame(true);
    if (IConsentController* consent = IConsentController::Global()) GatherConsent(*consent);
}

void AdAdmobDefault::GatherConsent(IConsentController& consent) {
    // An answer kept from before lets ads start without waiting for the form. The call made after
    // the form then finds isInitialized set and returns.
    if (consent.CanRequestAds()) InitAdmob();
    Log::Info("Gathering consent for ads.");
    consent.GatherConsent(WhileAlive(this, [this, &consent](const std::string& error) {
        if (error.empty()) {
            Log::Info("Consent status: {}", consent.ConsentStatus());
        } else {
            Log::Error("Failed to gather consent with error: {}", error);
        }
        KavoGo::Instance().InvokeOnMainThread(WhileAlive(this, [this] { InitAdmob(); }));
    }));
}

void AdAdmobDefault::InitAdmob() {
    IAdNetwork* network = IAdNetwork::Find();
    // The network is tested first, so a call without one leaves the flag unset and a later call
    // can still initialise.
    if (!network || std::exchange(isInitialized, true)) return;
    network->Initialize(AdsTestDevicesProvider::TestDevices(),
                        WhileAlive(this, [this](const auto& adapters) { OnAdsInitialized(adapters); }));
}

void AdAdmobDefault::OnAdsInitialized(const std::vector<AdapterStatus>& adapters) {
    for (const auto& [name, isReady] : adapters) {
        Log::Info("Adapter: {}{}", name, isReady ? " is initialized." : " not ready.");
    }
    IEventExtension::Raise(AdmobInitializedEvent{});
    if (IAdNetwork* network = IAdNetwork::Find()) {
        InitBanner(*network);
        PreLoad(*network);
    }
}

void AdAdmobDefault::InitBanner(IAdNetwork& network) {
    const int refreshSeconds = RemoteNumber(AdmobBannerRefreshRateRemoteConfigKey, kFastestRefreshSeconds);
    // The adapter is asked for at payment because the banner refreshes its own ad and the name can
    // change. The view may have been destroyed by then, which gives an empty name.
    const auto onPaid = [this](const AdValue& value) {
        AdReports::ImpressionSuccessEvent(value, {EAdFormat::Banner, units.bannerId},
                                          bannerView ? bannerView->SourceName() : "");
    };
    bannerView = network.CreateBanner({units.bannerId, kBannerBufferSize, refreshSeconds},
                                      {.opened = WhileAlive(this, [this] { isFullScreenAdShowing = true; }),
                                       .closed = WhileAlive(this, [this] { isFullScreenAdShowing = false; }),
                                       .clicked =
                                           [] {
                                               IEventExtension::Raise(AdClickEvent{{}, EAdFormat::Banner});
                                           },
                                       .paid = WhileAlive(this, onPaid)});
    // Hidden before loading, so that the ad stays out of sight until ShowBanner is asked for.
    HideBanner();
    bannerView->Load();
}

void AdAdmobDefault::PreLoad(IAdNetwork& network) {
    // A remote size of 0 is let through here, while a negative one is raised to 0.
    network.Preload({{Interstitial(), RemoteNumber(InterstitialPreloadBufferSizeRemoteConfigKey, 0)},
                     {RewardedVideo(), RemoteNumber(RewardedVideoPreloadBufferSizeRemoteConfigKey, 0)}},
                    AdReports::Loaded);
    // Opening these after Preload loses no load event, since the network reports in a later frame
    // than the call.
    AdTrack::StartOpportunity(EAdFormat::Interstitial);
    AdTrack::StartOpportunity(EAdFormat::RewardedVideo);
}

void AdAdmobDefault::SetBannerShown(bool shown) {
    if (bannerView) bannerView->SetShown(shown);
    // Without a view this stays false: asking for the banner before it is created, or after it is
    // destroyed, is not remembered.
    isBannerShowing = shown && bannerView;
}

void AdAdmobDefault::DestroyBanner() {
    isBannerShowing = false;
    bannerView.reset();
}

bool AdAdmobDefault::IsReady(const AdUnit& unit) {
    IAdNetwork* network = IAdNetwork::Find();
    if (!network) return false;
    // Polling an empty buffer prods the network into filling it.
    if (!network->IsAvailable(unit)) network->Poll(unit);
    return network->IsAvailable(unit);
}

std::optional<PreloadedAd> AdAdmobDefault::Take(const AdUnit& unit) {
    // Find() needs no null check here, because IsReady is true only when there is a network.
    return IsReady(unit) ? IAdNetwork::Find()->Poll(unit) : std::nullopt;
}

bool AdAdmobDefault::ShowInterstitial(Action onClose) {
    const std::optional<PreloadedAd> ad = Take(Interstitial());
    if (ad) {
        // True means that the ad was handed over, not that it opened. If it is refused,
        // failedToShow still queues onClose.
        IAdNetwork::Find()->Show(*ad, ListenTo(*ad, QueuedOnce(std::move(onClose))));
    } else if (onClose) {
        onClose();
    }
    return ad.has_value();
}

void AdAdmobDefault::ShowRewardedVideo(Action onReceive) {
    const std::optional<PreloadedAd> ad = Take(RewardedVideo());
    if (!ad) return;
    // Closing does nothing for the game here, since onReceive hangs on rewardEarned alone. A
    // player who leaves early gets no callback.
    AdListener listener = ListenTo(*ad, [] {});
    listener.rewardEarned = QueuedOnce(std::move(onReceive));
    IAdNetwork::Find()->Show(*ad, std::move(listener));
}

AdListener AdAdmobDefault::ListenTo(const PreloadedAd& ad, Action onGone) {
    // An ad that is refused because another is on the screen must not take that one's mark away.
    const auto hasOpened = std::make_shared<bool>(false);
    const auto leave = [this, hasOpened, onGone = std::move(onGone)] {
        // If a second ad is refused while the first is open, its own hasOpened is still false, so
        // the first ad's mark stays up. onGone runs in either case.
        if (std::exchange(*hasOpened, false)) isFullScreenAdShowing = false;
        onGone();
    };
    AdListener listener;
    listener.opened = WhileAlive(this, [this, ad, hasOpened] {
        *hasOpened = isFullScreenAdShowing = true;
        AdReports::Opened(ad);
        // Opened has just started a new opportunity. An ad that already waits in the buffer was
        // reported under an earlier one, so its success has to be noted here.
        if (IsReady(ad.unit)) AdTrack::OpportunitySuccess(ad.unit.format);
    });
    listener.closed = WhileAlive(this, [leave, ad] {
        // The mark is down and the callback queued before the report goes out.
        leave();
        AdReports::Closed(ad);
    });
    listener.failedToShow = WhileAlive(this, [leave, ad](const std::string& error) {
        leave();
        AdReports::FailedToShow(ad, error);
    });
    // This and the next handler hold a copy of the ad and nothing of the provider, so a late click
    // or payment is still reported after the provider is gone.
    listener.clicked = [ad] { AdReports::Clicked(ad); };
    listener.paid = [ad](const AdValue& value) { AdReports::ImpressionSuccessEvent(value, ad.unit, ad.sourceName); };
    return listener;
}

void KavoAd_Admob::Init() {
    const AdConfig_AdmobDefault* settings = AdConfig_AdmobDefault::Instance();
    // Without settings no provider is made, and Provider() stays null for the guards in
    // AdServiceBase.
    if (!settings) return;
    provider = std::make_unique<AdAdmobDefault>();
    // The unit ids must be in place before Init, which starts the chain that creates the banner
    // and the buffers from them.
    provider->Configure(settings->Units());
    provider->Init();
}

}  // namespace orb
