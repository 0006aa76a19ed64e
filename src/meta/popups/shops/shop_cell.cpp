/*
 * Derives what a shop cell shows from one state, setting each part anew so nothing lingers from
 * the state before.
 */
#include "meta/popups/shops/shop_cell.h"

#include "meta/popups/part_upgrade.h"

namespace orb {

void ShopCell::SetUpState(TypeItemState state) {
    using enum TypeItemState;
    const bool isLocked = state == Lock || state == PreviewLock;
    borderSelect->SetActive(state == Selecting);
    // Without `isForSale` a locked item has neither price nor buy button.
    buttonBuy->SetActive(state == PreviewLock && isForSale);
    buttonSelect->SetActive(state == PreviewUnlock);
    priceTag->SetActive(state == Lock && isForSale);
    markEvent->SetActive(isLocked && isObjectEvent);
    if (levelUpgradeImage) levelUpgradeImage->Object().SetActive(!isLocked);
}

}  // namespace orb
