#pragma once

#include <string>

namespace orb {

/// Which ads the house network has.
enum class AdFill { None, Rewarded, All };

/// What `services.json` in the data folder says. No address is set by default, so nothing leaves the machine.
struct ServiceSettings {
    std::string remoteConfigUrl;
    std::string remoteSettingsUrl;
    std::string economySettingsUrl;
    std::string consentHost;
    std::string privacyUrl;
    std::string attributionToken;
    AdFill adFill = AdFill::Rewarded;

    /// Read once in a run. What is wrong in the file is warned of, and keeps its default.
    static const ServiceSettings& Current();
};

/// Where the game's own privacy notice is, among the files that ship with it.
inline constexpr const char* kPrivacyNoticeAsset = "notices/privacy.html";

/// Opens `privacyUrl`, or when none is set the game's own privacy notice.
bool OpenPrivacyNotice();

}  // namespace orb
