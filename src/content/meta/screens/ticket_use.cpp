/*
 * Builds the overlay that shows a ticket being spent, hidden until it is wanted. A single clip,
 * "Spend", moves the ticket and the stamp and also calls back into `TicketUse`, so the clip's end
 * is what reports that the ticket is done with. The shield is a sibling of the animated part, so
 * either can be shown without the other.
 */
#include "meta/popups/ticket_use.h"

#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "engine/anim/animator.h"
#include "engine/ui/modal_screen.h"

namespace orb {

using namespace kit;

/// The ticket jumps up, is stamped, and shrinks away.
void BuildTicketUse(const ScreenContext& context) {
    constexpr float kStamped = 0.4f;
    constexpr float kEnd = 1;

    const Node holder = Group(context.effects, "TicketUse");
    auto& use = holder.Add<TicketUse>();
    const auto shield = Dimmer(holder).Named("OfferShield").Hidden();
    // With no alpha the shield covers the screen without tinting it.
    shield->color = kWhite.WithAlpha(0);
    use.shield = shield;

    const Node show = Group(holder, "SpentTicket").Hidden();
    // A ball in play must not roll on while the player cannot steer it.
    show.Add<ModalScreen>(ModalScreen::GameTime::StandsStill);
    Dimmer(show)->color = color::kDim.WithAlpha(0.6f);
    const Node stage = Box(show, "Stage");
    Showcase(stage, icon::kTicket, 560);
    SceneObject& stamp = Icon(stage, icon::kTick, 230).At({150, -130}).Object();

    auto& anim = show.Add<Animator>();
    // The modal screen above stops game time, and on scaled time the clip would stop with it.
    anim.unscaled = true;
    // The stamp appears at 0.3 s at twice its size and lands at 0.4 s, together with the sound;
    // the ticket then rolls from -6 to 3 degrees by 0.5 s, as if knocked.
    anim.State("Spend")
        .Scale(stage.Object(), {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {0.8f, 1}, {kEnd, 0.05f, Ease::InBack}})
        .Roll(stage.Object(), {{0, 25}, {0.25f, -6}, {kStamped, -6}, {kStamped + 0.1f, 3}})
        .Active(stamp, {{0, false}, {kStamped - 0.1f, true}})
        .Scale(stamp, {{kStamped - 0.1f, 2}, {kStamped, 1, Ease::InQuad}})
        .EventAt(kStamped, &use, Sound("gift_open"))
        .EventAt(kEnd, &use, &TicketUse::ActionDone);
    use.anim = anim;
}

}  // namespace orb
