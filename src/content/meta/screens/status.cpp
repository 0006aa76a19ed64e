/*
 * Builds the level title, the row of lives and keys, and the counters for coins and tickets.
 * BuildStatus hands back the keys' pill and BuildCounters both counters, so the caller can use
 * them too. GameUI keeps what it has to update, and the texts start empty.
 */
#include "content/meta/screens/frame.h"
#include "content/meta/watchers.h"
#include "meta/game_manager.h"

namespace orb {
namespace {

using namespace kit;

constexpr float kPillHeight = 80;
constexpr Vector2 kCounterSize{288, 70};

Node Pill(Node parent, std::string name, float spacing) {
    const auto pill = Picture(parent, skin::Pill(), color::kGlass).Named(std::move(name));
    return AsRow(pill, spacing, Padding::Symmetric(18, 0)).Height(kPillHeight);
}

void BuildLives(Node row, GameUI& ui) {
    const Node pill = Pill(row, "Lives", 4);
    // Set before the loop, which uses it for each icon, so all lives start out empty. The loop
    // appends to the list, so a second run on the same ui would double it.
    ui.live_none = Sprite("icons/ball_empty");
    for (int i = 0; i < Data_User::kFullLives; ++i) ui.lives.push_back(Icon(pill, ui.live_none, 58));
}

Node BuildKeys(Node row, GameUI& ui) {
    const Node pill = Pill(row, "Keys", 0);
    // The full key is a child of the empty one, so switching it off uncovers the outline. Taking
    // each slot by reference is what stores the icon in the ui.
    for (auto& key : ui.key) key = Icon(Icon(pill, icon::kKeyEmpty, 64), icon::kKey, 64);
    ui.key_bar = pill;
    return pill;
}

}  // namespace

Node BuildStatus(Node canvas, GameUI& ui) {
    const Node title = Box(canvas, "LevelLabel").Size(400, 110).CenteredOn(Top, {0, kTitleRow});
    ui.obj_txtlevel = title;
    ui.txt_level = Caption(title, "", type::kTitle.Sized(88));

    const Node row = Row(canvas, 18).Named("Status").CenteredOn(Top, {0, kStatusRow});
    ShowWhile(row, [&ui] { return ui.check_tap || ui.isready(); });
    BuildLives(row, ui);
    return BuildKeys(row, ui);
}

Counters BuildCounters(Node canvas, GameUI& ui) {
    // One above the other, they fit the room that a page's header leaves.
    const Node bar = Group(canvas, "Counters");
    const auto counter = [&](const char* name, const Sprite& sprite, float y) {
        return Counter(bar, name, sprite).Size(kCounterSize.x, kCounterSize.y).At(TopRight, {-22, y});
    };
    // The coins span 16 to 86 from the top, being 70 high, and the tickets start at 100, which
    // leaves a gap of 14.
    const Counters counters{counter("Coins", icon::kCoin, -16), counter("Tickets", icon::kTicket, -100)};
    ui.barUI = bar;
    ui.txt_coin = counters.coins.label;
    return counters;
}

}  // namespace orb
