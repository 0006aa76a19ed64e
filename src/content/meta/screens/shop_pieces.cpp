/*
 * Supplies the pieces that shops are put together from. BuildFrame comes first, since AddTabs and
 * AddShelf both build into its sheet. AddShelf makes a grid with a Shelf on it, and each cell
 * sends its taps back to that shelf by id. Stars stands apart and makes a row for showing a level.
 */
#include "content/meta/screens/shop_pieces.h"

#include "meta/popups/shops/popup_upgrade_ball.h"

namespace orb::shop {
namespace {

using namespace kit;

constexpr Vector2 kCellSize{232, 270};
constexpr Vector2 kControlSize{220, 96};
constexpr Vector2 kControlOffset{0, 4};

// An item for sale gets a small pumpkin in the corner, which leaves the bottom free for its price;
// any other gets words at the bottom instead.
Node AddEventMark(Node cell, const ShopCell& item) {
    if (item.isForSale) return Icon(cell, icon::kPumpkin, 76).CenteredOn(TopLeft, {26, -26});
    return Label(cell, "Event Halloween", type::kSmall).Size(200, 76).At(Bottom, {0, 18});
}

void AddCell(Node grid, Shelf& shelf, std::string name, const Sprite& picture) {
    const auto view = ItemCell(grid, std::move(name), picture, " ");
    auto& cell = view.Add<ShopCell>();
    // Stocking must come before the rest: the cell's id is read right after it, and the price,
    // preview, purchase and selection all go by that id.
    shelf.Stock(cell);
    const int id = cell.id;
    const std::string price = std::to_string(shelf.PriceOf(id));

    view.Bind(shelf, [&shelf, id] { shelf.Preview(id); });
    cell.iconItem = view.picture;
    cell.borderSelect = view.selected;
    Icon(view.selected, icon::kTick, 76).CenteredOn(TopRight, {-26, -26});
    cell.priceTag = Amount(view, icon::kCoin, price, type::kLabel).At(Bottom, {0, 26});
    cell.markEvent = AddEventMark(view, cell);

    const auto place = [](TextButtonView button) {
        return button.Size(kControlSize.x, kControlSize.y).At(Bottom, kControlOffset);
    };
    // Buy and Select get the same size and spot, so they cover each other if both are shown.
    cell.buttonBuy = place(PriceButton(view, "Buy", price)).Bind(shelf, [&shelf, id] { shelf.Buy(id); });
    cell.buttonSelect =
        place(TextButton(view, "Select", tone::kOrange)).Bind(shelf, [&shelf, id] { shelf.Select(id); });
}

}  // namespace

Frame BuildFrame(Node parent, std::string name, std::string title, float sheetShare) {
    const auto page = Page(parent, std::move(name), std::move(title));
    page.backdrop.Hidden();
    // Its lower corners lie below the screen.
    const auto sheet = Panel(page, tone::kCream).Fill({-30, -30, 0, -80});
    // The sheet's top edge lies at this share of the page's height: with 0.43, at 860 on a page
    // 2000 high. The sheet overhangs the page by 30 at the sides and 80 below, and the inner box
    // takes off the same amounts, so its contents stay in view.
    sheet.Transform().SetAnchors({0, 0}, {1, sheetShare});
    return {page, Box(sheet, "Sheet").Fill({30, 30, 0, 80})};
}

TabsView AddTabs(const Frame& frame, const std::vector<Tab>& tabs) {
    // Centred 10 below the sheet's top and 124 high, the tabs reach from 52 above the edge to 72
    // below it. The shelf's grid starts at 84, which keeps it clear of them.
    return Tabs(frame.sheet, tabs).Size(820, 124).CenteredOn(Top, {0, -10});
}

Shelf& AddShelf(const Frame& frame, const Goods& goods, const std::string& prefix,
                const std::vector<Sprite>& pictures) {
    const auto grid = ScrollGrid(frame.sheet, kCellSize, 0, 20).Fill({.top = 84});
    auto& shelf = grid.Add<Shelf>(goods);
    // Names and pictures go by position, while purchases go by the id that a stocked cell carries,
    // so the pictures must be in the order of the goods.
    for (size_t id = 0; id < pictures.size(); ++id) AddCell(grid, shelf, prefix + std::to_string(id), pictures[id]);
    return shelf;
}

std::vector<Sprite> IconsOf(const std::vector<collections::Item>& items, Sprite (*icon)(int id)) {
    std::vector<Sprite> icons;
    // Only the number of items is used: the icon function is called with 0 up to one less than the
    // size. An empty collection gives an empty list.
    for (int id = 0; id < std::ssize(items); ++id) icons.push_back(icon(id));
    return icons;
}

Part<LevelUpgradeImage> Stars(Node parent, float size) {
    const Node row = Row(parent, 0);
    auto& stars = row.Add<LevelUpgradeImage>();
    for (int i = 0; i < PopupUpgradeBall::maxLevelUpgrade; ++i) {
        const auto star = Icon(row, icon::kStarEmpty, size);
        stars.starsLevel.emplace_back(star.Add<PartUpgrade>())->active = Icon(star, icon::kStar).Fill();
    }
    return Part<LevelUpgradeImage>(row);
}

}  // namespace orb::shop
