#pragma once

#include "meta/data/data_user.h"
#include "meta/data/tables.h"
#include "meta/popups/shops/shop_cell.h"
#include "sdk/tracker/features.h"

namespace orb {

/// What sets the four collections apart in a shop.
struct Goods {
    const char* name;         ///< As analytics knows it.
    const char* unlockEvent;  ///< Logged, with the id, for a purchase.
    Feature_UNLOCK_ITEM::ITEM_TYPE itemType;
    Data_ball MetaTables::*prices;
    Unlock Data_User::*owned;
    int Data_User::*selected;
    /// Themes and roads: their event prizes are not sold, their gifts are everyone's, and a purchase must leave a coin.
    bool isScenery;
    void (*preview)(int id);
    void (*unlock)(int id);

    static const Goods kBalls, kTrails, kThemes, kRoads;
};

/// The cells of one collection: previewing, buying and selecting.
class Shelf final : public Component {
public:
    explicit Shelf(const Goods& goods) : goods(goods) {}

    std::vector<Ref<ShopCell>> cells;  ///< By id.

    int PriceOf(int id) const;
    /// Takes in the next item's cell.
    void Stock(ShopCell& cell);
    /// Goes back to the selected item.
    void Reset();
    bool ShowsSelected() const;

    void Preview(int id);
    void Buy(int id);
    void Select(int id);

private:
    typeReward KindOf(int id) const;
    bool Owns(int id) const;
    void Redraw();

    const Goods& goods;
    int previewed = 0;
};

}  // namespace orb
