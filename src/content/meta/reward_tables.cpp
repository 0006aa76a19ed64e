/*
 * Fills the reward lists of the battle pass, the daily bonus and the coin bonus in code. Small
 * makers pair a reward's type and count with its icon, and two rule functions choose the reward of
 * a tier. The order of their tests matters, since special tiers also match the general rules.
 */
#include "content/kit/icons.h"
#include "content/meta/collections/collections.h"
#include "content/meta/meta_tables.h"
#include "meta/data/tables.h"

namespace orb {
namespace {

constexpr int kPassTiers = 31;

Item Coins(int count) {
    // 175 coins show a single coin, 200 already a pile.
    constexpr int kPile = 200;
    return {Type_RW::coin, count, 0, count < kPile ? kit::icon::kCoin : kit::icon::kCoinPile};
}
Item Magnets(int count) {
    return {Type_RW::magnet, count, 0, kit::icon::kMagnet};
}
Item Tickets(int count) {
    return {Type_RW::ticket, count, 0, kit::icon::kTicket};
}
Item BallPrize(int id) {
    return {Type_RW::ball, 1, id, collections::BallIcon(id)};
}
Item ThemePrize(int id) {
    return {Type_RW::bg, 1, id, collections::SkyIcon(id)};
}

/// Tiers count from 1 here.
Item FreeReward(int tier) {
    // Tier 15 would otherwise give a ticket, as tiers 5 and 10 do. Tier 13 gives a magnet, and
    // tier 12 gives 50 + 2 * 25 = 100 coins.
    if (tier == kPassTiers) return BallPrize(36);
    if (tier == 15) return ThemePrize(16);
    if (tier % 5 == 0) return Tickets(1);
    return tier % 5 == 3 ? Magnets(1) : Coins(50 + tier / 5 * 25);
}

Item VipReward(int tier) {
    if (tier == kPassTiers) return BallPrize(39);
    // Tiers 10, 20 and 30 give themes 17, 18 and 19; tiers 5 and 15 below give balls 37 and 38.
    // That leaves tier 25 alone for the multiple-of-five rule.
    if (tier % 10 == 0) return ThemePrize(16 + tier / 10);
    if (tier == 5 || tier == 15) return BallPrize(37 + tier / 10);
    if (tier % 5 == 0 || tier % 5 == 2) return Magnets(2);
    return tier % 5 == 4 ? Tickets(2) : Coins(150 + tier / 5 * 50);
}

}  // namespace

void FillRewardTables(MetaTables& tables) {
    for (int tier = 1; tier <= kPassTiers; ++tier) {
        tables.Data_BatleFree.data_Itembatlepass.push_back(FreeReward(tier));
        tables.Data_BatleVip.data_Itembatlepass.push_back(VipReward(tier));
        // Whole-number division raises the cost in steps: 2 for tiers 1 to 7, 3 from tier 8, and 5
        // from tier 24.
        tables.expBattlepass.push_back(2 + tier / 8);
    }
    tables.Data_DailyBonus.data_Itembatlepass = {Coins(100), Magnets(2), Coins(250),   ThemePrize(5),
                                                 Tickets(2), Coins(500), BallPrize(12)};
    tables.ListCoinBonus = {{100, 2}, {150, 5}, {200, 10}, {300, 20}, {500, 45}};
}

}  // namespace orb
