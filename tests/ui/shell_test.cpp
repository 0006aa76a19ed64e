/*
 * Tests the frame around the runs: which dialog a level opens, how the level select scrolls and
 * highlights, how a finish is scored and paid, and how back, backgrounding, resets, ads and broken
 * levels are handled. Progress is prepared as encoded level data by Finished, and LaunchToMenu
 * starts the game with it. The fixture's helpers then name the dialog on top, wait for the menu to
 * accept touches, or measure where a button lies on the screen.
 */
#include "drive/arena_player.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "play/ball/ball_behaviour.h"
#include "ui/dialog_test.h"
#include "ui/generic_dialog.h"
#include "ui/level_select/scroll_levels.h"

namespace orb {
namespace {

using testing::Contains;

/// The records of the first levels, each finished slowly for that many points.
std::string Finished(const std::vector<int>& points) {
    // The id is the size of the list before the push, so ids count from 0: the points {5, 3}
    // describe levels 1 and 2 with ids 0 and 1.
    std::vector<LevelData> levels;
    for (const int won : points)
        levels.push_back({.id = static_cast<int>(levels.size()), .record = 500, .currentPoints = won});
    return LevelData::Encode(levels);
}

class ShellTest : public DialogTest {
protected:
    // Returns the type name of the topmost dialog after the tap, or an empty string if none
    // opened. It ends with back, so the next call starts from the bare menu again; used where no
    // dialog opens, that back would reach the menu itself.
    std::string DialogOpenedBy(const std::string& control) {
        game->Tap(control);
        const GenericDialog* top = Shell().TopModalDialog();
        std::string name = top ? TypeName(typeid(*top)) : "";
        Script("back\nwait 0.2");
        return name;
    }
    bool ReachesMenu() {
        // Being in the menu state is not enough: touches must be accepted again too, or the next
        // tap could be lost.
        return game->WaitUntil([] { return Globals::appState == AppState::menu && UserInterface::touchActive(); }, 20);
    }
    static bool IsWhollyInView(const std::string& name) {
        // Compares only the left and right edges, as the level select scrolls sideways.
        const Rect rect = RectTransform::Of(*Scene::Find(name)).WorldRect();
        return rect.min.x >= 0 && rect.Max().x <= Screen::Width();
    }
    /// Where the pages of the level select do not pass beneath it.
    static bool IsInTheTopBar(const std::string& name) {
        const Rect bar = RectTransform::Of(*Scene::Find("TopLine")).WorldRect();
        const Rect rect = RectTransform::Of(*Scene::Find(name)).WorldRect();
        return rect.min.y >= bar.min.y && rect.Max().y <= Screen::Height() && rect.min.x >= 0;
    }
};

TEST_F(ShellTest, ATapOnALevelOpensTheDialogThatFitsIt) {
    // Level 1 has all five points, so only its record is left to beat; level 3 is the next to
    // play, and level 4 waits for it.
    LaunchToMenu(100, 5, Finished({5, 3}));
    EXPECT_EQ(DialogOpenedBy("button level 1"), "DialogPlayRecord");
    EXPECT_EQ(DialogOpenedBy("button level 3"), "DialogPlayPoints");
    EXPECT_EQ(DialogOpenedBy("button level 4"), "DialogLockedLevel");
    EXPECT_EQ(DialogOpenedBy("button arena 2"), "DialogLockedArena");
    EXPECT_TRUE(Shell().IsHighlighting());
    // The backs so far closed dialogs. The next one finds none open and quits the game.
    EXPECT_FALSE(game->HasQuit());
    game->Back();
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(ShellTest, TheHighlightFollowsTheLastFinishWithinTheOpenArenas) {
    LaunchToMenu();
    const std::pair<std::vector<int>, std::optional<int>> cases[] = {
        {{}, 1}, {std::vector(6, 2), {}}, {std::vector(10, 3), 11}, {std::vector(54, 5), {}}};
    for (const auto& [points, expected] : cases) {
        const auto levels = LevelData::DecodeAll(Finished(points));
        // Ids count from 0 while the economy counts levels from 1. Nothing is cleared between the
        // cases, which works because each list is longer than the one before and overwrites it.
        for (const LevelData& level : levels) *Economy::GetLevelData(level.id + 1) = level;
        EXPECT_EQ(ScrollLevels::GetHighlightLevel(), expected);
    }
    *Economy::GetLevelData(9) = LevelData::Fresh(8);
    // Level 9 is unfinished again amid finished ones, so it is the one highlighted.
    EXPECT_EQ(ScrollLevels::GetHighlightLevel(), 9);
}

TEST_F(ShellTest, TheLastPageTakesTheTopMenuAwayAtAnyWindowSize) {
    LaunchToMenu();
    // One narrow and one wide window, changed while the game runs, so the layout has to follow
    // without a new launch.
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{2100, 900}}) {
        Screen::SetSurfaceSize(size);
        game->Wait(0.5);
        EXPECT_TRUE(IsInTheTopBar("Offers"));
        // Twelve drags with time to settle between them bring the list to its last page, whose
        // card must then stand in the middle of the window.
        for (int i = 0; i < 12; ++i) Script("drag 0.9 0.4 0.1 0.4 0.3\nwait 2");
        EXPECT_NEAR(RectTransform::Of(*Scene::Find("PromoCard")).WorldRect().Center().x, size.width / 2.0f, 1);
        EXPECT_TRUE(game->CanTap("Promo"));
        EXPECT_FALSE(game->CanTap("Help"));
        Script("drag 0.1 0.4 0.9 0.4 0.3\nwait 2");
        EXPECT_TRUE(game->CanTap("Help"));
    }
}

TEST_F(ShellTest, AFinishIsScoredOnceAndItsArenaIsShownAndPaid) {
    // Level 1 starts without points, so finishing it adds to the 14 points of the other three,
    // which is enough to open an arena.
    LaunchToMenu(100, 5, Finished({0, 5, 5, 4}));
    EnterLevel();
    Script("autoplay");
    const LevelData scored = *Economy::GetLevelData(1);
    EXPECT_EQ(scored.record, Game::levelTime());
    EXPECT_GT(scored.currentPoints, 0);

    // The slower finish of a replay must not drop what the first one earned.
    Script("wait 5\nback\ntap Replay\nwait 2");
    StartRolling();
    Script("wait 3\nautoplay");
    EXPECT_EQ(Economy::GetLevelData(1)->record, scored.record);
    // The wildcard for the new arena is still owed here. It is paid on the way back to the menu,
    // where 5 becomes 6.
    EXPECT_EQ(Economy::GetWildcardsForArenaUnlock(), 1);

    game->Tap("Menu");
    ASSERT_TRUE(Sees("New arena!"));
    EXPECT_EQ(Economy::wildcards(), 6);
    EXPECT_TRUE(IsWhollyInView("button level 9"));
    // The arena is open now, so the button that stood for it while it was locked can no longer be
    // tapped.
    EXPECT_FALSE(game->CanTap("button arena 2"));
    // Its levels wait for those before them: the menu goes back to the one to play next.
    game->Tap("Ok");
    game->Wait(2);
    EXPECT_TRUE(IsWhollyInView("button level 5"));
}

TEST_F(ShellTest, WildcardsOwedFromAnEarlierLaunchArePaid) {
    Launch([] { Preferences::SetString("kArenasUnlockedAtLevelFinish", "2,3"); });
    drive::ReachArenaMenu(*game);
    // Two arenas were stored as owed, and each is worth one wildcard, so two of these seven come
    // from them.
    EXPECT_EQ(Economy::wildcards(), 7);
}

TEST_F(ShellTest, AFallThatIsDueAnAdGoesOn) {
    LaunchToMenu();
    EnterLevel();
    // An hour on the clock makes an ad due at the next fall.
    game->MoveClock(1);
    StartRolling();
    // Far beside the track, the ball counts as fallen.
    BallBehaviour::GetInstance()->Object().SetPosition({300, 0, 0});
    ASSERT_TRUE(Reaches(GameState::ReadyToStart));
    game->Wait(1);
    EXPECT_EQ(log.Count("Respawn Canceled - showing LevelReset ad"), 1);
    // The ad must leave nothing behind: time runs at normal speed, and neither the black screen
    // nor the loading image stays.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shell().blackScreen->IsEnabled() || Shell().loadingImage->IsRunning());
    StartRolling();
    // Two starts, one before the fall and one after it, cost two lives.
    EXPECT_EQ(Economy::lives(), 98);
}

TEST_F(ShellTest, ATouchDuringAResetDoesNotCallItOff) {
    LaunchToMenu();
    EnterLevel();
    // The ball is still appearing after the first reset when the second comes, and wakes during its fade.
    for (double pause = 0; pause < 1; pause += 0.1) {
        game->Tap("Reset");
        ASSERT_TRUE(Reaches(GameState::ReadyToStart));
        // The pause grows by 0.1 s with each pass, so the second reset meets the ball at different
        // stages of its appearance.
        game->Wait(pause);
        game->Tap("Reset");
        while (Game::gameState == GameState::WillSpawn) game->TapAt({0.5f, 0.4f});
        game->Wait(1);
        ASSERT_TRUE(game->CanTap("Pause")) << pause;
    }
}

TEST_F(ShellTest, BackWaitsForTransitionsAndClosesTheTopDialogFirst) {
    LaunchToMenu(100, 0);
    // This back comes while the level is still loading and must be ignored rather than quit the
    // game.
    Script("tap button level 1\ntap Play\nback");
    EXPECT_FALSE(game->HasQuit());
    ASSERT_TRUE(Reaches(GameState::ReadyToStart));
    // Back opens the pause. Without wildcards FreePlay opens another dialog on top, and the second
    // back closes just that one, so the game stays paused.
    Script("wait 1\nback\ntap FreePlay\nback\nwait 0.2");
    EXPECT_EQ(Game::gameState, GameState::Paused);

    // A tap beside the pause dialog while it fades must not bring the pause back.
    game->Back();
    game->TapAt({0.02f, 0.5f});
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Economy::lives(), 100);
}

TEST_F(ShellTest, LeavingTheAppPausesARunAndLowLivesAreWarnedOfOnce) {
    // The first run takes the lives from 21 to 20, which brings the warning. The second run goes
    // lower still, yet the menu must stay without a dialog.
    LaunchToMenu(21);
    for (const bool isWarned : {true, false}) {
        EnterLevel();
        StartRolling();
        Script("background\nforeground\ntap Quit");
        ASSERT_TRUE(ReachesMenu());
        EXPECT_EQ(Shell().TopModalDialog() != nullptr, isWarned);
        drive::ReachArenaMenu(*game);
    }
}

TEST_F(ShellTest, ALevelThatCannotBeBuiltLeadsBackToTheMenu) {
    LaunchToMenu(100, 5, Finished({1}));
    // Puts a template that throws in place of level 2, which the one finished level has unlocked.
    Assets::RegisterValue(Game::LevelPath(2),
                          Template{"Broken", [](SceneObject&) { throw std::runtime_error("torn"); }});
    Script("tap button level 2\ntap Play");
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(log.Take("Level.02"), 2);
    EXPECT_EQ(Game::gameState, GameState::NoGame);
    // The failure must not spoil the shell: another level can still be entered.
    EnterLevel();
}

}  // namespace
}  // namespace orb
