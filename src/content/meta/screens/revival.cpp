/*
 * Builds the popup that offers to go on from the last checkpoint, for a ticket or an ad, or to
 * decline. The rescue picture is decoration only; the two buttons lead to PopupRevival.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/popup_revival.h"

namespace orb {
namespace {

using namespace kit;

/// Balloons carry the player's ball back up through the clouds.
void BuildRescue(Node card) {
    const Node stage = Box(card, "Rescue").Size(700, 600);
    Sunburst(stage, 860, tone::kBlue.light);
    // The balloons and the ball share this bobbing box and so move as one. The clouds belong to
    // the stage and keep still, in front of them.
    const Node flight = Box(stage, "Flight").Bobbing();
    Icon(flight, Sprite("pictures/balloons"), 470).At({0, 75});
    OwnBallIcon(flight, 220).At({0, -165});
    Icon(stage, Sprite("pictures/cloud"), 250).At({-235, -205});
    Icon(stage, Sprite("pictures/cloud"), 190).At({250, -110});
    Sparkles(stage, {640, 520});
}

}  // namespace

void BuildRevival(const ScreenContext& context) {
    const auto card = Popup(context.popups, "Revival", "Keep rolling?");
    MakeScreen(card);
    context.ui.pn_Revival = card;
    auto& popup = card.Add<PopupRevival>();
    // The event lies at time 0, so the sound comes as soon as the Open state starts.
    card.Add<Animator>().State("Open").EventAt(0, &popup, Sound("lose"));

    BuildRescue(card);
    Label(card, "Go on from your last checkpoint!", type::kBody);
    TicketOrAdButton(card, "Continue").Bind(popup, &PopupRevival::Revival).WithSound().Pulsing();
    const auto decline = DeclineButton(card);
    decline.button.Bind(popup, &PopupRevival::BTN_nothank).WithSound();
    popup.btn_nothank = decline;
}

}  // namespace orb
