/*
 * Asks for consent when the network is reachable and a consent controller is registered, and
 * otherwise goes straight on to telling the host.
 */
#include "services/ads/gdpr_script.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "sdk/ads/ad_network.h"
#include "sdk/while_alive.h"
#include "services/service_host.h"

namespace orb {

void GDPRScript::CheckConsent() {
    if (!Device::IsNetworkReachable()) {
        Log::Info("No internet ... Load Scene and Init Ads as Normal");
    } else if (IConsentController* consent = IConsentController::Global()) {
        // The return keeps the host from being told now as well as from the callback, which goes
        // on whatever the error says.
        return consent->GatherConsent(WhileAlive(this, [this](const std::string& /*error*/) { OnConsentSuccess(); }));
    }
    OnConsentSuccess();
}

void GDPRScript::OnConsentSuccess() {
    Log::Info("OnConsentSuccess");
    if (IServiceHost* host = IServiceHost::Find()) host->OnConsentGathered();
}

}  // namespace orb
