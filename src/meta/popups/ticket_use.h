#pragma once

#include "foundation/singleton.h"
#include "meta/service_calls.h"

namespace orb {

class Animator;

/// Takes the price of a reward: a ticket, or the watching of an ad. Until that is over a shield takes all input, the
/// back key too, and a further request is ignored. So an offer settles once, and cannot be declined meanwhile.
class TicketUse final : public Singleton<TicketUse> {
public:
    Ref<Animator> anim;  ///< Calls `ActionDone` at its end.
    Ref<SceneObject> shield;

    /// The caller has seen that there is a ticket. `a` runs when the ticket's animation ends.
    void UseTicket(Action a);
    void ActionDone();
    /// `reward` runs only if the ad is watched.
    void WatchAd(const std::string& placement, Action reward);
    /// A ticket if the player has one, and else an ad.
    void Offer(const std::string& placement, Action reward);

    bool IsPending() const { return shield->IsActive(); }

private:
    Routine ShieldUntilAdIsOver();

    Action action;
};

/// The one way to give something for a ticket or an ad. `reward` is a member function of `owner`, or any callable.
template <class Owner, class Handler>
void OfferForTicketOrAd(const std::string& placement, Owner& owner, Handler reward) {
    TicketUse::Instance().Offer(placement, WhileAlive(owner, std::move(reward)));
}

}  // namespace orb
