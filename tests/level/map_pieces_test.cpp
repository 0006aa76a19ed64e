#include "level/map/map_pieces.h"

#include "element_test.h"
#include "game_support/meta_test.h"
#include "level/map/pickups.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

/// The meta game at its menu. Each piece is brought to the ball, so that no map's layout matters.
struct MapPieces : MetaTest {
    void SetUp() override { LaunchToMenu(); }

    static RunShell& Shell() { return *RunShell::Current(); }
    static Vector3 BallPosition() { return BallBehaviour::GetInstance()->Object().Position(); }

    template <class Piece>
    Ref<Piece> Bring(const Vector3& fromBall = kZero) {
        SceneObject& object = Scene::Create("Piece", kDown * 1000.0f);
        object.Add<SphereCollider>().SetTrigger(true);
        const Ref<Piece> piece = object.Add<Piece>();
        game->Wait(0.1);
        object.SetPosition(BallPosition() + fromBall);
        game->Wait(0.1);
        return piece;
    }
};

TEST_F(MapPieces, ACoinPaysOnceAndAtOnceButOnlyInPlay) {
    Shell().Record().coin_bonus = 7;
    const auto early = Bring<CoinMap>();
    game->Wait(1.5);
    ASSERT_TRUE(early);
    early->Object().Destroy();

    StartPlay();
    const auto coin = Bring<CoinMap>();
    EXPECT_EQ(Shell().LevelCoins(), 7);
    EXPECT_TRUE(coin->Object().IsUnder(BallRolv::Instance().Object()));
    game->Wait(1.2);
    EXPECT_FALSE(coin);
    EXPECT_EQ(Shell().LevelCoins(), 7);
}

TEST_F(MapPieces, TheMagnetCollectsWhatTheBallWouldMiss) {
    StartPlay();
    Bring<CoinMap>(kRight * 1.8f);
    EXPECT_EQ(Shell().LevelCoins(), 0);
    BallRolv::Instance().Magnet();
    game->Wait(0.1);
    EXPECT_GE(Shell().LevelCoins(), Shell().Record().coin_bonus);
}

TEST_F(MapPieces, AKeyCountsWhenItArrivesAndThreeAreTheMost) {
    StartPlay();
    const int& keys = Shell().Record().key_cur = 1;
    for (const int expected : {2, 3, 3}) {
        const int before = keys;
        const auto key = Bring<KeyMap>();
        EXPECT_EQ(keys, before);
        game->Wait(1.2);
        EXPECT_FALSE(key);
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(MapPieces, TheFirstBonusZoneTouchedEndsTheRunAndSetsTheMultiplier) {
    StartPlay();
    const auto addZone = [](int multiplier) -> Bonus_Map& {
        auto& zone = AddBlock(Scene::Create("Zone"), BallPosition() + kDown * 0.9f).Add<Bonus_Map>();
        zone.id = multiplier;
        return zone;
    };
    addZone(5);
    game->Wait(0.1);
    EXPECT_EQ(Game::gameState, GameState::Finished);
    addZone(2).Action();
    game->Wait(0.2);
    EXPECT_EQ(Shell().Flags().xbonus, 5);
}

}  // namespace
}  // namespace orb
