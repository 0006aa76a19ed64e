/*
 * Checks when the menu, the pause, a finish and the world view show an ad, and what the player can
 * do around it. LaunchWithAds writes the ad settings before the launch, and the tests count
 * interstitials through the saved database counter. Since other ads may have raised that counter,
 * most tests compare it with a value taken just before the step they check. Remote values are
 * changed on the running game to move the thresholds.
 */
#include "drive/meta_player.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"
#include "game_support/meta_test.h"
#include "meta/data/database.h"
#include "meta/service_calls.h"
#include "play/run/game.h"

namespace orb {
namespace {

using namespace testing;

class MenuAdsTest : public MetaTest {
protected:
    void LaunchWithAds(const std::string& save = {}) {
        WriteFileAtomically(dataFolder.Path() + "/services.json", R"({"adFill":"all"})");
        LaunchToMenu(save);
    }
    static int Interstitials() { return Database::instance->database.countFullAds; }
    // Sends the game to the background before it reads the file, so it changes the game's state
    // and is best called last. A missing file gives an empty string.
    std::string Analytics() {
        game->Background();
        return ReadFile(dataFolder.Path() + "/analytics.jsonl").value_or("");
    }
};

TEST_F(MenuAdsTest, AnIdleMenuShowsAnAdFromLevelTenAndTheKeyThatClosesItGoesNoFurther) {
    LaunchWithAds(R"({"level":9})");
    game->Wait(45);
    EXPECT_EQ(Interstitials(), 0);

    // The level is raised in the running menu, which must start to show ads without a new launch.
    PlayerData().level = 10;
    ASSERT_TRUE(game->WaitUntil([] { return Interstitials() == 1; }, 23));
    // A drag would start play on the bare menu. Here it falls on the ad and must do nothing.
    game->Drag({0.5f, 0.1f}, {0.5f, 0.3f}, 0.2);
    game->Wait(6);
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(Game::IsPlaying());
    EXPECT_TRUE(game->CanTap("Settings")) << "the key that closed the ad went on to the menu";
}

/// The buttons that open the wheel, the pass and the shops stop the idle menu's countdown, and their way back starts
/// it again; the daily bonus, the settings and the quit panel let it run, so that its ad comes over them.
TEST_F(MenuAdsTest, TheIdleAdComesOverTheScreensThatLetItsCountdownRun) {
    // One way into a screen and out of it, and whether the idle ad is expected on top.
    struct Screen {
        const char* open;  ///< Empty for the back key, which opens the quit panel.
        const char* close;
        bool hasAd;
        bool closesThroughAd = false;  ///< Leaving the pass has an ad of its own.
    };
    LaunchWithAds(R"({"level":30})");
    for (const auto& [open, close, hasAd, closesThroughAd] : {Screen{"", "Stay", true},
                                                              {"Settings", "Close", true},
                                                              {"Daily", "Close", true},
                                                              {"Spin", "Back", false},
                                                              {"Pass", "Back", false, true},
                                                              {"Store", "Close", false}}) {
        SCOPED_TRACE(*open ? open : "the quit panel");
        // Taken anew for each screen, as the ads of earlier screens, including the one on leaving
        // the pass, have already been counted.
        const int before = Interstitials();
        *open ? game->Tap(open) : game->Back();
        if (hasAd) {
            EXPECT_TRUE(game->WaitUntil([&] { return Interstitials() > before; }, Remote().time_showadsmenu + 3));
            game->Tap("CloseAd");
        } else {
            // The same 45 seconds as in the first test. The countdown must stand still for all of
            // it while one of these screens is open.
            game->Wait(45);
            EXPECT_EQ(Interstitials(), before);
        }
        game->Tap(close);
        if (closesThroughAd) game->Tap("CloseAd");
        game->Wait(1);
        // The next screen can be opened only from the idle menu, so the loop stops here if the way
        // back failed.
        ASSERT_TRUE(Ui().isready());
    }
}

TEST_F(MenuAdsTest, AfterTheEventTheIdleAdsWaitForTheMenuToBeLoadedAgain) {
    LaunchWithAds(R"({"level":30})");
    game->Tap("Event");
    game->Wait(1);
    game->Tap("Close");
    game->Wait(60);
    EXPECT_EQ(Interstitials(), 0);

    Script("play 1");
    // Read after the level is played, so ads shown on the way there don't count as the idle one.
    const int afterTheWin = Interstitials();
    EXPECT_TRUE(game->WaitUntil([&] { return Interstitials() > afterTheWin; }, Remote().time_showadsmenu + 3));
}

TEST_F(MenuAdsTest, TheTicketComesOnlyForAnAdThatIsWatched) {
    LaunchToMenu();
    // The first ad is closed early and must give no ticket. It still counts as a reward ad, which
    // is why the counter reads 2 at the end with one ticket earned.
    Script("wait 2\ntap Ticket\ntap CloseAd\nwait 4");
    EXPECT_EQ(PlayerData().ticket, 0);
    Script("tap Ticket\ntap CollectReward\nwait 4");
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_EQ(Database::instance->database.countRewardAds, 2);
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("reward_ticket"), HasSubstr("home_menu"), HasSubstr("loading_screen")));
}

TEST_F(MenuAdsTest, ThePauseFollowsItsAd) {
    LaunchWithAds();
    game->Wait(2);
    StartPlay();
    Script("tap Pause\ntap CloseAd\nwait 0.5");
    // Closing the ad must leave the game paused. Only Resume may set the time going again.
    EXPECT_EQ(Time::Scale(), 0);
    Script("tap Resume\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenuAdsTest, AFinishShowsAnAdOnlyAboveTheRemoteLevel) {
    LaunchWithAds();
    Remote().showAdsEndGame = 1;
    Remote().lv_adscompletenomal = 2;
    // Two finishes take the record to level 3. With the threshold at 2 the first must show nothing
    // and the second exactly one ad.
    for (const bool hasAd : {false, true}) {
        const int before = Interstitials();
        Script("autoplay\nwait 2.8");
        EXPECT_EQ(Interstitials() - before, hasAd ? 1 : 0);
        drive::ReachMetaMenu(*game);
        // Waits out the least time between ads, which could otherwise hold back the one expected
        // next.
        game->Wait(Remote().ads_interval);  // The way back to the menu had an ad of its own.
    }
    EXPECT_EQ(PlayerData().level, 3);
}

TEST_F(MenuAdsTest, TheWorldIsSeenFromAboveAndLeftThroughAnAdWhenTheRemoteSaysSo) {
    LaunchWithAds(R"({"level":4})");
    const auto height = [] { return Ui().camview->Object().LocalPosition().y; };
    // The remote switch is 0 and then 1, which is also the number of ads that leaving the view
    // must show.
    for (const int backAds : {0, 1}) {
        Remote().backads_enable = backAds;
        const int before = Interstitials();
        game->Tap("View");
        game->Wait(1.5);
        EXPECT_NEAR(height(), 5, 0.01);
        // Over the menu this drag would start play, but in the view from above it must not.
        game->Drag({0.5f, 0.5f}, {0.5f, 0.8f}, 0.2);
        EXPECT_FALSE(Game::IsPlaying());

        game->Tap("Back");
        game->Wait(1);
        EXPECT_EQ(Interstitials() - before, backAds);
        // The camera is checked only after the ad is closed, and must then be back at height 0.
        if (backAds) game->Tap("CloseAd");
        game->Wait(1.5);
        EXPECT_NEAR(height(), 0, 0.01);
        EXPECT_TRUE(Ui().isready());
        EXPECT_TRUE(game->CanTap("View"));
    }
}

}  // namespace
}  // namespace orb
