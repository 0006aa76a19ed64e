/*
 * Builds the room where chests give marks and three of a kind win a magnet, ball or coin prize.
 * PopupChest gets the bars, the chests with the kind each one holds, and the offer of more keys.
 * The chest room must be built before this, because its Open_Chest is found through
 * ui.pn_OpenCheft and given this page to lead to. The light is added to the page before the
 * column, to lie behind it, but is animated last, since it follows the place of the offer.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/open_chest.h"
#include "meta/popups/prizes/popup_chest.h"

namespace orb {
namespace {

using namespace kit;

/// A prize over the three marks that win it. Gives the prize's picture.
Part<Image> BuildBar(Node row, PopupChest::Bar& bar, Art picture, std::string prize, const Tone& tone) {
    bar.picture = picture;
    const Node tile = Panel(row, tone).Named("Bar").Size(320, 370);
    const auto shown = Icon(tile, picture, 170).At({0, 82});
    Label(tile, std::move(prize), type::kLabel.Sized(52)).Size(280, 64).At({0, -30});
    const Node marks = AsRow(Picture(tile, skin::Pill(), color::kGlass), 8, Padding::All(10)).At({0, -112});
    // There are as many sockets as the bar has marks. The bar gets the icon and not the socket, so
    // a mark not yet found shows as an empty socket.
    for (auto& mark : bar.marks) {
        const Node socket = Picture(marks, skin::Pill(), kWhite.WithAlpha(0.18f)).Size(72);
        const Node found = Icon(socket, picture, 78);
        SpringIn(found);
        mark = found;
    }

    // Everything that marks the bar as won is in this group, so turning it on brings the glow,
    // tick and sparkles together. The highlight reaches 14 past the tile's edges.
    const Node done = Group(tile, "Done");
    Picture(done, skin::Highlight()).Fill(Padding::All(-14));
    Icon(done, icon::kTick, 110).CenteredOn(TopRight, {-40, -40});
    Sparkles(done, {320, 360});
    SpringIn(done);
    bar.checkVfx = done;
    return shown;
}

void BuildBars(Node column, PopupChest& room) {
    const Node row = Row(column, 22);
    const auto plus = [](int amount) { return "+" + std::to_string(amount); };
    BuildBar(row, room.bars[PopupChest::kMagnet], icon::kMagnet, plus(PopupChest::kMagnetPrize), tone::kBlue);
    // The ball's picture is kept so that the popup can change it. The other two calls drop the one
    // they get back.
    room.imgRewardBall = BuildBar(row, room.bars[PopupChest::kBall], icon::kBall, "New Ball", tone::kPink);
    BuildBar(row, room.bars[PopupChest::kCoin], icon::kCoin, plus(PopupChest::kCoinPrize), tone::kOrange);
}

void BuildChests(Node column, PopupChest& room) {
    const Node grid = Grid(column, 4, {238, 238}, 18).Named("Chests");
    for (int id = 0; id < PopupChest::kChestCount; ++id) {
        const auto cell = ChestCell(grid, "Chest" + std::to_string(id));
        cell->button->Bind(room, [&room, id] { room.Tap_chest(id); });
        Node(cell->prize->Object()).Size(190).At({0, 8});
        room.itemchest[id] = cell;
        // Deals the kinds out in turn: with three kinds, chests 0, 1, 2 and 3 get kinds 0, 1, 2
        // and 0. The numbers of chests per kind therefore differ by one at the most.
        room.reward[id] = static_cast<PopupChest::Kind>(id % PopupChest::kKindCount);
    }
}

/// A light behind the key offer and the chests, which rises with the offer and flares up as the keys come.
void AnimateLight(Node light, Node offer, PopupChest& room) {
    Sunburst(light, 1000, tone::kGold.light);
    SceneObject& object = light.Object();
    // Both captures refer to the scene objects, not to the Node arguments, which are gone once
    // this function returns. The offer's position is read on each call, so the light follows
    // wherever the layout has put it.
    const auto show = [&object, &offer = offer.Object()](float scale) {
        object.SetPosition(offer.Position()).SetLocalScale(Vector3(scale));
    };

    room.BG = offer.Add<Animator>();
    // Runs on unscaled time, so the light still moves while the game's clock is slowed or stopped.
    room.BG->unscaled = true;
    room.BG->State("BG_ChestIdle").Active(object, {{0, false}});
    // Grows from 0.3 to full size in half a second, overshooting a little on the way.
    room.BG->State("BG_ChestBuyKey")
        .Active(object, {{0, true}})
        .Track<float>(&object, show, {{0, 0.3f}, {0.5f, 1, Ease::OutBack}});
    // Starts at the full size that "BG_ChestBuyKey" ends on, so there is no jump. It flares to 1.5
    // at 0.2 seconds, then shrinks to nothing at 0.6, when it is switched off.
    room.BG->State("BG_ChestBuyDone")
        .Active(object, {{0, true}, {0.6f, false}})
        .Track<float>(&object, show, {{0, 1}, {0.2f, 1.5f, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}});
}

/// Gives the place of the offer of keys.
Node BuildKeys(Node column, PopupChest& room) {
    const Node pill = AsRow(Picture(column, skin::Pill(), color::kGlass), space::kTight, Padding::Symmetric(40, 8));
    for (auto& key : room.imgChest) key = Icon(pill, icon::kKey, 96);
    room.keyOn = icon::kKey;
    room.keyOff = icon::kKeyEmpty;
    SpringIn(pill);
    room.keyUI = pill;

    const Node offer = Box(column, "Offer").Size(640, 150);
    const auto more = TicketOrAdButton(offer, "Get 3 keys").Size(640, 150);
    room.btnGet3key = more.Bind(room, &PopupChest::Wath_3keyads).WithSound();
    SpringIn(more);
    const auto decline = DeclineButton(column);
    decline.button.Bind(room, &PopupChest::Nothank);
    room.btnNothank = decline;
    // Gives the box and not the button. The light's animator is added to it, and the box stays in
    // place when the popup hides the button.
    return offer;
}

}  // namespace

void BuildCollectionRoom(const ScreenContext& context) {
    const Node page = Stage(context.pages, "CollectionRoom", "Collection room", tone::kTeal);
    MakeScreen(page);
    context.ui.pn_OpenCheft->Require<Open_Chest>().collectionRoom = page;
    auto& room = page.Add<PopupChest>();
    const Node light = Box(page, "Light");

    const Node column = Column(page, 18);
    Label(column, "Find three of a kind!", type::kHeading);
    BuildBars(column, room);
    BuildChests(column, room);
    // BuildKeys runs first, as its result is an argument here, and so the offer is in the column
    // before the light is tied to it.
    AnimateLight(light, BuildKeys(column, room), room);
}

}  // namespace orb
