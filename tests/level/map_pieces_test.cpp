/*
 * Brings single map pieces to the ball in the launched meta game and checks what they do to coins,
 * keys, the bonus multiplier, the sky and the road. MapPieces starts at the menu, so a test calls
 * StartPlay before a piece is meant to work. Bring makes a piece out of reach, lets it start and
 * then moves it to the ball, while results are read from the run shell's record, flags and level
 * coins. MapLook instead launches with a saved level and road and looks at the materials on the
 * map.
 */
#include "level/map/map_pieces.h"

#include "element_test.h"
#include "engine/assets/assets.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "game_support/meta_test.h"
#include "level/map/level_map.h"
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

    // Returns a Ref so that the caller can see the piece disappear once it has been collected.
    template <class Piece>
    Ref<Piece> Bring(const Vector3& fromBall = kZero) {
        // A thousand units down the piece can run its first frames without touching the ball, so
        // the contact happens only after the move.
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
    // Removed before play begins, or it would still lie on the ball and pay there.
    early->Object().Destroy();

    StartPlay();
    const auto coin = Bring<CoinMap>();
    // The coins are counted at contact, while the coin itself still travels with the ball for up
    // to 1.2 s.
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
    // At least the bonus, not exactly, because the magnet may also draw in coins of the map
    // itself.
    EXPECT_GE(Shell().LevelCoins(), Shell().Record().coin_bonus);
}

TEST_F(MapPieces, AKeyCountsWhenItArrivesAndThreeAreTheMost) {
    StartPlay();
    // The assignment yields the field itself, so `keys` is a live view of the record and not a
    // copy of 1.
    const int& keys = Shell().Record().key_cur = 1;
    // From 1 the count goes to 2 and 3, and the last key is taken but adds nothing.
    for (const int expected : {2, 3, 3}) {
        const int before = keys;
        const auto key = Bring<KeyMap>();
        // Unlike a coin, a key has been touched at this point but is not counted until its flight
        // is over.
        EXPECT_EQ(keys, before);
        game->Wait(1.2);
        EXPECT_FALSE(key);
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(MapPieces, TheFirstBonusZoneTouchedEndsTheRunAndSetsTheMultiplier) {
    StartPlay();
    const auto addZone = [](int multiplier) -> Bonus_Map& {
        // The block's top is 0.4 below the ball's centre, so the two touch as soon as it is made.
        auto& zone = AddBlock(Scene::Create("Zone"), BallPosition() + kDown * 0.9f).Add<Bonus_Map>();
        zone.id = multiplier;
        return zone;
    };
    addZone(5);
    game->Wait(0.1);
    EXPECT_EQ(Game::gameState, GameState::Finished);
    // Action is called directly, so the second zone surely fires; the multiplier must remain the
    // first one's 5.
    addZone(2).Action();
    game->Wait(0.2);
    EXPECT_EQ(Shell().Flags().xbonus, 5);
}

TEST_F(MapPieces, APortalTakesTheBallIntoItsSkyAndBackOut) {
    StartPlay();
    const auto skyOf = [](int theme) {
        return Assets::Load<SkyMaterial>(Ui().assetSkybox.at(theme).Address())->zenith;
    };
    SceneObject& gate = Scene::Create("Portal", kDown * 1000.0f);
    gate.Add<SphereCollider>().SetTrigger(true);
    auto& portal = gate.Add<PorTaLV>();
    portal.m_Portal = MakeMaterial();
    portal.map1 = std::make_shared<Texture>(1, 1);
    portal.map2 = std::make_shared<Texture>(1, 1);
    game->Wait(0.1);
    EXPECT_EQ(portal.m_Portal->GetTexture("_Tex"), portal.map1);
    // If the two skies were alike, the checks below would pass without any change of sky.
    ASSERT_NE(skyOf(10), skyOf(0));

    for (const bool isIn : {true, false}) {
        gate.SetPosition(BallPosition());
        game->Wait(0.2);
        EXPECT_EQ(Environment::Sky().zenith, skyOf(isIn ? 10 : 0));
        // Moving the gate away ends the contact, so that the next round is a new entry and toggles
        // the portal back.
        gate.SetPosition(kDown * 1000.0f);
        game->Wait(0.1);
        EXPECT_EQ(portal.isIn, isIn);
        EXPECT_EQ(portal.m_Portal->GetTexture("_Tex"), isIn ? portal.map2 : portal.map1);
    }
}

/// The player's road, on the map that starts with ice (which stays ice).
struct MapLook : MetaTest {
    void SetUp() override { LaunchToMenu(R"({"level":12, "id_road":3})"); }
};

TEST_F(MapLook, AMapIsPavedWithThePlayersRoadAndPipe) {
    const LevelMap* found = Scene::Find<LevelMap>();
    ASSERT_TRUE(found);
    const LevelMap& map = *found;
    ASSERT_FALSE(map.Road.empty());
    // Compares the material objects themselves, not their looks: the map has to use the very one
    // the shop changes.
    for (const auto& road : map.Road) EXPECT_EQ(road->materials.at(0), Ui().matRoad);
    EXPECT_EQ(map.Pipe->materials.at(0), Ui().matPipe);
    const SceneObject* ice = map.Object().FindChild("Ice");
    ASSERT_TRUE(ice);
    EXPECT_NE(ice->Require<MeshRenderer>().materials.at(0), Ui().matRoad);

    // They are shared, so another road from the shop shows on the map at once.
    const auto texture = Ui().matRoad->texture;
    // Changes the texture inside the shared material, so the map shows it without being paved
    // again.
    Ui().GetRoad(5);
    EXPECT_NE(map.Road.front()->materials.at(0)->texture, texture);
}

}  // namespace
}  // namespace orb
