/*
 * Plays the game from launch to menu, through falls, pauses, prize levels and exits, and checks
 * both the screen and the player data that result. A test launches to the menu, at times with JSON
 * for the fields it needs, then acts by taps and drags or calls the UI directly where a button
 * might no longer take a tap. The flags that mark a prize level sit in the GameManager singleton
 * and are written by hand here. Several tests end with ExpectMenuOfLevel, which fails if a flag or
 * a second map was left behind.
 */
#include "drive/autopilot/autopilot.h"
#include "drive/meta_player.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game_support/meta_test.h"
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/run/game.h"

namespace orb {
namespace {

using namespace testing;

class PlayFlowTest : public MetaTest {
protected:
    static Vector3 BallPosition() { return BallBehaviour::GetInstance()->Object().Position(); }
    // Search::All is there so that a map which was left behind but hidden is counted too.
    static int MapCount() { return std::ssize(Scene::FindAll<LevelMap>(Search::All)); }

    /// As the prize wheel does.
    void StartPrizeLevel() {
        GameManager& manager = *GameManager::Instance;
        // These are the same three flags that ExpectMenuOfLevel later requires to be down again.
        manager.mapbonus = manager.level_spin = manager.finish_spin = true;
        Ui().Level_Spin();
        game->Wait(1);
    }
    // Ends by starting play, which proves that the menu can be left, so a caller must not start
    // play again afterwards.
    void ExpectMenuOfLevel(int level) {
        drive::ReachMetaMenu(*game);
        game->Wait(3);
        const GameManager& manager = *GameManager::Instance;
        EXPECT_EQ(manager.data.level, level);
        EXPECT_FALSE(manager.mapbonus || manager.level_spin || manager.finish_spin);
        EXPECT_EQ(MapCount(), 1);
        EXPECT_LT(distance(BallPosition(), GamePlay::Instance().currentMap->start_Pos->Position()), 1);
        EXPECT_TRUE(Sees("Level " + std::to_string(level)));
        StartPlay();
    }
};

TEST_F(PlayFlowTest, WinsLeadOnAndARelaunchResumes) {
    PlayEarlierLaunch([&] {
        LaunchToMenu();
        // Two wins from level 1 lead to level 3. The second launch below plays nothing, so it can
        // show level 3 only from what this one saved.
        Script("play 2");
        ExpectMenuOfLevel(3);
    });
    LaunchToMenu();
    ExpectMenuOfLevel(3);
}

TEST_F(PlayFlowTest, AFallCostsALifeAndOffersASkipWhichIsFreeOnce) {
    LaunchToMenu(R"({"live":3, "ticket":1})");
    StartPlay();
    EXPECT_FALSE(game->CanTap("Skip"));
    Fall();
    EXPECT_EQ(PlayerData().live, 2);
    // Index 2 is the third life icon, the one that goes out as three lives become two.
    EXPECT_EQ(Ui().lives[2]->sprite, Ui().live_none);

    game->Wait(1);
    // Read after the wait, so that the distance below measures the skip and not the ball's return
    // from the fall.
    const Vector3 start = BallPosition();
    game->Tap("Skip");
    game->Wait(1);
    EXPECT_GT(distance(BallPosition(), start), 10);
    // The first skip leaves the ticket alone. The second one, after the next fall, takes it.
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_FALSE(game->CanTap("Skip"));

    Fall();
    game->Wait(1);
    EXPECT_TRUE(Ui().objtickkettbtn->IsActive());
    game->Tap("Skip");
    EXPECT_EQ(PlayerData().ticket, 0);
}

// A key taken just before the finish popped its "+1" again as the next level began.
TEST_F(PlayFlowTest, APopCutShortAsThePlayScreenGoesDoesNotComeBackWithIt) {
    const auto seesKeyPop = [&] { return std::ranges::count(game->Texts(), "+1") > 0; };
    LaunchToMenu();
    StartPlay();
    Ui().Init_text("key");
    game->Wait(0.3);
    ASSERT_TRUE(seesKeyPop());
    // The pop is still on screen at this point, as the assertion above makes sure, so hiding the
    // panel does cut it short.
    Ui().pn_GamePlay->SetActive(false);
    game->Wait(2);
    Ui().pn_GamePlay->SetActive(true);
    // Each frame is checked, since a pop that came and went within one long wait would be missed.
    for (int frame = 0; frame < 60; ++frame) {
        game->RunFrame();
        EXPECT_FALSE(seesKeyPop()) << "frame " << frame;
    }
    // Without this last part the test would also pass if hiding the panel had ended the pops for
    // good.
    Ui().Init_text("key");
    game->RunFrame();
    EXPECT_TRUE(seesKeyPop()) << "the next key pops as before";
}

// A ball that fell beyond a portal came back at the start into the world that it had left, and passing the portal
// again took it out. Map 34's road beyond its portal has no kerbs, so a swerve takes the ball off it.
TEST_F(PlayFlowTest, AFallBeyondAPortalBringsTheBallBackUnderTheSkyOfItsStart) {
    LaunchToMenu(R"({"level": 34, "live": 5})");
    StartPlay();
    const int start = Ui().SkyShown();
    drive::Autopilot pilot(*game);
    // The condition itself steers, so the ball is guided each time it is checked. The result is
    // false if the sky is still the given one when the limit of 30 runs out.
    const auto steerUntilTheSkyIsNot = [&](int sky) {
        return game->WaitUntil(
            [&] {
                pilot.Steer();
                return Ui().SkyShown() != sky;
            },
            30);
    };
    ASSERT_TRUE(steerUntilTheSkyIsNot(start));
    const int inside = Ui().SkyShown();
    game->Wait(0.5);
    Fall();
    // The sky may be compared only once the game is ready to continue, when the ball has been
    // brought back.
    ASSERT_TRUE(game->WaitUntil([] { return Game::gameState == GameState::ReadyToContinue; }));
    EXPECT_EQ(Ui().SkyShown(), start);
    ASSERT_TRUE(steerUntilTheSkyIsNot(start));
    // The second passage must lead to the same sky as the first, not back out of it.
    EXPECT_EQ(Ui().SkyShown(), inside);
}

TEST_F(PlayFlowTest, APauseHoldsTheBallAgainstDragsAndTheBackKeyAndOnlyResumingEndsIt) {
    LaunchToMenu();
    game->Drag({0.5f, 0.3f}, {0.5f, 0.6f}, 0.3);
    game->Back();
    EXPECT_TRUE(Ui().isready());
    game->Tap("Pause");
    game->Wait(0.2);
    const Vector3 held = BallPosition();
    game->Drag({0.5f, 0.1f}, {0.9f, 0.1f}, 0.5);
    game->Back();
    game->Wait(0.5);
    // An exact comparison: neither the drag, the back key nor the passing time may move the ball
    // at all.
    EXPECT_EQ(BallPosition(), held);

    game->Tap("Resume");
    game->Wait(0.5);
    EXPECT_GT(BallPosition().z, held.z + 0.2f);
    // The drag made during the pause went far to the right. If it were applied late, x would jump
    // here, while z has to grow because the ball rolls on.
    EXPECT_NEAR(BallPosition().x, held.x, 0.05f);
}

TEST_F(PlayFlowTest, TheMenuEndsAMagnetAndAsksForOneMapHoweverOftenItIsLoaded) {
    LaunchToMenu();
    StartPlay();
    BallRolv::Instance().Magnet();
    EXPECT_TRUE(Sees("00:04"));
    // The repeated calls would each be a chance to load another map. ExpectMenuOfLevel then counts
    // exactly one.
    Ui().BackToMenu();
    Ui().BackToMenu();
    Ui().LoadUI_menu();
    EXPECT_FALSE(BallRolv::Instance().check_magnet);
    ExpectMenuOfLevel(1);
}

TEST_F(PlayFlowTest, APrizeLevelCostsNoLifeAndItsExitCanBePressedTwice) {
    LaunchToMenu();
    StartPrizeLevel();
    EXPECT_EQ(Scene::FindAll<LevelMap>().size(), 1u);
    Fall();
    // Five is what a new player starts with, so the fall took nothing.
    EXPECT_EQ(PlayerData().live, 5);
    game->Tap("Exit");
    // Called directly, because the first exit may already have taken the button away.
    Ui().Btn_Exit();
    ExpectMenuOfLevel(1);
}

TEST_F(PlayFlowTest, AnExitFromAPauseLetsTimeRunAgain) {
    LaunchToMenu();
    StartPrizeLevel();
    game->Tap("Pause");
    // Exits without resuming first, so the exit itself has to set the time scale back.
    Ui().Btn_Exit();
    EXPECT_EQ(Time::Scale(), 1);
    ExpectMenuOfLevel(1);
}

TEST_F(PlayFlowTest, AnExitBetweenTheFinishAndItsBookingBooksNothing) {
    LaunchToMenu();
    StartPrizeLevel();
    ASSERT_TRUE(drive::Autopilot(*game).RunToFinish());
    Ui().Btn_Exit();
    ExpectMenuOfLevel(1);
    // Checked only after the menu and a new start of play, which gives a late booking time to show
    // itself.
    EXPECT_EQ(Ui().finish, "");
}

TEST_F(PlayFlowTest, TheKindOfMapPicksThePlacementAndThePanel) {
    struct Case {
        std::string flags;  ///< bonus, spin, race, card, keys
        std::string card;
        std::string placement;
        Ref<SceneObject> PanelSet::*panel;
    };
    // The rows show which flag wins. Three keys open the chest panel only on a plain map: with
    // "bk" the bonus panel comes first, with "sk" the ordinary one. A race decides the panel even
    // with bonus and spin set, and a card decides the placement, so "bsrc" gives finsh_cardracing
    // on the race panel.
    const Case cases[] = {
        {"", "", "finsh_normal", &PanelSet::pn_LevelComplete},
        {"k", "", "finsh_normal", &PanelSet::pn_OpenCheft},
        {"bk", "", "finsh_normal", &PanelSet::pn_LevelCompleteBonus},
        {"sk", "", "finsh_spinlevel", &PanelSet::pn_LevelComplete},
        {"bs", "", "finsh_spinbonus", &PanelSet::pn_LevelComplete},
        {"bsr", "", "finsh_spin", &PanelSet::pn_RaceComplete},
        {"bsrc", "RACING", "finsh_cardracing", &PanelSet::pn_RaceComplete},
        {"bsc", "BONUS", "finsh_cardbonus", &PanelSet::pn_LevelComplete},
        {"bsc", "challegen", "finsh_cardchallegen", &PanelSet::pn_LevelComplete},
    };
    LaunchToMenu();
    GameManager& map = *GameManager::Instance;
    for (const Case& c : cases) {
        const auto has = [&](char flag) { return c.flags.find(flag) != std::string::npos; };
        map.mapbonus = has('b');
        map.level_spin = map.finish_spin = has('s');
        map.Racemap = has('r');
        map.Cardlevel = has('c');
        map.NameCardlevel = c.card;
        // Three keys are enough for the chest room, and two are one short.
        map.Key() = has('k') ? 3 : 2;
        // A fresh, inactive panel takes the place of the real one, so that its being active can
        // only come from this call of Finish.
        SceneObject& panel = Scene::Create("Panel").SetActive(false);
        Ui().*c.panel = panel;

        Ui().Finish();
        EXPECT_EQ(Ui().finish, c.placement) << c.flags;
        EXPECT_TRUE(panel.IsActive()) << c.flags;
        // Finish takes these flags down, which is why each case sets all of them again.
        EXPECT_FALSE(map.finish_spin || map.Racemap || map.Cardlevel) << c.flags;
    }
}

TEST_F(PlayFlowTest, AMonkeyFindsNoFaultButSeesANegativeCounter) {
    LaunchToMenu();
    Script("monkey 150");
    // The long run above shows that the monkey is content with ordinary data. One step with a
    // counter spoilt by hand must be enough for it to complain.
    PlayerData().coun_magnet = -100;
    EXPECT_THAT([&] { Script("monkey 1"); }, ThrowsMessage<drive::DriveError>(HasSubstr("coun_magnet is negative")));
}

}  // namespace
}  // namespace orb
