/*
 * Registers the SDK's validators and debug categories with InterfaceInheritorFinder and forwards
 * requests to show the panel or its text dialog to CanvasSdkDebugger. Registration stores only
 * types and factories, so no validator or category is created here. RegisterBuiltIns has to run
 * before instances are requested, or the built-in ones are missing from the result.
 */
#include "sdk/debug/sdk_debugger.h"

#include "sdk/ads/ad_service.h"
#include "sdk/ads/optional_services.h"
#include "sdk/debug/canvas_sdk_debugger.h"
#include "sdk/debug/sdk_categories.h"
#include "sdk/debug/validator.h"
#include "sdk/inheritor_finder.h"
#include "sdk/kavo_setting.h"
#include "sdk/remote_config.h"
#include "sdk/tracker/tracking_sink.h"

namespace orb {
namespace {

using enum EValidatorLevel;

using AdServiceValidator = IValidatorService<IAdService, Error>;
using RemoteConfigValidator = IValidatorService<IRemoteConfig, Error>;
using FirebaseTrackingValidator = IValidatorService<IFirebaseTracking, Error>;
using AdmobBiddingIdsProviderValidator = IValidatorService<IAdmobBiddingIdsProvider, Error>;
using AdInterstitialLoadPermissionValidator = IValidatorService<IAdInterstitialLoadPermission, Warning>;
using AdRewardedLoadPermissionValidator = IValidatorService<IAdRewardedLoadPermission, Warning>;
using RemoveAdsStatusValidator = IValidatorService<IRemoveAdsStatus, Warning>;

class KavoSettingValidator final : public IValidatorT<KavoSetting, Error> {
    // KavoSetting is checked through its own Instance, not through the service container that
    // IValidatorService asks. The name and level still come from IValidatorT.
    bool IsValid() const override { return KavoSetting::Instance() != nullptr; }
};

}  // namespace

void SdkDebugger::RegisterBuiltIns() {
    // The order here is the order in which instances are later created. A repeated call adds no
    // duplicates, since known types are skipped.
    InterfaceInheritorFinder::Register<IValidator, AdServiceValidator, RemoteConfigValidator, FirebaseTrackingValidator,
                                       AdmobBiddingIdsProviderValidator, AdInterstitialLoadPermissionValidator,
                                       AdRewardedLoadPermissionValidator, RemoveAdsStatusValidator,
                                       KavoSettingValidator>();
    InterfaceInheritorFinder::Register<IDebuggerCategory, AdServiceDebugger, AdAdmobDebugger, AdjustDebugger>();
}

void SdkDebugger::Show() {
    CanvasSdkDebugger::ShowVisualizer();
}

void SdkDebugger::ShowStringInfo(const std::string& title, const std::string& content) {
    CanvasSdkDebugger::ShowStringInfo(title, content);
}

}  // namespace orb
