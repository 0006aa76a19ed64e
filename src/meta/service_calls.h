#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "services/remote/remote_config_control.h"

/// The services, as the meta game's screens use them.
namespace orb {

inline RemoteConfigControl& Remote() {
    return *RemoteConfigControl::instance;
}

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

}  // namespace orb
