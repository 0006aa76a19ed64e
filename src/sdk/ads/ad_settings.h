#pragma once

#include <vector>

#include "sdk/platform.h"
#include "sdk/scriptable_setting.h"

namespace orb {

/// The network's identifiers for each kind of ad.
struct AdUnitData {
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string bannerId;
    std::string aoaId;  ///< App-open ads, which are never asked for.
};

struct AdConfig_AdmobDefault : ScriptableSetting<AdConfig_AdmobDefault> {
    AdUnitData android;
    AdUnitData ios;

    const AdUnitData& Units() const { return Utility::Platform == EPlatform::Ios ? ios : android; }
};

/// The devices on which the network serves test ads.
struct AdsTestDevicesProvider : ScriptableSetting<AdsTestDevicesProvider> {
    std::vector<std::string> testDevices;

    static std::vector<std::string> TestDevices() {
        const AdsTestDevicesProvider* settings = IsExist() ? Instance() : nullptr;
        return settings ? settings->testDevices : std::vector<std::string>();
    }
};

}  // namespace orb
