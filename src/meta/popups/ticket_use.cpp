/*
 * Charges for a reward by ticket or by ad, with the active shield as the sign that a charge is
 * under way. A ticket's reward waits in `action` until the animation calls `ActionDone`; an ad's
 * goes straight to the ad controller, while a routine works out when to lift the shield.
 */
#include "meta/popups/ticket_use.h"

#include "engine/anim/animator.h"
#include "meta/game_manager.h"
#include "meta/popups/reward_effects.h"
#include "meta/widgets/screen_helpers.h"
#include "services/ads/iaa_controller.h"

namespace orb {
namespace {

/// An ad opens some frames after it is asked for, and its reward comes some frames after it has closed.
constexpr double kAdLatency = 0.2;

bool IsAdShowing() {
    return IAAController::Instance->IsAdOnScreen();
}

}  // namespace

void TicketUse::Offer(const std::string& placement, Action reward) {
    if (PlayerData().ticket > 0) return UseTicket(std::move(reward));
    WatchAd(placement, std::move(reward));
}

void TicketUse::UseTicket(Action a) {
    if (IsPending()) return;
    shield->SetActive(true);
    action = std::move(a);
    --PlayerData().ticket;
    EffectTicket::Instance().LoadTxt();
    Replay(*anim);
}

void TicketUse::ActionDone() {
    anim->Object().SetActive(false);
    shield->SetActive(false);
    // Emptied before the call, with the shield already down, so the reward may itself start
    // another request, and a second `ActionDone` pays nothing.
    if (const Action paidFor = std::exchange(action, nullptr)) paidFor();
}

void TicketUse::WatchAd(const std::string& placement, Action reward) {
    if (IsPending()) return;
    shield->SetActive(true);
    StartRoutine(ShieldUntilAdIsOver());
    IAAController::Instance->ShowRewardAds(std::move(reward), placement);
}

Routine TicketUse::ShieldUntilAdIsOver() {
    co_await RealSeconds{kAdLatency};
    // No ad on screen after the first wait is taken to mean that none opened, and the shield lifts
    // at once.
    if (IsAdShowing()) {
        co_await Until{[] { return !IsAdShowing(); }};
        co_await RealSeconds{kAdLatency};
    }
    shield->SetActive(false);
}

}  // namespace orb
