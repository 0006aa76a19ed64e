/*
 * Builds the room where chests are opened with keys, and hands its widgets to the Open_Chest on
 * the page. That component is added before the four helpers run, as they fill its fields and bind
 * to its methods while they lay out the column from top to bottom. A tapped cell calls Tap_chest
 * with its id, and later reports through its own events to EndAnim and Next. The collection room
 * looks up Open_Chest on this page, so this one has to be built first.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "meta/popups/open_chest.h"

namespace orb {
namespace {

using namespace kit;

void BuildBestPrize(Node room, Open_Chest& chests) {
    const Node row = Box(room, "BestPrize").Size(900, 300);
    chests.best_rw = Showcase(Box(row).At({0, 20}), {}, 250);
    Tag(row, "Best prize", tone::kOrange).Size(300, 72).At(Bottom, {0, -6});
}

void BuildChests(Node room, Open_Chest& chests) {
    const Node grid = Grid(room, 3, {276, 276}, 22).Named("Chests");
    for (int id = 0; id < Open_Chest::kChestCount; ++id) {
        const auto cell = ChestCell(grid, "Chest" + std::to_string(id));
        // The id is captured by value, as the loop variable is gone by the time of a tap. It is
        // also the cell's index in itemchest.
        cell->button->Bind(chests, [&chests, id] { chests.Tap_chest(id); });
        cell->onOpened.Subscribe(&chests, &Open_Chest::EndAnim);
        cell->onPrizeShown.Subscribe(&chests, &Open_Chest::Next);
        chests.itemchest[id] = cell;
    }
    chests.coin = icon::kCoinPile;
    chests.coin_bonus = {20, 25, 30, 30, 40, 50, 60, 100};
}

void BuildKeys(Node room, Open_Chest& chests) {
    const Node pill = AsRow(Picture(room, skin::Pill(), color::kGlass), space::kTight, Padding::Symmetric(40, 8));
    // The size of img_key sets how many keys are shown. They start with the full picture, and
    // key_on and key_off below hold the two pictures to switch between.
    for (auto& key : chests.img_key) key = Icon(pill, icon::kKey, 96);
    chests.txtkey = Label(pill, "", type::kHeading);
    chests.key_on = icon::kKey;
    chests.key_off = icon::kKeyEmpty;
}

void BuildOffers(Node room, Open_Chest& chests) {
    // Both buttons stand in this one box. Together they are 300 tall and the box is 196, so they
    // overlap if shown at once.
    const Node offers = Box(room, "Offers").Size(640, 196);
    const auto keys = OfferButton(offers, "Get 3 keys").Size(640, 160).At(Bottom);
    chests.btn_get3ky = keys.Bind(chests, &Open_Chest::Wath_3keyads).WithSound();
    chests.lives = LivesRefillTag(keys);
    SpringIn(keys);
    const auto other = SecondaryButton(offers, "Collection room").WithIcon(icon::kChest).Size(640, 140);
    chests.btn_collection = other.Bind(chests, &Open_Chest::GoToCollection).WithSound();

    const auto decline = DeclineButton(room);
    decline.button.Bind(chests, &Open_Chest::Nothank).WithSound();
    chests.btn_nothank = decline;
}

}  // namespace

void BuildChestRoom(const ScreenContext& context) {
    const Node room = Stage(context.pages, "ChestRoom", "Chest room", tone::kPurple);
    MakeScreen(room);
    context.ui.pn_OpenCheft = room;
    auto& chests = room.Add<Open_Chest>();

    const Node column = Column(room, 16);
    BuildBestPrize(column, chests);
    BuildChests(column, chests);
    BuildKeys(column, chests);
    BuildOffers(column, chests);
}

}  // namespace orb
