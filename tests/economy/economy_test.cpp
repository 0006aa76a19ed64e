/*
 * Checks the economy's lives, wildcards, level records, notifications and ads through its static
 * interface, starting from chosen stored preferences. Most tests call Start with the values to be
 * found in the store, act, and read the result back from Economy or from Preferences. Those about
 * persistence do the first part inside PlayEarlierLaunch and then start again on the same data
 * folder. Time is simulated: Wait runs the game on, while MoveClock shifts the clock by a number
 * of hours.
 */
#include "economy/economy_test.h"

#include <climits>
#include <thread>

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "play/run/game.h"

namespace orb {
namespace {

using testing::ElementsAre;
using enum AdManager::AdLocationName;
using NotificationName::DailyReward;

TEST_F(EconomyTest, WithoutAnInstanceTheAnswersAreNeutral) {
    LaunchScene([] {});
    EXPECT_EQ(Economy::lives(), -1);
    // Without an economy a life can still be spent, so play isn't blocked, whereas adding even
    // zero wildcards is refused.
    EXPECT_TRUE(Economy::ConsumeLife());
    EXPECT_FALSE(Economy::AddWildcards(0));
    EXPECT_EQ(Economy::GetLevelData(1), nullptr);
    EXPECT_THAT(Economy::GetPointTimesForLevel(54), ElementsAre(220, 171, 121, 80, 55));
    EXPECT_EQ(Economy::GetNotificationRemainingSeconds(DailyReward), -1);
    Economy::Save();
    EXPECT_FALSE(Preferences::HasKey("kLives"));
}

TEST_F(EconomyTest, StocksStayWithinTheirBoundsAndReportWhatWasAsked) {
    // The -1 is no valid stock: the 4 left after one wildcard is used show that the count began at
    // 5 instead.
    Start({{"kLives", 1}, {"kWildcards", -1}});
    Tracked listener;
    std::vector<int> changes;
    Economy::LivesChangedEvent.Subscribe(&listener, [&](int change) { changes.push_back(change); });

    EXPECT_TRUE(Economy::ConsumeLife());
    EXPECT_FALSE(Economy::ConsumeLife());
    EXPECT_EQ(Economy::totalLivesSpent(), 1);
    Economy::AddLives(5);
    EXPECT_TRUE(Economy::AddLives(INT_MAX));
    EXPECT_EQ(Economy::lives(), 9999);
    // Listeners hear the change that was asked for, not the one that took place: the second -1 was
    // refused at 0 lives, and INT_MAX was cut short at 9999.
    EXPECT_THAT(changes, ElementsAre(-1, -1, 5, INT_MAX));

    EXPECT_TRUE(Economy::ConsumeWildcard());
    EXPECT_EQ(Economy::wildcards(), 4);
    EXPECT_EQ(Economy::livesSpentPerWildcard(), 0);
}

TEST_F(EconomyTest, ARelaunchFindsEverythingAsItWasLeft) {
    PlayEarlierLaunch([&] {
        Start({{"kAppVersion", "0.0.0"}, {"kTutorialLevelData", "0;True;True|1;True;False|2;true;TRUE"}});
        EXPECT_TRUE(Economy::applicationVersionChanged());
        Economy::ConsumeLife();
        Economy::GetLevelData(54)->Improve(79.37f, 4);
        game->Wait(3);
    });
    Start();
    EXPECT_FALSE(Economy::applicationVersionChanged());
    EXPECT_EQ(Economy::lives(), 99);
    // Two of the three tutorial entries end in true, whatever its case, and give the 2; level 54
    // adds its 4.
    EXPECT_EQ(Economy::totalPoints(), 2 + 4);
    EXPECT_EQ(Economy::GetLevelData(54)->record, 79.37f);
    EXPECT_EQ(Economy::GetHighestFinishedLevel(false), 54);
    // The 0.1 s that Start waits in either launch doesn't show in the total.
    EXPECT_EQ(Economy::GetTotalPlayTime(), 3);
}

TEST_F(EconomyTest, TheLifeThatAStartTookIsOnTheDiskBeforeAnyQuit) {
    PlayEarlierLaunch([&] {
        Start();
        Game::currentGameMode = GameMode::Normal;
        Game::currentLevelNumber = 3;
        for (const GameState state : {GameState::ReadyToStart, GameState::Playing}) {
            Game::SetGameState(state);
            game->RunFrame();
        }
        const auto isStored = [&] {
            return ReadFile(dataFolder.PathOf("prefs.json")).value_or("").find(R"("kLives": 99)") != std::string::npos;
        };
        // The write is awaited in real time, for up to 500 x 10 ms = 5 s, without running a game
        // frame that could save again. If it never comes, the process still ends and the check on
        // lives in the next launch fails.
        for (int tries = 0; tries < 500 && !isStored(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Killed: no quit, no background, no destructor.
        std::_Exit(0);
    });
    Start();
    EXPECT_EQ(Economy::lives(), 99);
    EXPECT_EQ(Economy::GetLevelData(3)->attemptsPerPoint[0], 1);
}

// No change needs to ask for a save: entering a level asks for none, yet its mark must outlast a crash.
TEST_F(EconomyTest, WhatAFrameChangesIsSavedAtItsEndAndAFrameThatChangesNothingWritesNothing) {
    Start();
    Game::currentGameMode = GameMode::Normal;
    Game::currentLevelNumber = 3;
    Game::SetGameState(GameState::ReadyToStart);
    game->RunFrame();
    // Records are held from index 0, so level 3 is at 2.
    EXPECT_TRUE(LevelData::DecodeAll(Preferences::GetString("kLevelData_")).at(2).visited);

    // A marker in place of the real data: a save during the next second would overwrite it.
    Preferences::SetString("kLevelData_", "untouched");
    game->Wait(1);
    EXPECT_EQ(Preferences::GetString("kLevelData_"), "untouched");
}

TEST_F(EconomyTest, ADamagedValueFallsBackAloneWithALine) {
    Start({{"kLives", 7},
           {"kLevelData_", "0;20;2;0,0,3,-1,-1,-1;True|1;soon;3|2;30;99|3;nan;1|4;50;3"},
           {"kDateOfFirstLaunch", "yesterday"},
           {"kArenasUnlockedAtLevelFinish", "2,x,3"},
           {"kEcSettings_levelTimes_", "3;40.5,30,20,10,5|4;1,2,3"},
           {"kEcSettings_notifications_DailyReward", "DailyReward;1,0,0,0;-1"}});
    EXPECT_EQ(Economy::lives(), 7);
    // Only the first and last level records are sound, giving 2 and 3 points. The others have an
    // unreadable time, 99 points or a time of nan, and each is dropped without harm to its
    // neighbours.
    EXPECT_EQ(Economy::totalPoints(), 2 + 3);
    EXPECT_EQ(*Economy::GetLevelData(2), LevelData::Fresh(1));
    EXPECT_EQ(Economy::GetWildcardsForArenaUnlock(), 2);
    EXPECT_EQ(Economy::GetPointTimesForLevel(3)[0], 40.5f);
    // Level 4's stored list has three limits instead of five, so the built-in times apply, as for
    // level 1. Under the stored 1, 2, 3 a time of 9 s would not earn 5 points.
    for (const int level : {1, 4}) EXPECT_EQ(Economy::GetNumberOfPointsForTime(level, 9), 5);
    EXPECT_EQ(Economy::GetNotificationReward(DailyReward), 25);
    EXPECT_EQ(log.Count("is damaged"), 6);
    EXPECT_EQ(log.Count("mandatory value not found at index 3"), 1);
}

TEST_F(EconomyTest, ARewardCollectedAfterReturningWithNoLivesIsSaved) {
    PlayEarlierLaunch([&] {
        Start({{"kLives", 0}});
        EXPECT_EQ(Economy::GetActiveNotificationsCount(), 0);
        // A quarter of an hour is exactly the first wait for the daily reward; once it is
        // collected, the next wait is 24 hours.
        LeaveAndReturn(0.25);
        EXPECT_EQ(Economy::GetActiveNotificationsCount(), 1);
        Economy::CompleteNotification(DailyReward);
    });
    Start();
    EXPECT_EQ(Economy::lives(), 25);
    EXPECT_EQ(Economy::totalLivesRewarded(), 25);
    EXPECT_NEAR(Economy::GetNotificationRemainingSeconds(DailyReward), 86400, 2);
}

TEST_F(EconomyTest, SettingTheClockBackRestartsTheWait) {
    Start();
    LeaveAndReturn(-5);
    // Had the old end time been kept, 5 hours and 15 minutes would remain.
    EXPECT_NEAR(Economy::GetNotificationRemainingSeconds(DailyReward), 15 * 60, 1);
}

TEST_F(EconomyTest, AnOfferStepsThroughItsCooldownsAndKeepsItsDailyLimit) {
    Start();
    // This is a copy, so dismissing and completing it leaves the shared defaults alone.
    Notification video = NotificationsManager::defaultNotifications().at(NotificationName::RewardedAd);
    for (const int minutes : {30, 2 * 24 * 60, 10}) {
        video.Dismiss();
        EXPECT_EQ(video.GetRemainingSeconds(), minutes * 60);
    }
    for (int i = 0; i < 10; ++i) {
        // 0.2 hours are 12 minutes, just past the 10-minute cooldown that the dismissals above
        // arrived at. The ten completions use up the daily limit.
        game->MoveClock(0.2);
        ASSERT_TRUE(video.IsReady());
        video.Complete();
    }
    game->MoveClock(1);
    Notification stored;
    ASSERT_TRUE(stored.Decode(video.Encode()));
    // An hour is well past the cooldown, so it is the limit that holds the offer back, and it has
    // survived encoding. Twelve more hours lift it.
    EXPECT_FALSE(stored.IsReady());
    game->MoveClock(12);
    EXPECT_TRUE(stored.IsReady());
}

TEST_F(EconomyTest, AdsWaitForConsentTheirCooldownTheFocusDelayAndANetwork) {
    Start({{"kdateOfLastAdShown", "01/01/2020 00:00:00"}});
    // The last ad is years old and 100 s have passed, so only the missing InitServices call stands
    // in the way.
    game->MoveClock(100.0 / 3600);
    EXPECT_FALSE(Economy::CanShowAd(BackToMenu));
    Economy::InitServices();
    EXPECT_TRUE(Economy::CanShowAd(BackToMenu));
    EXPECT_FALSE(Economy::CanShowAd(LevelReset));

    Economy::ShowAd(BackToMenu);
    // The cooldown is 600 s: 599 s are too few, and the 2 s added next make 601.
    game->MoveClock(599.0 / 3600);
    EXPECT_FALSE(Economy::CanShowAd(PlayerDeath));
    game->MoveClock(2.0 / 3600);
    EXPECT_TRUE(Economy::CanShowAd(PlayerDeath));
    EXPECT_FALSE(Economy::CanShowAd(None));
    DeviceProfile::Current().isNetworkReachable = [] { return false; };
    EXPECT_FALSE(Economy::CanShowAd(PlayerDeath));
}

TEST_F(EconomyTest, PlayTimeLeavesOutTheBackgroundAndANewBracketClearsItsCounter) {
    Start({{"kTotalPlayTime", 298}, {"kLivesRewardedPerPlayTime", 25}});
    game->Background();
    game->Wait(60);
    // Had the 60 s in the background counted, play time would have passed 300 s and cleared this
    // counter. The 3 s in the foreground take it from 298 to 301, which does.
    EXPECT_EQ(Preferences::GetInt("kLivesRewardedPerPlayTime"), 25);
    game->Foreground();
    game->Wait(3);
    Economy::Save();
    EXPECT_EQ(Preferences::GetInt("kTotalPlayTime"), 301);
    EXPECT_EQ(Preferences::GetInt("kLivesRewardedPerPlayTime"), 0);
}

}  // namespace
}  // namespace orb
