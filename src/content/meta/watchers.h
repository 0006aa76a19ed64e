#pragma once

#include <functional>

#include "content/kit/buttons.h"

/// Pieces of a screen that keep themselves up to date.
namespace orb {

/// Fades a piece in and out as the condition comes and goes.
void ShowWhile(kit::Node piece, std::function<bool()> condition);
/// Keeps a label showing a number.
void ShowCount(kit::Part<Text> label, std::function<int()> count);
/// An offer button whose mark always shows what `OfferForTicketOrAd` would take.
kit::OfferButtonView TicketOrAdButton(kit::Node parent, std::string text, const kit::Tone& tone = kit::tone::kGreen);
/// Keeps any ticket mark active while the player has a ticket.
void ShowWhileTicketHeld(kit::Node mark);
/// The player's ball, as it is whenever the icon comes into view.
kit::Part<Image> OwnBallIcon(kit::Node parent, float size);

}  // namespace orb
