/*
 * Builds four mock screens with made-up values, to show how the pieces work together. Each is
 * returned hidden, and closing merely deactivates it, so it reopens in the state it was left in.
 * Buttons that would claim or confirm something just close their screen, and the switches flip
 * flags that live no longer than their callbacks.
 */
#include "content/kit/gallery/samples.h"

#include "content/kit/kit.h"

namespace orb::kit {
namespace {

Action Closer(Node screen) {
    return [screen] { screen.Object().SetActive(false); };
}

void AddSetting(Node card, const Sprite& sprite, const std::string& name, bool startsOn) {
    // Both callbacks share ownership of the flag, which keeps it alive after this function
    // returns. A plain local captured by reference would be gone before the first frame.
    const auto isOn = std::make_shared<bool>(startsOn);
    const auto toggle = Toggle(SettingRow(card, sprite, name), name).At(Right).WithSound();
    // The tap only flips the flag; the switch changes its look when it next asks for the value.
    toggle.Showing([isOn] { return *isOn; }).Bind(card.Object(), [isOn] { *isOn = !*isOn; });
}

}  // namespace

Node RewardSample(Node canvas) {
    // Hidden before the confetti is added, which plays when it is activated, so the shower starts
    // as the popup opens.
    const auto card = Popup(canvas, "RewardPopup", "Level complete!").Hidden();
    const Node stars = Row(card, 0);
    Icon(stars, icon::kStar, 150).Turned(14);
    Icon(stars, icon::kStar, 200);
    Icon(stars, icon::kStarEmpty, 150).Turned(-14);
    Showcase(card, icon::kChestOpen);
    Amount(card, icon::kCoin, "+250", type::kHeadline);
    Label(card, "Watch a short video to double your coins.", type::kBody);
    OfferButton(card, "Claim x2").Pulsing().Bind(card.Object(), Closer(card));
    QuietButton(card, "No thanks").Bind(card.Object(), Closer(card));
    // Added last, so that it falls in front of the card's content.
    Confetti(card);
    return card;
}

Node SettingsSample(Node canvas) {
    const auto card = Popup(canvas, "SettingsPopup", "Settings", {.frame = tone::kPurple, .ribbon = tone::kBlue});
    card.CloseButton().Bind(card.Object(), Closer(card));
    AddSetting(card, icon::kSoundOn, "Sound", true);
    AddSetting(card, icon::kMusicOn, "Music", false);
    AddSetting(card, icon::kVibration, "Vibration", true);
    TextBox(card, "Nickname", "Your name").Width(740);
    SecondaryButton(card, "Help").WithIcon(icon::kHelp).Bind(card.Object(), Closer(card));
    Label(card, "Version 1.0", type::kNote);
    return card.Hidden();
}

Node DailySample(Node canvas) {
    const auto card = Popup(canvas, "DailyPopup", "Daily bonus", {.width = 980, .frame = tone::kOrange});
    card.CloseButton().Bind(card.Object(), Closer(card));
    // Six cells fill two rows of three: one claimed, one selected, three from the loop and the
    // surprise.
    const Node days = Grid(card, 3, {260, 290});
    ItemCell(days, "Day1", icon::kCoin, "100").claimed.Object().SetActive(true);
    ItemCell(days, "Day2", icon::kKey, "x3", tone::kGreen).selected.Object().SetActive(true);
    for (const Art& prize : {icon::kMagnet, icon::kTicket, icon::kCoinPile}) ItemCell(days, "Day", prize, "x2");
    // Only the picture wiggles, while the cell and its caption keep still.
    ItemCell(days, "Day6", icon::kGift, "Surprise", tone::kPurple).picture.Wiggling();
    Counter(card, "Wait", icon::kClock, "07:41:09").Width(400);
    MainButton(card, "Claim").Bind(card.Object(), Closer(card));
    return card.Hidden();
}

Node ShopSample(Node canvas) {
    constexpr int kItems = 24;
    const Art wares[] = {icon::kBall,    icon::kTrail, icon::kSky,   icon::kRoad,
                         icon::kPumpkin, icon::kCrown, icon::kMagnet};
    const auto page = Page(canvas, "ShopPage", "Shop", tone::kPurple).Hidden();
    page.back.Bind(page.Object(), Closer(page));
    PlusButton(Counter(page.header, "Coins", icon::kCoin, "12450").Width(320).At(Right, {-12, 0}), "MoreCoins");
    Tabs(page, {{"Balls", icon::kBall}, {"Trails", icon::kTrail}, {"Skies", icon::kSky}}).At(Top, {0, -space::kGap});
    // The 180 on top clears the tabs, which are 140 high and hang `space::kGap` below the page's
    // upper edge.
    const auto list = ScrollGrid(page, {300, 340}).Fill({.top = 180});
    for (int i = 0; i < kItems; ++i) {
        // Items 0 to 3 are owned, and item 0 is also the one in use. It gets the frame, 1 to 3 get
        // the tick, and 4 to 23 get the lock and a price.
        const bool isOwned = i < 4;
        // The seven wares repeat, so item 7 shows the ball again.
        const auto cell = ItemCell(list, "Item", wares[i % std::size(wares)], i == 0 ? "In use" : "Owned",
                                   isOwned ? tone::kBlue : tone::kNight);
        (i == 0 ? cell.selected : isOwned ? cell.owned : cell.locked).Object().SetActive(true);
        if (isOwned) continue;
        // Hidden instead of built with an empty text, for which `ItemCell` would enlarge the
        // picture downwards into the room of the price button.
        cell.label.Hidden();
        // Prices rise with the index: item 4 costs 1000 and item 23 costs 5750.
        PriceButton(cell, "Buy", std::to_string(i * 250)).Size(250, 92).At(Bottom, {0, 26});
    }
    return page;
}

}  // namespace orb::kit
