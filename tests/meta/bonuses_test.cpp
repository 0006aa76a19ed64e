/*
 * Plays the daily reward, the pass and the timed coins through the real menu and reads the
 * player's record afterwards. Claims are tapped twice where possible, so a reward paid twice would
 * show in the coin total. Settle then deals with the ads that follow before a test looks at the
 * result. The game's clock is moved by hand to get past waits of hours.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game_support/meta_test.h"
#include "meta/service_calls.h"

namespace orb {
namespace {

using testing::Contains;
using testing::Not;

struct Bonuses : MetaTest {
    /// Every interstitial takes its time, which leaves room for a second tap.
    void UseAllAds() { WriteFileAtomically(dataFolder.PathOf("services.json"), R"({"adFill": "all"})"); }
    // The second tap is made only if the control still takes one, so a button that has gone away
    // is no failure.
    void DoubleTap(std::string_view name) {
        game->Tap(name);
        if (game->CanTap(name)) game->Tap(name);
    }
    // Polls for about 5 seconds and gives the game 2 more. CollectReward is tried before CloseAd,
    // and with wantsReward set an ad is closed unwatched only in the last rounds, as a way out if
    // the reward never comes.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            for (const char* way : {"CollectReward", "CloseAd"}) {
                // The comparison goes through std::string because two char pointers would be
                // compared by address.
                if (game->CanTap(way) && (i > 40 || !wantsReward || way == std::string("CollectReward")))
                    game->Tap(way);
            }
            game->Wait(0.1);
        }
        game->Wait(2);
    }
    bool wantsReward = false;
};

TEST_F(Bonuses, TheDailyRewardIsFreeOnceADayAndEarlyForATicket) {
    UseAllAds();
    LaunchToMenu(R"({"level": 30, "ticket": 1, "DayPlayGame": 5})");
    Remote().lv_adsmenu = 31;  // The idle menu's ad would come over the daily bonus.
    game->Tap("Daily");
    game->Wait(1);
    DoubleTap("Claim");
    Settle();
    EXPECT_EQ(PlayerData().coin, 500);
    EXPECT_FALSE(game->CanTap("Claim"));
    // Kept to show that the early claim, paid with the ticket, leaves the end of the ordinary wait
    // where it was.
    const std::string waitEnd = PlayerData().timeEndDailyBonus;

    DoubleTap("NextDay");
    Settle();
    EXPECT_TRUE(PlayerData().listBall.Owns(12));
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_EQ(PlayerData().DayPlayGame, 0);
    EXPECT_EQ(PlayerData().timeEndDailyBonus, waitEnd);

    // The clock moves in hours, so this is just past a full day. The claim then adds 100 to the
    // 500.
    game->MoveClock(25);
    game->Tap("Claim");
    Settle();
    EXPECT_EQ(PlayerData().coin, 600);
    game->Tap("Close");
    EXPECT_TRUE(Ui().isready());
}

TEST_F(Bonuses, ThePassRisesOneTierAShowingAndEachCellPaysOnce) {
    UseAllAds();
    // Nine points are saved with no tier given. Opening the pass must raise it to tier 1 and no
    // further, with the next tier counted from 0.
    LaunchToMenu(R"({"level": 30, "batlePass": {"exp_batlepass": 9}})");
    game->Tap("Pass");
    game->Wait(1);
    EXPECT_EQ(PlayerData().batlePass.level_batlepass, 1);
    EXPECT_THAT(game->Texts(), Contains("0/2"));

    // Vip1 comes twice to show that a cell can't be claimed again, and Free2 belongs to a tier
    // that isn't reached. Only Free1 and Vip1 may pay, 200 together.
    for (const char* cell : {"Free1", "Vip1", "Vip1", "Free2"}) {
        DoubleTap(cell);
        Settle();
    }
    EXPECT_EQ(PlayerData().coin, 50 + 150);
    game->Tap("Back");
    Settle();
    EXPECT_TRUE(Ui().isready());
}

TEST_F(Bonuses, TheTopOfThePassReadsMaxAndAnEndedSeasonReadsZero) {
    // The season's end lies in the past, so the time left would be negative if it were not held at
    // zero.
    LaunchToMenu(R"({"level": 30, "timeEndBattlepass": "01/01/2020 00:00:00", "batlePass": {"level_batlepass": 31}})");
    game->Tap("Pass");
    EXPECT_TRUE(Sees("Max"));
    EXPECT_TRUE(Sees("00d 00h "));
}

TEST_F(Bonuses, TimedCoinsComeAfterTheirWaitsUntilTheDayHasNoMore) {
    LaunchToMenu();
    game->Tap("Bonus");
    game->Wait(3);
    EXPECT_FALSE(game->CanTap("ClaimDouble") || game->CanTap("Collect"));

    // Doubled before the plain offer has appeared, which then must not appear for the next entry.
    game->MoveClock(0.1);
    game->Tap("ClaimDouble");
    // Set before Settle, so that the ad for the double is watched to its reward and not closed.
    wantsReward = true;
    Settle();
    EXPECT_EQ(PlayerData().coin, 200);
    EXPECT_FALSE(game->CanTap("Collect"));

    // The first of the five entries was taken doubled. These are the other four, which add 150,
    // 200, 300 and 500, each once in spite of the double tap.
    for (int entry = 1; entry < 5; ++entry) {
        game->MoveClock(0.5);
        DoubleTap("Collect");
    }
    // A further hour must bring no sixth offer, and the menu's button has to go as well.
    game->MoveClock(1);
    game->Wait(4);
    EXPECT_EQ(PlayerData().coin, 200 + 150 + 200 + 300 + 500);
    EXPECT_FALSE(game->CanTap("ClaimDouble") || game->CanTap("Collect"));
    game->Tap("Close");
    game->Wait(1);
    EXPECT_THAT(game->Controls(), Not(Contains("Bonus")));
}

}  // namespace
}  // namespace orb
