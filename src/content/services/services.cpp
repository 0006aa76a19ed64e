/*
 * Sets up the services in two variants, `AddServices` with ads, consent and analytics, and
 * `AddArenaServices` with remote settings alone. `AddServices` first provides the settings, then
 * creates the local providers, then the SDK, and last the controllers that use them. That order
 * matters, since later objects may look up what earlier ones have registered. Addresses, the ad
 * fill and the attribution token come from `ServiceSettings::Current()`, so they must be in place
 * before either function is called.
 */
#include "content/services/services.h"

#include "content/services/ad_screens.h"
#include "content/services/debug_panel.h"
#include "engine/scene/scene.h"
#include "sdk/ads/network_ad_provider.h"
#include "sdk/attribution/attribution.h"
#include "sdk/debug/sdk_debugger.h"
#include "sdk/kavo_go.h"
#include "sdk/kavo_setting.h"
#include "sdk/keep_across_scenes.h"
#include "services/ads/gdpr_script.h"
#include "services/ads/iaa_controller.h"
#include "services/local/analytics_log.h"
#include "services/local/house_ad_network.h"
#include "services/local/house_ad_screen.h"
#include "services/local/house_banner.h"
#include "services/local/http_remote.h"
#include "services/local/local_attribution.h"
#include "services/local/local_consent.h"
#include "services/remote/remote_config_control.h"

namespace orb {
namespace {

// For objects that must outlive a change of scene. Their children stay with them, which is how the
// ad screens and toasts persist.
SceneObject& CreateKept(std::string name) {
    return Scene::Create(std::move(name)).Add<KeepAcrossScenes>().Object();
}

/// Added after the provider, so that the values are in place before any first frame reads them.
struct RemoteVariablesLoader final : Component {
    void OnCreate() override { RemoteVariables::Init(); }
};

void ProvideSettings() {
    // One set of names serves both platforms.
    const AdUnitData units{"house/interstitial", "house/rewarded", "house/banner", "house/app-open"};
    const std::string& token = ServiceSettings::Current().attributionToken;
    KavoSetting::Provide({.logLevel = ELogLevel::Warning});
    AdConfig_AdmobDefault::Provide({.android = units, .ios = units});
    AdjustConfig::Provide({.appTokenAndroid = token, .appTokenIos = token});
    SdkDebugger::RegisterBuiltIns();
    // The panel is registered as a template under the debugger's address, so the SDK can open it
    // without depending on this code.
    Assets::RegisterValue(SdkDebugger::kTemplateAddress, DebugPanelTemplate());
}

void AddLocalProviders() {
    SceneObject& providers = CreateKept("LocalProviders");
    providers.Add<AnalyticsLog>();
    providers.Add<LocalConsent>();
    providers.Add<LocalAttribution>();
    providers.Add<HttpRemoteConfig>().url = ServiceSettings::Current().remoteConfigUrl;
    auto& network = providers.Add<HouseAdNetwork>();
    network.fill = ServiceSettings::Current().adFill;
    // The network needs both its screen and its banner, and they are built under the same kept
    // object so that these references do not go stale when the scene changes.
    network.screen = BuildHouseAdScreen(providers);
    network.banner = BuildHouseBanner(providers);
    BuildToaster(providers);
}

void AddSdk() {
    SceneObject& sdk = CreateKept("Sdk");
    sdk.Add<KavoGo>();
    sdk.Add<KavoAd_Admob>();
    sdk.Add<KavoAdjust>();
}

}  // namespace

void AddServices() {
    ProvideSettings();
    Scene::Build([] {
        AddLocalProviders();
        AddSdk();
        CreateKept("RemoteConfigControl").Add<RemoteConfigControl>();
        // Made with plain `Scene::Create`, as is `GDPRScript` below, so nothing here marks them to
        // be kept. The shield is a child of the controller and shares its fate.
        auto& ads = Scene::Create("IAAController").Add<IAAController>();
        ads.loadingAdsShield = BuildAdShield(ads.Object());
        Scene::Create("GDPRScript").Add<GDPRScript>();
    });
}

void AddArenaServices() {
    Scene::Build([] {
        SceneObject& remote = CreateKept("RemoteSettings");
        // The url is set before the loader is added, and the loader has to stay second: its
        // `OnCreate` reads values that this provider supplies.
        remote.Add<HttpRemoteSettings>().url = ServiceSettings::Current().remoteSettingsUrl;
        remote.Add<RemoteVariablesLoader>();
    });
}

}  // namespace orb
