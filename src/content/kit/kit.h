#pragma once

/// All that a screen is built from. For example:
///
///     auto card = kit::Popup(canvas, "Revival", "Keep rolling?").Hidden();
///     auto& popup = card.Add<PopupRevival>();
///     kit::Showcase(card, kit::icon::kLife);
///     popup.note = kit::Label(card, "Go on from the last checkpoint.", kit::type::kBody);
///     popup.ticket = kit::OfferButton(card, "Continue").Bind(popup, &PopupRevival::Revival).ticketMark;
///     popup.decline = kit::QuietButton(card, "No thanks").Bind(popup, &PopupRevival::Decline);
///
/// node.h has the calls that place and size a piece, and gallery/ shows everything in use.

#include "content/kit/basics.h"
#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/displays.h"
#include "content/kit/effects.h"
#include "content/kit/flows.h"
#include "content/kit/icons.h"
#include "content/kit/screens.h"
#include "content/kit/skins.h"
