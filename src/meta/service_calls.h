#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/event.h"

/// The services, as the meta game's screens use them.
namespace orb {

struct RemoteValues {
    int lv_adsdie = 1;
    int count_adsdie = 0;
    int time_showadsmenu = 20;
    int lv_adsmenu = 10;
    int lv_showBattlePass = 5;
    int backads_enable = 0;
    int startapp_enable = 1;
    int time_load_startapp = 6;
    int ui_snow = 1;
    int showAdsEndGame = 0;
    int lv_adscompletenomal = 1;
};
RemoteValues& Remote();

void ShowBanner();
void ShowInterstitial(const std::string& placement, Action done);
void ShowRewardedAd(const std::string& placement, Action reward);

/// Makes a member function of `owner`, or any callable, into an action that does nothing once the owner is gone.
template <class Owner, class Handler>
Action WhileAlive(Owner& owner, Handler handler) {
    return [life = owner.GetHandle(), run = BindHandler<>(&owner, std::move(handler))] {
        if (life.IsAlive()) run();
    };
}

/// `done` runs after the ad, or at once when none is shown.
template <class Owner, class Handler>
void ShowInterstitial(const std::string& placement, Owner& owner, Handler done) {
    ShowInterstitial(placement, WhileAlive(owner, std::move(done)));
}

/// `reward` runs only if the ad is watched.
template <class Owner, class Handler>
void ShowRewardedAd(const std::string& placement, Owner& owner, Handler reward) {
    ShowRewardedAd(placement, WhileAlive(owner, std::move(reward)));
}

/// Tells the analytics of a button, with the player's level.
void ReportClick(const std::string& button, const std::string& position = "main_menu");
/// Empty when none is configured.
std::string PrivacyUrl();
void OpenDebugPanel();

}  // namespace orb
