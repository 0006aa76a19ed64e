/*
 * Lays the kit out on titled sheets in a scrolling list, with two columns side by side on a wide
 * screen and one below the other on a tall one. The sample screens are built at the same time on a
 * second canvas with the popup order; buttons at the top activate them, and they hide themselves
 * again. Icons come from a listing of the asset files and not from the constants, so a new drawing
 * appears without a change here.
 */
#include "content/kit/gallery/gallery.h"

#include "content/kit/gallery/samples.h"
#include "content/kit/kit.h"
#include "engine/assets/asset_files.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace orb::kit {
namespace {

constexpr float kSheetWidth = 1000;

Node Sheet(Node shelf, std::string title) {
    // One width for the sheets, whatever they hold, so that they line up in their column.
    const Node sheet = AsColumn(Panel(shelf), space::kGap, {20, 20, 32, 56}).Width(kSheetWidth);
    Label(sheet, std::move(title), type::kHeading.Colored(color::kGold));
    return sheet;
}

void AddOpener(Node row, std::string text, const Sprite& sprite, const Tone& tone, Node screen) {
    // Captures `screen` by value, because the parameter is long gone when a tap comes.
    MenuButton(row, std::move(text), sprite, tone).WithSound().Bind(screen.Object(), [screen] {
        screen.Object().SetActive(true);
    });
}

void AddScreens(Node shelf, Node overlay) {
    Logo(shelf, 760);
    const Node row = Row(shelf, space::kTight);
    // The sample is built while this argument is evaluated, and it starts hidden, so the button
    // has nothing to do but activate it.
    AddOpener(row, "Shop", icon::kShop, tone::kPurple, ShopSample(overlay));
    AddOpener(row, "Reward", icon::kTrophy, tone::kPink, RewardSample(overlay));
    AddOpener(row, "Daily", icon::kCalendar, tone::kOrange, DailySample(overlay));
    AddOpener(row, "Settings", icon::kSettings, tone::kTeal, SettingsSample(overlay));
    // Made after the samples on the same canvas, so the message shows over an open one.
    const auto toast = Toast(overlay);
    // The banner stays active and hides through its opacity, so this button calls `Show` where the
    // others activate an object.
    Badge(MenuButton(row, "Toast", icon::kGift, tone::kGreen).Bind(*toast, [toast] {
        toast->Show("No video is ready just now. Please try again later.");
    }));
}

void AddButtons(Node sheet) {
    const Node main = Row(sheet);
    MainButton(main, "Play").WithIcon(icon::kPlay).Width(450);
    OfferButton(main, "Revive", tone::kOrange).Width(450).ticketMark.Object().SetActive(true);
    const Node lesser = Row(sheet);
    SecondaryButton(lesser, "Try again");
    QuietButton(lesser, "Later");
    const Node prices = Row(sheet);
    PriceButton(prices, "Price", "1500");
    // Disabled by hand to show the look; nothing here compares the price with a balance.
    PriceButton(prices, "Dear", "90000").GetButton().interactable = false;
    const Node round = Row(sheet, space::kTight);
    IconButton(round, "Home", icon::kHome);
    IconButton(round, "Pause", icon::kPause, tone::kPurple);
    IconButton(round, "Restart", icon::kRestart, tone::kOrange);
    IconButton(round, "Skip", icon::kSkip, tone::kGreen);
    IconButton(round, "Share", icon::kShare, tone::kPink);
    IconButton(round, "Quit", icon::kPower, tone::kRed);
}

void AddDisplays(Node sheet) {
    const Node counters = Row(sheet, 56);
    // Wider than the usual 300 to make up for the plus: 340 less 92 for the icon and 90 for the
    // button leaves 158 for the number.
    PlusButton(Counter(counters, "Coins", icon::kCoin, "12450").Width(340), "Plus");
    Counter(counters, "Lives", icon::kLife, "5").Width(220);
    Counter(counters, "Keys", icon::kKey, "2/3").Width(240);
    const Node bars = Row(sheet);
    ProgressBar(bars, 0.6f).Width(600).label->text = "6 / 10";
    Tag(bars, "NEW").Turned(8);
    Spinner(bars, 100);
    // The cells keep nearly the proportions of the usual 280 x 320. Four of 216 with three gaps of
    // 20 take 924, within the 960 that the sheet's side margins leave.
    const Node cells = Grid(sheet, 4, {216, 247}, 20);
    ItemCell(cells, "Chosen", icon::kBall, "Selected").selected.Object().SetActive(true);
    ItemCell(cells, "Bought", icon::kTrail, "Owned", tone::kTeal).owned.Object().SetActive(true);
    ItemCell(cells, "Barred", icon::kCrown, "Locked", tone::kNight).locked.Object().SetActive(true);
    ItemCell(cells, "Taken", icon::kCoinPile, "Claimed", tone::kGold).claimed.Object().SetActive(true);
}

void AddTexts(Node sheet) {
    Ribbon(sheet, "Title on a ribbon", tone::kPurple);
    Label(sheet, "Headline", type::kHeadline);
    const Node row = Row(sheet);
    Label(row, "Title", type::kTitle);
    Label(row, "Heading", type::kHeading);
    Label(row, "Label");
    Label(row, "Small", type::kSmall);
    Label(sheet, "Body text is for whole sentences, and wraps when it meets the edge of what holds it.", type::kBody);
    Label(sheet, "A note is the small print.", type::kNote);
}

void AddIcons(Node sheet) {
    // Seven icons of 120 and six gaps of 16 take 936, which also fits the sheet's 960.
    const Node grid = Grid(sheet, 7, {120, 120}, 16);
    for (const std::string& file : AssetFiles::List("art/icons")) {
        // Cuts the first folder and the extension: "art/icons/coin.png" becomes "icons/coin", the
        // form that `Art` uses. In a name without a slash, `npos` + 1 wraps to 0 and the name is
        // kept from its start.
        const size_t start = file.find('/') + 1;
        Icon(grid, Sprite(file.substr(start, file.rfind('.') - start)));
    }
}

Node AddCanvas(std::string name, int sortingOrder) {
    // Chooses the function first and then calls it once, as both take the same arguments. A square
    // screen, with an aspect of exactly 1, counts as tall.
    return (Screen::Aspect() > 1 ? LandscapeCanvas : PortraitCanvas)(Scene::Create(std::move(name)), sortingOrder);
}

}  // namespace

void BuildGalleryScene() {
    const Node canvas = AddCanvas("Gallery", order::kMenu);
    Backdrop(canvas);
    const Node list = ScrollColumn(canvas);
    // The two columns differ in height, so side by side they are aligned at the top instead of
    // centred.
    const Node shelves = Screen::Aspect() > 1 ? Row(list).Aligned(Top) : Column(list);
    const Node first = Column(shelves);
    const Node second = Column(shelves);
    AddScreens(first, AddCanvas("Samples", order::kPopup));
    AddButtons(Sheet(first, "Buttons"));
    AddDisplays(Sheet(first, "Displays"));
    AddIcons(Sheet(second, "Icons"));
    AddTexts(Sheet(second, "Texts"));
}

}  // namespace orb::kit
