/*
 * Forwards ad and click calls to their services. A rewarded ad goes through `TicketUse`, so one
 * asked for while another charge is pending is dropped; an interstitial goes straight to the ad
 * controller, without the shield.
 */
#include "meta/service_calls.h"

#include "meta/game_manager.h"
#include "meta/popups/ticket_use.h"
#include "services/ads/iaa_controller.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {

void ShowInterstitial(const std::string& placement, Action done) {
    IAAController::Instance->ShowInterstitialAds(std::move(done), placement);
}

void ShowRewardedAd(const std::string& placement, Action reward) {
    TicketUse::Instance().WatchAd(placement, std::move(reward));
}

void ReportClick(const std::string& button, const std::string& position) {
    AppTrackingEvent::Push_Event_Click_Button(button, position, PlayerData().level);
}

}  // namespace orb
