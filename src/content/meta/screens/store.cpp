/*
 * Builds the store as a popup with two tiles, one for a bundle of coins and one for a ticket.
 * Offer lays out a tile and returns it together with the place for its button. Both buttons call
 * PopupStore, which also gets an animator to draw attention to the coins.
 */
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/popup_store.h"

namespace orb {
namespace {

using namespace kit;

/// A tile with the goods on its left. Gives the tile, with the place of its button as its inside.
Node Offer(Node card, const Sprite& goods, std::string title, std::string note, const Tone& tone) {
    const Node tile = Panel(card, tone).Size(812, 400);
    const Node stage = Box(tile, "Goods").Size(340).At(Left, {20, 8});
    Sunburst(stage, 380, kWhite.WithAlpha(0.6f));
    Icon(stage, goods, 290).Bobbing();
    Sparkles(stage, {320, 300});

    // The goods end at 20 + 340 = 360, so the text starts at 370. It is 812 - 370 - 30 = 412 wide,
    // enough for a button of 390.
    const Node text = Box(tile, "Offer").Fill({370, 30, 28, 50});
    Caption(text, std::move(title), type::kTitle, tone.ink).Across(Top, 96);
    Caption(text, std::move(note), type::kSmall, tone.ink).Across(Top, 56, {.top = 100});
    // The result has two sides: children added to it go into the button's place, while components
    // and Object() refer to the whole tile.
    return {tile.Object(), Box(text).Across(Bottom, 140).Object()};
}

}  // namespace

void BuildStore(const ScreenContext& context) {
    const auto card = Popup(context.popups, "StorePanel", "Store", {.width = 940});
    auto& store = card.Add<PopupStore>();
    MakeScreen(card);
    context.ui.popupStore = store;
    context.Entry(MenuEntry::Store).Bind(context.ui, &GameUI::BTN_Store);
    card.CloseButton().Bind(store, &PopupStore::OnClickBackButton);

    const Node coins = Offer(card, Sprite("pictures/coin_sack"), std::to_string(PopupStore::kCoinBundle) + " coins",
                             "For balls and skies", tone::kGold);
    TicketOrAdButton(coins, "Free")
        .Named("FreeCoins")
        .Size(390, 140)
        .Bind(store, &PopupStore::BuyBundleCoin)
        .WithSound();
    store.coinOffer = coins.Add<Animator>();
    // Sets the scale back to 1 at once, so leaving Beckon in the middle of a pulse does not leave
    // the tile enlarged.
    store.coinOffer->State("Rest").Scale(coins.Object(), {{0, 1}});
    // Two pulses, with peaks at 0.5 and 0.9. At 1.06 the tile is about 861 wide, still within the
    // card's 940.
    store.coinOffer->State("Beckon").Scale(coins.Object(),
                                           {{0.3f, 1}, {0.5f, 1.06f}, {0.7f, 1}, {0.9f, 1.06f}, {1.1f, 1}});

    const Node ticket = Offer(card, icon::kTicket, "1 ticket", "Takes the place of an ad", tone::kPurple);
    OfferButton(ticket, "Free")
        .Named("FreeTicket")
        .Size(390, 140)
        .Bind(store, &PopupStore::BuyBundleTicket)
        .WithSound();
}

}  // namespace orb
