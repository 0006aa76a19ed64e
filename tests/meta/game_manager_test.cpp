/*
 * Checks which map a level number leads to, which balls are on offer as prizes, and how memory
 * decides frame rate and quality. The map checks need no launched game. The prize checks start the
 * menu from a handmade record, because that is where saved positions are read and corrected. The
 * tier checks set the memory during the launch, then read the settings that came of it.
 */
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "game_support/meta_test.h"
#include "meta/splash/system_config.h"

namespace orb {
namespace {

using namespace testing;
using GameManagerTest = MetaTest;

TEST(MapChoiceTest, LevelsPastTheCatalogueComeRoundAgain) {
    struct Case {
        int level, count, index;
    };
    // With 120 maps, level 119 still gives index 118, levels 120 and 139 give 100 and 119, and 140
    // drops to 50. With 15 maps, level 16 starts again at 0, and a single map serves every level.
    for (const Case c : {Case{1, 120, 0},
                         {119, 120, 118},
                         {120, 120, 100},
                         {139, 120, 119},
                         {140, 120, 50},
                         {51, 51, 50},
                         {15, 15, 14},
                         {16, 15, 0},
                         {9, 1, 0}}) {
        EXPECT_EQ(GameManager::MapIndex(c.level, c.count), c.index) << c.level << " of " << c.count;
    }
    for (int level = 50; level < 300; ++level) EXPECT_THAT(GameManager::MapIndex(level, 50), AllOf(Ge(0), Le(48)));

    const GameManager manager;
    // Levels to 100 stand for themselves. From 101 on they repeat the 81 levels from 20 to 100, so
    // 181 is 100 again and 182 is 20.
    for (const auto& [level, inLoop] : {std::pair{7, 7}, {100, 100}, {101, 20}, {181, 100}, {182, 20}}) {
        EXPECT_EQ(manager.Get_levelGame(level), inLoop);
    }
}

TEST_F(GameManagerTest, ThePrizesOnOfferOutlastTheUnlockingOfOtherBalls) {
    LaunchToMenu(R"({"index_best_rw":9, "pinBall":{"reset":true,"idRwL":19}})");
    GameManager& manager = *GameManager::Instance;
    // The record keeps a position in the prize list, not a ball. As the list shrinks the position
    // has to move with it, so the ball is looked up anew each time, and at() throws if the
    // position has run off the end.
    const auto pinBallPrize = [&] { return manager.List_bestRW.at(manager.data.pinBall.idRwL); };

    // The ids include a repeated one and some, such as -1 and 50, that name no prize ball. None of
    // them may change the two offers, balls 10 and 20.
    for (const int id : {3, 3, 15, 30, 45, -1, 50}) manager.UnlockBall(id);
    EXPECT_EQ(manager.id_rwbest, 10);
    EXPECT_EQ(pinBallPrize(), 20);
    manager.UnlockBall(10);
    EXPECT_EQ(manager.id_rwbest, 11);

    // The size is read once, since each round unlocks a ball and shortens the list. Every round
    // first checks that neither offer is a ball already owned, down to the last.
    for (int left = std::ssize(manager.List_bestRW); left > 0; --left) {
        ASSERT_FALSE(manager.data.listBall.Owns(manager.id_rwbest));
        ASSERT_FALSE(manager.data.listBall.Owns(pinBallPrize()));
        manager.UnlockBall(manager.id_rwbest);
    }
    EXPECT_TRUE(manager.best_rwNone);
    EXPECT_FALSE(manager.CheckBall());
}

TEST_F(GameManagerTest, SavedPrizesThatPointPastTheListAreBroughtIntoIt) {
    LaunchToMenu(R"({"index_best_rw":70, "pinBall":{"reset":true,"idRwL":70}})");
    // The last position is 38, which holds ball 39, so a saved 70 must come down to that for both
    // prizes.
    EXPECT_EQ(GameManager::Instance->id_rwbest, 39);
    EXPECT_EQ(PlayerData().pinBall.idRwL, 38);
}

TEST_F(GameManagerTest, OnceEveryPrizeBallIsOwnedThePinBallDrawsNone) {
    // Forty entries in all, the first here and 39 from the loop, so no ball is left to win.
    std::string owned = "true";
    for (int ball = 1; ball < 40; ++ball) owned += ",true";
    LaunchToMenu(R"({"pinBall":{"idRwL":7}, "listBall":{"unlock_item":[)" + owned + "]}}");
    EXPECT_TRUE(GameManager::Instance->best_rwNone);
    // With an empty prize list there is nothing to draw from, so the saved position must stay as
    // it is.
    EXPECT_EQ(PlayerData().pinBall.idRwL, 7);
}

// A memory size and the frame rate and quality expected for it.
struct Tier {
    int megabytes, fps, quality;
};
class DeviceTierTest : public MetaTest, public WithParamInterface<Tier> {};

TEST_P(DeviceTierTest, FollowsTheMemory) {
    // The memory is set in the callback given to the launch, which needs no capture because
    // GetParam is static.
    LaunchToMenu({}, [] { DeviceProfile::Current().memoryMegabytes = GetParam().megabytes; });
    EXPECT_EQ(SystemConfig::targetFps, GetParam().fps);
    EXPECT_EQ(Quality::Level(), GetParam().quality);
}

// Several values lie right at a border: 6999 and 7000 differ in frame rate but share a quality,
// while 2900 and 3000 differ in both.
INSTANTIATE_TEST_SUITE_P(, DeviceTierTest,
                         Values(Tier{2900, 35, 0}, Tier{3000, 40, 1}, Tier{4999, 45, 1}, Tier{6999, 50, 2},
                                Tier{7000, 60, 2}));

}  // namespace
}  // namespace orb
