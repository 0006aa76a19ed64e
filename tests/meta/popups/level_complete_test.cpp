/*
 * Checks what the popup after a win pays, by needle, ad, ticket or refusal, and where it leads.
 * Tests set the coins of a level through FinishWith, act on the popup and compare the player's
 * balance with a product worked out by hand. Wins in one test follow each other through
 * ReachMetaMenu, since the state kept between two wins is part of what is checked.
 */
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "meta/popups/popup_complete.h"
#include "popup_test.h"

namespace orb {
namespace {

using namespace testing;

class LevelCompleteTest : public PopupTest {
protected:
    static float Needle() { return Ui().pn_LevelComplete->Require<PopupComplete>().img_spin->LocalPosition().x; }
};

TEST(NeedleBands, AnEdgeBelongsToTheBetterBand) {
    // The bands are symmetric about 0: up to 40 away pays 5, up to 140 pays 4, up to 260 pays 3
    // and anything further 2.
    const std::pair<float, int> cases[] = {{-40, 5}, {40, 5},  {41, 4},   {-140, 4},
                                           {141, 3}, {260, 3}, {-261, 2}, {400, 2}};
    for (const auto& [x, multiplier] : cases) EXPECT_EQ(PopupComplete::MultiplierAt(x), multiplier) << x;
}

TEST_F(LevelCompleteTest, TheClaimPaysWhatTheNeedleShowsAndRefillsTheLives) {
    LaunchToMenu(R"({"ticket":2, "live":2})");
    FinishWith(37);
    EXPECT_TRUE(Sees("+3"));
    const Vector2 decline = PlaceOf("NoThanks");
    const Vector2 claim = PlaceOf("Claim");
    // Below -160 the needle is 20 past the edge at -140, in the band that pays 3. Only the first
    // of the taps may count, so 37 coins become 111 and one ticket goes.
    ASSERT_TRUE(game->WaitUntil([] { return Needle() < -160; }));
    for (const Vector2& tap : {claim, claim, decline}) game->TapAt(tap);

    ASSERT_TRUE(Offers("Drop"));
    EXPECT_EQ(PlayerData().coin, 37 * 3);
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_EQ(PlayerData().live, 5);

    // Before the needle has moved, the claim must not pay the last level's amount.
    drive::ReachMetaMenu(*game);
    FinishWith(2);
    game->Tap("Claim");
    ASSERT_TRUE(Offers("Drop"));
    // The needle still stands in the band that pays 5, so 2 coins add 10 to the 111.
    EXPECT_EQ(PlayerData().coin, 37 * 3 + 2 * 5);
}

TEST_F(LevelCompleteTest, WithNoAdToBeHadDecliningPaysThePlainAmountOnce) {
    SetAdFill("none");
    LaunchToMenu(R"({"live":2, "level":8})");
    FinishWith(37);
    // With neither an ad nor a ticket this claim pays nothing, and the popup must still let the
    // player decline.
    game->Tap("Claim");
    const Vector2 decline = PlaceOf("NoThanks");
    game->TapAt(decline);
    game->TapAt(decline);
    drive::ReachMetaMenu(*game);
    EXPECT_EQ(PlayerData().coin, 37);
    // Declining does not refill the lives, as a paid claim does.
    EXPECT_EQ(PlayerData().live, 2);
    EXPECT_EQ(PlayerData().batlePass.exp_batlepass, 1);
}

TEST_F(LevelCompleteTest, ThePassGainsAPointAWinUntilItsTopAndMarksItOnlyInItsSeason) {
    LaunchToMenu(R"({"level": 30})");
    const auto marked = [] { return Ui().pn_LevelComplete->Require<PopupComplete>().txt_objexp->IsActive(); };
    const auto win = [&] {
        drive::ReachMetaMenu(*game);
        FinishWith(1);
    };
    win();
    EXPECT_TRUE(marked());

    // After the season the points still count, and the marker is left as it was.
    PlayerData().timeEndBattlepass = "01/01/2020 00:00:00";
    win();
    EXPECT_TRUE(marked());
    EXPECT_EQ(PlayerData().batlePass.exp_batlepass, 2);

    // Above the top level a win adds no point and switches the marker off.
    PlayerData().batlePass.level_batlepass = 31;
    win();
    EXPECT_FALSE(marked());
    EXPECT_EQ(PlayerData().batlePass.exp_batlepass, 2);

    // Points count again, but the season is still over, so the marker stays off as the last win
    // left it.
    PlayerData().batlePass.level_batlepass = 0;
    win();
    EXPECT_FALSE(marked());
    EXPECT_EQ(PlayerData().batlePass.exp_batlepass, 3);
}

TEST_F(LevelCompleteTest, APrizeLevelLeadsToTheMenuAndItsMapWithoutThePinBall) {
    LaunchToMenu();
    GameManager& manager = *GameManager::Instance;
    const Ref<LevelMap> numbered = GamePlay::Instance().currentMap;
    ASSERT_TRUE(numbered);
    manager.mapbonus = manager.level_spin = manager.finish_spin = true;
    Ui().Level_Spin();
    // Declining has to lead straight to the menu, where an ordinary level would offer the pin
    // ball's Drop.
    Script("wait 1\nautoplay\ntap NoThanks");
    EXPECT_TRUE(Offers("Settings"));
    EXPECT_EQ(GamePlay::Instance().currentMap, numbered) << "the level that waited under the prize is shown again";
    EXPECT_TRUE(numbered->Object().IsActiveInHierarchy());
    EXPECT_FALSE(GamePlay::Instance().LevelEvent || manager.level_spin);
}

TEST_F(LevelCompleteTest, ABonusMapPaysByItsZoneAndDoubleForAnAd) {
    LaunchToMenu();
    GameManager& manager = *GameManager::Instance;
    manager.mapbonus = true;
    manager.xbonus = 3;
    FinishWith(12);
    EXPECT_TRUE(Sees("+36"));
    WatchAdFor("Claim");
    ASSERT_TRUE(Offers("Settings"));
    // 12 coins times the zone's 3 make 36, and the ad doubles them to 72.
    EXPECT_EQ(manager.Coin(), 72);

    // This one ends at an ordinary gate.
    drive::ReachMetaMenu(*game);
    manager.mapbonus = true;
    FinishWith(12);
    Script("tap NoThanks\nwait 2");
    // The factor of 3 from the first map must not carry over, or this would add 36.
    EXPECT_EQ(manager.Coin(), 72 + 12);
    EXPECT_TRUE(game->CanTap("Settings"));
}

}  // namespace
}  // namespace orb
