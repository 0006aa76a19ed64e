#pragma once

#include "content/kit/kit.h"
#include "content/meta/collections/collections.h"
#include "meta/popups/part_upgrade.h"
#include "meta/popups/shops/shelf.h"

/// What the shops are made of. Each is a sheet over the bottom of the screen, with the goods on show above it.
namespace orb::shop {

/// A page that lets the world show. What is built in `sheet` lies on its paper.
struct Frame {
    kit::PageView page;
    kit::Node sheet;
};
Frame BuildFrame(kit::Node parent, std::string name, std::string title, float sheetShare = 0.43f);

/// Two tabs astride the sheet's top edge.
kit::TabsView AddTabs(const Frame& frame, const std::vector<kit::Tab>& tabs);

/// A scrolling grid with a cell for each picture. The cells are named `prefix` and their id.
Shelf& AddShelf(const Frame& frame, const Goods& goods, const std::string& prefix, const std::vector<Sprite>& pictures);

/// The icon of each item of a collection.
std::vector<Sprite> IconsOf(const std::vector<collections::Item>& items, Sprite (*icon)(int id));

kit::Part<LevelUpgradeImage> Stars(kit::Node parent, float size);

}  // namespace orb::shop
