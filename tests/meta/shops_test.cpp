/*
 * Plays the ball, trail and scenery shops, the ball upgrades and the offer popup from the menu,
 * then compares the player's record with what is on show. Each test launches with its own purse
 * and then taps controls by name, in the order in which one screen leads to the next. Prices are
 * mostly read from the game's tables, so a purse can be set to a price exactly or one coin above
 * it. Wearing an item for a preview, owning it and selecting it are three separate states, and
 * several checks turn on the difference.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/sky.h"
#include "game_support/meta_test.h"
#include "meta/game_play.h"
#include "meta/popups/bonuses/popup_battle_pass.h"
#include "meta/popups/pin_ball/popup_pin_ball.h"
#include "meta/popups/shops/popup_shop_ball.h"
#include "meta/popups/shops/shop_theme.h"
#include "play/ball/ball_behaviour.h"

namespace orb {
namespace {

struct Shops : MetaTest {
    void LaunchWith(int coins) { LaunchToMenu(fmt::format(R"({{"live": 5, "coin": {}}})", coins)); }
    // Game time passes after each tap, so a chain such as Balls, Ball1, Buy can go through screens
    // that need a moment to open.
    void Taps(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            game->Tap(name);
            game->Wait(0.6);
        }
    }
    static const GameManager& Tables() { return *GameManager::Instance; }
};

// So that a player who never opens them does not hold their pictures, meshes and bodies through every level.
TEST_F(Shops, TheShopsThePassAndThePinBallAreBuiltWhenFirstOpened) {
    LaunchWith(0);
    // Searches the scene afresh at each call, so the same check serves before and after the tap.
    const auto built = [] {
        return std::array{
            Scene::Find<PopupShopBall>(Search::All) != nullptr, Scene::Find<Shop_Theme>(Search::All) != nullptr,
            Scene::Find<PopupBattlePass>(Search::All) != nullptr, Scene::Find<PopupPinBall>(Search::All) != nullptr};
    };
    EXPECT_EQ(built(), (std::array{false, false, false, false}));
    Taps({"Balls"});
    EXPECT_EQ(built(), (std::array{true, false, false, false}));
    EXPECT_TRUE(game->CanTap("Ball1"));
}

TEST_F(Shops, ABallIsPreviewedBoughtWithTheLastCoinAndOnlyThenSelected) {
    LaunchWith(0);
    // Exactly the price: a ball may take the last coin, whereas scenery at its exact price is
    // refused.
    PlayerData().coin = Tables().databall.price[1];
    Taps({"Balls", "Ball1"});
    EXPECT_EQ(GamePlay::Instance().idCurrentSkinBall, 1);
    EXPECT_FALSE(game->CanTap("Upgrade") || game->CanTap("Select"));

    Taps({"Buy", "Back"});
    EXPECT_EQ(PlayerData().coin, 0);
    EXPECT_THAT(Tables().List_bestRW, testing::Not(testing::Contains(1)));
    // Buying does not select: on leaving, the ball wears skin 0 again although ball 1 is now
    // owned.
    EXPECT_EQ(GamePlay::Instance().idCurrentSkinBall, 0);

    Taps({"Balls", "Ball1", "Select"});
    EXPECT_TRUE(game->CanTap("Upgrade"));
    Taps({"Back"});
    EXPECT_EQ(PlayerData().id_ball, 1);
    EXPECT_EQ(GamePlay::Instance().idCurrentSkinBall, 1);
}

TEST_F(Shops, TheLevelCanBePlayedAfterATrailWasShownOffInItsPlace) {
    LaunchWith(5000);
    Taps({"Balls", "Trails", "Trail3", "Buy", "Select"});
    game->Wait(10);
    game->Tap("Back");
    game->Wait(1);
    EXPECT_EQ(PlayerData().id_trail, 3);
    EXPECT_EQ(GamePlay::Instance().currentTrail->Position(), BallBehaviour::GetInstance()->Object().Position());
    Script("play 1");
    EXPECT_EQ(PlayerData().level, 2);
}

TEST_F(Shops, SceneryNeedsACoinMoreThanItsPriceAndAPreviewIsUndone) {
    LaunchWith(0);
    const Color ownSky = Environment::Sky().zenith;
    PlayerData().coin = Tables().datatheme.price[2] + 1;
    Taps({"Themes", "Sky2"});
    EXPECT_NE(Environment::Sky().zenith, ownSky);
    Taps({"Buy", "Roads", "Road1"});
    EXPECT_EQ(PlayerData().coin, 1);

    PlayerData().coin = Tables().dataroad.price[1];
    Taps({"Buy"});
    EXPECT_FALSE(PlayerData().listRoad.Owns(1));
    // The refused purchase can leave another screen on top of the shop, so this closes whichever
    // is in front, three at most, until the menu is ready.
    for (int screen = 0; screen < 3 && !Ui().isready(); ++screen) Taps({game->CanTap("Close") ? "Close" : "Back"});
    game->Wait(1);
    EXPECT_TRUE(PlayerData().listSkyBox.Owns(2));
    // The second sky is owned but was never selected, so the player's own sky must return.
    EXPECT_EQ(Environment::Sky().zenith, ownSky);
}

TEST_F(Shops, AnEventThemeIsShownButNotSold) {
    LaunchWith(9000);
    Taps({"Themes"});
    for (int i = 0; i < 10 && !game->CanTap("Sky15"); ++i) game->Drag({0.5f, 0.1f}, {0.5f, 0.2f}, 1);
    game->Wait(1);
    Taps({"Sky15"});
    EXPECT_TRUE(Sees("Event Halloween"));
    EXPECT_FALSE(game->CanTap("Buy") || game->CanTap("Select"));
}

TEST_F(Shops, UpgradingABallToTheTopCostsExactly2040) {
    LaunchWith(2040 + 39);
    Taps({"Balls", "Upgrade"});
    for (int level = 0; level < 3; ++level) {
        for (const char* part : {"Handling", "Bounce", "Speed"}) {
            // Each part takes 2, then 3, then 4 points, which over three parts makes 6 + 9 + 12 =
            // 27 taps. The ball's level rises once all three parts are filled.
            for (int point = 0; point < level + 2; ++point) game->Tap(part);
        }
        EXPECT_EQ(PlayerData().Upgrade.LevelOf(0), level + 1);
    }
    EXPECT_EQ(PlayerData().coin, 39);
    EXPECT_FALSE(game->CanTap("Handling"));

    Taps({"FreeCoins", "CollectReward"});
    game->Wait(3);
    // The 39 coins left over plus 200 for the ad.
    EXPECT_EQ(PlayerData().coin, 239);
    Taps({"Back", "Back"});
    EXPECT_TRUE(Ui().isready());
}

TEST_F(Shops, TheSuggestionOffersATicketAndAThemeByTurns) {
    LaunchWith(0);
    // Counted beforehand, because claiming a theme takes it off this list.
    const size_t lockedThemes = Tables().Listid_suggestTheme.size();
    Taps({"Offer", "ClaimTicket", "CollectReward", "Offer", "ClaimTheme", "CollectReward"});
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_EQ(Tables().Listid_suggestTheme.size(), lockedThemes - 1);
    EXPECT_TRUE(Ui().isready() && Sees("Level 1"));
}

}  // namespace
}  // namespace orb
