/*
 * Plays runs through the pause, out-of-lives and finish dialogs and checks what each choice costs.
 * A life is taken when the ball starts rolling, not when the level is entered, so the tests call
 * EnterLevel, then StartRolling or LoseATry, and compare lives and wildcards afterwards. Finishes
 * are reached with autoplay, and the results are read from the economy, the controls and the
 * dialog itself.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialog_test.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/displays/counters.h"
#include "ui/displays/run_displays.h"
#include "ui/widgets/readouts.h"

namespace orb {
namespace {

using RunDialogsTest = DialogTest;

TEST_F(RunDialogsTest, PauseCostsNoLifeAndStopsTheClock) {
    LaunchToMenu();
    EnterLevel();
    // The ball has not rolled yet, so this pause comes before any life is taken.
    Script("tap Pause\ntap Resume\nwait 0.5");
    EXPECT_EQ(Economy::lives(), 100);

    StartRolling();
    game->Tap("Pause");
    ASSERT_TRUE(Sees("Paused"));
    const float pausedAt = Game::levelTime();
    game->Wait(3);
    EXPECT_EQ(Game::levelTime(), pausedAt);

    // A touch beside the dialog resumes the run, just as the button does.
    game->TapAt({0.05f, 0.1f});
    game->Wait(1);
    EXPECT_GT(Game::levelTime(), pausedAt);
    EXPECT_EQ(Economy::lives(), 99);
}

TEST_F(RunDialogsTest, RestartGivesBackTheTimeAndThePoints) {
    LaunchToMenu();
    EnterLevel();
    StartRolling();
    const Ref<Image> fifthPoint = Shell().displayGamePoints->points.back();
    // The fifth point is lost after about 9.1 s. The same image is checked after the restart,
    // where it must be white again.
    ASSERT_TRUE(game->WaitUntil([&] { return fifthPoint->color == kPointMissing; }, 15));
    EXPECT_NEAR(Game::levelTime(), 9.1f, 0.1f);

    Script("tap Pause\ntap Restart");
    ASSERT_TRUE(Reaches(GameState::ReadyToStart));
    game->Wait(1);
    EXPECT_EQ(Game::levelTime(), 0);
    EXPECT_EQ(fifthPoint->color, kWhite);
}

TEST_F(RunDialogsTest, AWildcardFromThePauseIsSpentOnlyOnce) {
    LaunchToMenu();
    EnterLevel();
    // The first card makes the run free: wildcards go from 5 to 4. The second tap gets a message
    // instead of spending another, and rolling then takes no life.
    Script("tap Pause\ntap FreePlay\nwait 0.5\ntap Pause\ntap FreePlay");
    EXPECT_TRUE(Sees("Already free!"));
    Script("tap Ok\ntap Resume\nwait 0.5");
    StartRolling();
    EXPECT_EQ(Economy::wildcards(), 4);
    EXPECT_EQ(Economy::lives(), 100);
}

TEST_F(RunDialogsTest, WithoutLivesOrWildcardsThePlayerIsLedToTheOffers) {
    // One life and no wildcards, so the first lost try leaves nothing to go on with.
    LaunchToMenu(1, 0);
    EnterLevel();
    LoseATry();
    ASSERT_TRUE(Sees("Out of lives!"));
    game->Tap("GetLives");
    ASSERT_TRUE(Sees("Daily gift"));

    Script("tap Close\ntap button level 1\ntap Play");
    EXPECT_TRUE(Sees("SPHERES LEFT!"));
    // Play was refused, so the game never left the menu.
    EXPECT_EQ(Globals::appState, AppState::menu);
}

TEST_F(RunDialogsTest, AWildcardCarriesOnARunWithoutLives) {
    LaunchToMenu(1, 2);
    EnterLevel();
    LoseATry();
    game->Tap("UseACard");
    ASSERT_TRUE(Sees("FREE PLAY"));
    game->Wait(1);
    // This second loss comes with no lives left. The run goes on because it is free, and the one
    // card spent, 2 to 1, covers both tries.
    LoseATry();
    game->Wait(2);
    EXPECT_TRUE(game->CanTap("Pause"));
    EXPECT_EQ(Economy::wildcards(), 1);
    EXPECT_EQ(Economy::lives(), 0);
}

TEST_F(RunDialogsTest, DecliningTheWildcardKeepsTheRunHeldUntilALifeArrives) {
    LaunchToMenu(1, 2);
    EnterLevel();
    LoseATry();
    Script("tap NoThanks\nwait 1");
    // The full list of controls shows that nothing here starts the run; only a new life does.
    EXPECT_THAT(game->Controls(), testing::UnorderedElementsAre("GetLives", "Levels"));

    Economy::AddLives(1);
    game->Wait(1);
    StartRolling();
    EXPECT_EQ(Economy::wildcards(), 2);
}

TEST_F(RunDialogsTest, ARecordOnAFivePointLevelIsFreeAndPaysLives) {
    LaunchToMenu(50, 5, kMasteredLevel);
    EnterLevel();
    // The record to beat, 100 s, written as minutes and seconds.
    EXPECT_TRUE(Sees("01:40."));
    // A restart goes on with the same attempt at the record.
    StartRolling();
    Script("tap Pause\ntap Restart");
    ASSERT_TRUE(Reaches(GameState::ReadyToStart));
    game->Wait(1);
    Script("autoplay");
    ASSERT_TRUE(Sees("NEW RECORD!"));
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Menu"); }));
    // 50 lives and 5 for the record. Had the attempt cost a life, the label would show 54.
    EXPECT_EQ(Shell().displayAllLives->label->text, "55");
    EXPECT_THAT(game->Controls(), testing::UnorderedElementsAre("Menu", "Replay"));

    Script("tap Menu\nwait 3");
    EXPECT_EQ(Economy::lives(), 55);
    EXPECT_EQ(Economy::wildcards(), 5);
    EXPECT_LT(Economy::GetLevelData(1)->record, 100);
    // The restart above must not count as a second attempt.
    EXPECT_EQ(Preferences::GetInt("kRecordAttemptsStarted"), 1);
    EXPECT_EQ(Preferences::GetInt("kRecordAttemptsAchieved"), 1);
}

TEST_F(RunDialogsTest, TheFinishCelebratesOnlyARunThatWonSomething) {
    LaunchToMenu();
    EnterLevel();
    StartRolling();
    game->Wait(33);  // past the time for one point
    Script("autoplay");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Menu"); }));
    EXPECT_EQ(Economy::totalPoints(), 0);
    EXPECT_FALSE(Shell().dialogFinish->celebration->IsActiveInHierarchy());

    // The replay is driven at once, without the long wait, so this time it earns points.
    Script("tap Replay\nautoplay");
    ASSERT_TRUE(game->WaitUntil([&] { return Shell().dialogFinish->Object().IsActiveInHierarchy(); }));
    EXPECT_GT(Economy::totalPoints(), 0);
    EXPECT_TRUE(Shell().dialogFinish->celebration->IsActiveInHierarchy());
}

}  // namespace
}  // namespace orb
