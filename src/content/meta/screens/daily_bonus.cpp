/*
 * Builds the daily bonus popup, with one cell for each day in GameManager's list, and binds the
 * menu entry that opens it. The cells are made right here, so GameManager and its data must be
 * ready before this runs. PopupDailyBonus gets them in day order, along with the claim button, the
 * countdown and the early offer. Opening and closing go through GameUI.
 */
#include "content/kit/kit.h"
#include "content/meta/screen_context.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/bonuses/popup_daily_bonus.h"

namespace orb {
namespace {

using namespace kit;

item_dailyBonus& AddDay(Node grid, int day, const Tone& tone) {
    // Days count from 0 in the data and from 1 on screen, so day 0 reads "Day 1".
    const std::string title = "Day " + std::to_string(day + 1);
    const auto view = ItemCell(grid, title, icon::kCoin, " ");
    // The cell is for show: claiming goes through the button under the grid.
    view.GetButton().SetEnabled(false);
    Tag(view, title, tone::kNight).CenteredOn(Top);

    auto& cell = view.Add<item_dailyBonus>();
    cell.id = day;
    cell.bg = view;
    // The two backgrounds the cell can switch between. The tone passed in colours the locked one,
    // while the unlocked one is gold for each day.
    cell.bg_lock = skin::Panel(tone);
    cell.bg_unlock = skin::Panel(tone::kGold);
    cell.img_claim = view.claimed;
    cell.img_rw = view.picture;
    cell.txt_rw = view.label;
    return cell;
}

}  // namespace

void BuildDailyBonus(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto card = Popup(context.popups, "DailyBonus", "Daily bonus", {.width = 960});
    MakeScreen(card, [&ui] { ui.BTN_BackDailyBonus(); });
    card.CloseButton().Bind(ui, &GameUI::BTN_BackDailyBonus);
    ui.PN_Dailybonus = card;
    auto& popup = card.Add<PopupDailyBonus>();

    // Room for the first cell, which stays larger than the others once it has entered, and for its tag.
    const Node grid = Grid(AsColumn(Box(card, "Days"), 0, {.top = 24}), 3, {250, 270}, 50);
    const int days = GameManager::Instance->Data_DailyBonus.Count();
    // The last day stands out in purple: with seven days, 0 to 5 are blue and 6 is purple.
    for (int day = 0; day < days; ++day)
        popup.ListItem.push_back(AddDay(grid, day, day + 1 < days ? tone::kBlue : tone::kPurple));

    // The countdown takes the place of the claim, so that a double tap does not land on the offer.
    const Node actions = Box(card, "Actions").Size(760, 290);
    popup.BTN_Claim = MainButton(actions, "Claim").At(Top).Bind(popup, &PopupDailyBonus::Claim).Pulsing();
    const auto wait = Counter(actions, "Wait", icon::kClock).Size(520, 96).At(Top, {0, -10});
    popup.objtime = wait;
    popup.txt_time = wait.label;
    const auto early = OfferButton(actions, "Next day", tone::kOrange)
                           .Size(520, 140)
                           .At(Bottom)
                           .Bind(popup, &PopupDailyBonus::Next_Day);
    popup.BTN_Next = early;
    // Kept apart from its button, so that the popup can show or hide the ticket by itself.
    popup.objtickkettbtn = early.ticketMark;

    context.Entry(MenuEntry::Daily).Bind(ui, &GameUI::BTN_DailyBonus);
}

}  // namespace orb
