#include "game_support/meta_test.h"
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "meta/popups/prizes/prize_level.h"
#include "meta/race/race_ball.h"
#include "play/recording/game_recorder_player.h"

namespace orb {
namespace {

using PrizeLevelTest = MetaTest;

TEST_F(PrizeLevelTest, TwoRacesInARowAreRunAgainstEightAndPayByPlace) {
    LaunchToMenu(R"({"level":30})");
    for (int race = 0; race < 2; ++race) {
        PrizeLevel{PrizeLevel::Kind::Race}.Start();
        game->Wait(6);
        const GamePlay& play = GamePlay::Instance();
        ASSERT_EQ(play.listballrace.size(), 8u);
        for (const auto& racer : play.listballrace) {
            EXPECT_GT(distance(racer->Ball->Position(), play.LevelEvent->start_Pos->Position()), 20);
        }
        EXPECT_EQ(play.Player->number_racing, 9);

        Script("autoplay\nwait 3");
        const int coins = PlayerData().coin;
        const int place = play.Player->number_racing;
        Script("tap NoThanks\nwait 5");
        EXPECT_EQ(PlayerData().coin, coins + 450 - 50 * place);
        EXPECT_TRUE(game->CanTap("Settings"));
    }
    EXPECT_EQ(PlayerData().level, 30);
}

TEST_F(PrizeLevelTest, TheBonusMapEndsOnAMultiplierAndIsNoNumberedLevel) {
    LaunchToMenu(R"({"level":30})");
    PrizeLevel{PrizeLevel::Kind::Bonus}.Start();
    Script("wait 4\nautoplay\nwait 3");
    EXPECT_GE(GameManager::Instance->xbonus, 2);
    const int coins = PlayerData().coin;
    Script("tap NoThanks\nwait 5");
    EXPECT_GT(PlayerData().coin, coins);
    EXPECT_TRUE(game->CanTap("Settings"));
    EXPECT_EQ(PlayerData().level, 30);
}

}  // namespace
}  // namespace orb
