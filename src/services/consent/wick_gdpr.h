#pragma once

#include "services/consent/data_protection.h"

namespace orb {

/// Consent as the arena layer asks for it: for this game, and with no data on the user.
class WickGDPR {
public:
    static void Init() { GDPR::DataProtection::Init(GDPR::App::TumblewickClassic, {}); }
    static bool haveConsent() { return GDPR::DataProtection::haveConsent(); }
    static GDPR::UserData GetConsentUserData() { return {}; }

    static void GetConsent(GDPR::ConsentResponse consentCallback) {
        GDPR::DataProtection::GetConsent(GetConsentUserData(), std::move(consentCallback));
    }
    static void UpdateConsent(GDPR::ConsentResponse consentCallback = {}) {
        GDPR::DataProtection::UpdateConsent(GetConsentUserData(), std::move(consentCallback));
    }
};

}  // namespace orb
