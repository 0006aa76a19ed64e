/*
 * Plays a bonus map from the menu to its end and checks that it pays by a multiplier without
 * advancing the level.
 */
#include "game_support/meta_test.h"
#include "meta/popups/prizes/prize_level.h"

namespace orb {
namespace {

using PrizeLevelTest = MetaTest;

TEST_F(PrizeLevelTest, TheBonusMapEndsOnAMultiplierAndIsNoNumberedLevel) {
    LaunchToMenu(R"({"level":30})");
    PrizeLevel{PrizeLevel::Kind::Bonus}.Start();
    Script("wait 4\nautoplay\nwait 3");
    EXPECT_GE(GameManager::Instance->xbonus, 2);
    // Taken before declining, so that the comparison below sees what that step pays.
    const int coins = PlayerData().coin;
    Script("tap NoThanks\nwait 5");
    EXPECT_GT(PlayerData().coin, coins);
    EXPECT_TRUE(game->CanTap("Settings"));
    EXPECT_EQ(PlayerData().level, 30);
}

}  // namespace
}  // namespace orb
