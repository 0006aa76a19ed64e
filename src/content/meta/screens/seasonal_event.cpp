/*
 * Builds the Halloween event's popup and a second one that shows the prizes once they are won.
 * Both fill their grid through AddPrizes, so they show the same list. PopupHalloween holds the
 * bar, the buttons and the second popup, and the menu entry opens the event through GameUI.
 */
#include "content/kit/kit.h"
#include "content/meta/collections/collections.h"
#include "content/meta/screen_context.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/popup_halloween.h"

namespace orb {
namespace {

using namespace kit;

void AddPrizes(Node card) {
    // Three cells of 210 with two gaps of 14 make a row 658 wide. The balls come first, then the
    // sky and the road.
    const Node grid = Grid(card, 3, {210, 200}, 14);
    const auto add = [&](const Sprite& picture) { Icon(Panel(grid, tone::kPurple), picture).Fill({26, 26, 22, 34}); };
    for (const int ball : PopupHalloween::kPrizeBalls) add(collections::BallIcon(ball));
    add(collections::SkyIcon(PopupHalloween::kPrizeSky));
    add(collections::RoadIcon(PopupHalloween::kPrizeRoad));
}

Node BuildPrizeDisplay(Node layer, PopupHalloween& event) {
    const auto card = Popup(layer, "EventPrizes", "They are yours!", {.frame = tone::kOrange});
    // Closing only deactivates the popup, so the same object can be shown again.
    const auto close = [&object = card.Object()] { object.SetActive(false); };
    MakeScreen(card);
    AddPrizes(card);
    Label(card, "Find them under Balls and Themes.", type::kBody);
    MainButton(card, "Great").Bind(event, close).WithSound();
    Confetti(card.Object());
    return card;
}

}  // namespace

void BuildSeasonalEvent(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto card =
        Popup(context.popups, "SeasonalEvent", "Halloween", {.frame = tone::kPurple, .ribbon = tone::kOrange});
    MakeScreen(card);
    card.CloseButton().Bind(ui, &GameUI::BTN_BackEventHalloween);
    ui.pn_Event = card;
    auto& event = card.Add<PopupHalloween>();

    Showcase(card, icon::kPumpkin, 300);
    Label(card, "Win all 15 haunted levels for these:", type::kBody);
    AddPrizes(card);
    const auto bar = ProgressBar(card, 0, tone::kOrange);
    event.imgbar = bar.fill;
    event.txtLevel = bar.label;
    event.btnPlay = MainButton(card, "Play").Bind(event, &PopupHalloween::PlayEvent);
    event.btnClaim = MainButton(card, "Claim").Bind(event, &PopupHalloween::ClaimEvent);
    // Built after the event's card in the same layer, so it lies in front of it.
    event.popupRW = BuildPrizeDisplay(context.popups, event);

    context.Entry(MenuEntry::Event).Bind(ui, &GameUI::BTN_EventHalloween);
}

}  // namespace orb
