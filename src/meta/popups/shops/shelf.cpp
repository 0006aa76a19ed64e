/*
 * Sells, previews and selects four sorts of goods with one set of rules. Each Goods value names
 * the tables, player fields and functions of its sort, and Shelf reaches them through it. Cells
 * are stocked first; then Reset, Preview, Buy and Select change the state, and Redraw works out
 * every cell's look from ownership, selection and the previewed id.
 */
#include "meta/popups/shops/shelf.h"

#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/popup_store.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {

using ItemType = Feature_UNLOCK_ITEM::ITEM_TYPE;

// Prices, ownership and selection are member pointers, so they are looked up in the live tables
// and player data at each use. The value itself can be built before either exists.
const Goods Goods::kBalls{
    .name = "ball",
    .unlockEvent = "Unlock_Ball",
    .itemType = ItemType::_ball,
    .prices = &MetaTables::databall,
    .owned = &Data_User::listBall,
    .selected = &Data_User::id_ball,
    .preview = [](int id) { GamePlay::Instance().OnClickPreviewSkinBallInShop(id); },
    .unlock = [](int id) { GameManager::Instance->UnlockBall(id); },
};

const Goods Goods::kTrails{
    .name = "trail",
    .unlockEvent = "Unlock_Trail",
    .itemType = ItemType::_trail,
    .prices = &MetaTables::datatTrail,
    .owned = &Data_User::listTrail,
    .selected = &Data_User::id_trail,
    .preview = [](int id) { GamePlay::Instance().OnClickPreviewTrailInShop(id); },
    .unlock = [](int id) { PlayerData().listTrail.UnlockItem(id); },
};

// Scenery follows three rules of its own here: gifts count as owned, cells of any kind but shop
// are not for sale, and a purchase must leave a coin over.
const Goods Goods::kThemes{
    .name = "theme",
    .unlockEvent = "Unlock_Theme",
    .itemType = ItemType::_theme,
    .prices = &MetaTables::datatheme,
    .owned = &Data_User::listSkyBox,
    .selected = &Data_User::id_skybox,
    .isScenery = true,
    .preview = [](int id) { GameUI::Instance().GetSkybox(id); },
    .unlock = [](int id) { GameManager::Instance->UnlockTheme(id); },
};

const Goods Goods::kRoads{
    .name = "road",
    .unlockEvent = "Unlock_Road",
    .itemType = ItemType::NONE,
    .prices = &MetaTables::dataroad,
    .owned = &Data_User::listRoad,
    .selected = &Data_User::id_road,
    .isScenery = true,
    .preview = [](int id) { GameUI::Instance().GetRoad(id); },
    .unlock = [](int id) { PlayerData().listRoad.UnlockItem(id); },
};

int Shelf::PriceOf(int id) const {
    return (*GameManager::Instance.*goods.prices).price.at(id);
}

typeReward Shelf::KindOf(int id) const {
    return (*GameManager::Instance.*goods.prices).typeRewards.at(id);
}

bool Shelf::Owns(int id) const {
    // Scenery gifts need no entry in the player's list.
    return (PlayerData().*goods.owned).Owns(id) || (goods.isScenery && KindOf(id) == typeReward::gift);
}

void Shelf::Stock(ShopCell& cell) {
    // Ids follow the order of stocking, from 0, and index the price table, so cells must be added
    // in the table's order. The id is set first because KindOf reads it on the next line.
    cell.id = static_cast<int>(cells.size());
    cell.isObjectEvent = KindOf(cell.id) != typeReward::shop;
    cell.isForSale = !(goods.isScenery && cell.isObjectEvent);
    cells.emplace_back(cell);
}

void Shelf::Reset() {
    // Drops any item being tried on, and shows the one in use.
    previewed = PlayerData().*goods.selected;
    goods.preview(previewed);
    Redraw();
}

bool Shelf::ShowsSelected() const {
    return previewed == PlayerData().*goods.selected;
}

void Shelf::Redraw() {
    using enum TypeItemState;
    for (const auto& cell : cells) {
        const bool isPreviewed = cell->id == previewed;
        const TypeItemState owned = isPreviewed ? PreviewUnlock : Unlocked;
        const TypeItemState locked = isPreviewed ? PreviewLock : Lock;
        // Selection outranks preview. With 2 selected and an unowned 5 previewed, cell 2 shows
        // Selecting and cell 5 PreviewLock.
        cell->SetUpState(cell->id == PlayerData().*goods.selected ? Selecting : Owns(cell->id) ? owned : locked);
    }
}

void Shelf::Preview(int id) {
    Audio::PlaySoundButton();
    // Previewing leaves the player's selection alone, so locked items can be tried too.
    goods.preview(previewed = id);
    Redraw();
    AppTrackingEvent::Push_Event_View_Item(goods.name, std::to_string(id), PlayerData().level);
}

void Shelf::Buy(int id) {
    Audio::PlaySoundButton();
    Data_User& player = PlayerData();
    const int price = PriceOf(id);
    // Without this, a repeated tap would charge again for an item already bought.
    if (Owns(id)) return;
    // The flag adds 1 for scenery: a theme priced 500 needs 501 coins, a ball priced 500 needs
    // 500. A player who is short is sent to the store, and nothing is charged.
    if (player.coin < price + goods.isScenery) {
        PopupStore& store = *GameUI::Instance().popupStore;
        store.Show(TypeRequestOpen::Popup);
        return store.MoveBundleCoint();
    }

    player.coin -= price;
    // Runs after the coins are taken, so that the counter shows the new sum.
    GameUI::Instance().LoadCoin_Key();
    goods.unlock(id);
    // Buying does not select. The cell turns to an unlocked state and waits for Select.
    Redraw();
    Audio::PlayShotSound(SoundClip::Load("unlock"), 1);
    GameManager::Instance->LogEventFirebase(goods.unlockEvent + std::to_string(id));
    AppTrackingEvent::Push_Event_Unlock_Item(goods.itemType, std::to_string(id),
                                             Feature_UNLOCK_ITEM::UNLOCK_TYPE::_coin, price, player.level);
}

void Shelf::Select(int id) {
    Audio::PlaySoundButton();
    // Stores the new id and compares the old one in a single step. Choosing the item already in
    // use neither redraws nor reports.
    if (std::exchange(PlayerData().*goods.selected, id) == id) return;
    Redraw();
    AppTrackingEvent::Push_Event_Select_Item(goods.name, std::to_string(id), PlayerData().level);
}

}  // namespace orb
