/*
 * Builds the free coins popup and ties it to its menu entry. The buttons, the closing message and
 * the countdown share the "Actions" box and are handed to the popup as separate fields, so that it
 * can show the ones that fit its state. Both countdown labels, in the popup and on the entry, go
 * to GameUI instead.
 */
#include "content/kit/kit.h"
#include "content/meta/screen_context.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/bonuses/popup_reward_bonus.h"

namespace orb {

using namespace kit;

void BuildCoinBonus(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto card = Popup(context.popups, "CoinBonus", "Free coins", {.ribbon = tone::kOrange});
    auto& popup = card.Add<PopupRewardBonus>();
    MakeScreen(card);
    card.CloseButton().Bind(popup, &PopupRewardBonus::Back);

    Showcase(card, icon::kCoinPile);
    popup.txt_coin = Amount(card, icon::kCoin, "").label;

    const Node actions = Box(card, "Actions").Size(700, 300);
    popup.btn_x2claim =
        OfferButton(actions, "Claim x2").Named("ClaimDouble").At(Top).Bind(popup, &PopupRewardBonus::Claimx2);
    popup.Btn_CollectCoin = QuietButton(actions, "Collect").At(Bottom).Bind(popup, &PopupRewardBonus::Collect);
    popup.finished = Label(actions, "That is all for today.\nMore coins tomorrow!", type::kBody);

    const Node waiting = Column(actions);
    popup.waiting = waiting;
    Label(waiting, "Ready in", type::kBody);
    ui.txt_timebonuspopup = Counter(waiting, "Wait", icon::kClock).Size(380, 104).label;

    const auto entry = context.Entry(MenuEntry::Bonus).Bind(ui, &GameUI::btn_CoinBonus);
    // A second action on the same entry: this one opens the popup, while the one above goes to
    // GameUI.
    entry.Bind(popup, [&popup] { popup.Object().SetActive(true); });
    ui.btn_bonus = entry;
    ui.txt_timebonus = entry.label;
}

}  // namespace orb
