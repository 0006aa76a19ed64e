/*
 * Builds one popup with two possible gifts, a ticket and a sky. Each has a column of its own that
 * SuggestItem holds, so it can show one without the other. The menu entry opens the popup by
 * activating its object.
 */
#include "content/meta/screen_context.h"
#include "content/meta/screens/shop_pieces.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/shops/suggest_item.h"

namespace orb {

using namespace kit;

void BuildSuggestion(const ScreenContext& context) {
    const auto card = Popup(context.popups, "Suggestion", "A gift for you", {.frame = tone::kPurple});
    auto& popup = card.Add<SuggestItem>();
    MakeScreen(card, [&popup] { popup.Back(); });
    card.CloseButton().Bind(popup, &SuggestItem::Back);
    context.ui.pn_sugeggstItem = card;

    const Node ticket = Column(card);
    popup.objticket = ticket;
    Showcase(ticket, icon::kTicket);
    Label(ticket, "A ticket pays for any offer.", type::kBody);
    OfferButton(ticket, "Get it").Named("ClaimTicket").Bind(popup, &SuggestItem::ClaimTicKet);

    const Node theme = Column(card);
    popup.objtheme = theme;
    popup.imgTheme = Showcase(theme, icon::kSky);
    // One icon for each sky, in the collection's order, so a sky's id is also its index here.
    popup.spSkybox = shop::IconsOf(collections::Skies(), collections::SkyIcon);
    Label(theme, "A new sky to roll under.", type::kBody);
    OfferButton(theme, "Get it").Named("ClaimTheme").Bind(popup, &SuggestItem::ClaimTheme);

    context.Entry(MenuEntry::Offer).Bind(popup, [&popup] { popup.Object().SetActive(true); }).WithSound();
}

}  // namespace orb
