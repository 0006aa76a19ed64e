/*
 * Drives the menu by taps, drags and the back key and checks what it shows, when play starts and
 * how it is left. Most tests launch with a small handmade record and read the state through Ui(),
 * whose isready() tells whether the idle menu is in front. Waits after a tap let screens open and
 * close before the next step. Further tests cover looks tried on in the shop, countdowns and the
 * fit of texts on several screen shapes.
 */
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sky.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "game_support/meta_test.h"
#include "meta/game_play.h"
#include "meta/menu/menu_screen.h"
#include "meta/widgets/screen_helpers.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/run/game.h"

namespace orb {
namespace {

using namespace testing;

class MenuTest : public MetaTest {
protected:
    // Positions are fractions of the screen. The drag goes up by 0.3, far more than the few pixels
    // that start play.
    void Swipe(Vector2 from = {0.5f, 0.1f}) { game->Drag(from, from + Vector2(0, 0.3f), 0.2); }
};

TEST_F(MenuTest, ShowsTheRecord) {
    // Level 8 puts 6 to 10 on the strip of levels. Two keys light key[0] and key[1], and three
    // lives fill lives[0] to lives[2], so the checks sit on both sides of each border. The fifth
    // upgrade entry belongs to ball 4 and picks its look of level 2.
    LaunchToMenu(R"({"level":8, "coin":1234, "ticket":17, "live":3, "key_cur":2, "id_ball":4,
        "Upgrade":{"dataLevels":[{},{},{},{},{"level":2}]}})");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Level 8", "1234", "17", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(Ui().key[1]->IsActive());
    EXPECT_FALSE(Ui().key[2]->IsActive());
    EXPECT_EQ(Ui().lives[2]->sprite, GameManager::Instance->BallLook(4, 2).icon);
    EXPECT_EQ(Ui().lives[3]->sprite, Ui().live_none);
    EXPECT_EQ(GamePlay::Instance().idCurrentSkinBall, 4);
}

TEST_F(MenuTest, ADragOfMoreThanFivePixelsStartsPlayAndGoesOnToRollTheBall) {
    LaunchToMenu();
    // The threshold is in pixels, so the path is worked out in pixels and turned into fractions of
    // the screen only when the pointer moves.
    const Vector2 from = Vector2(270, 384);
    const auto moveUp = [&](float pixels) {
        game->MoveTo((from + Vector2(0, pixels)) / Screen::Size());
        game->Wait(0.05);
    };
    // The pointer is never lifted in this test. The drag that starts play must go on as the one
    // that steers, without a second press.
    game->Press(from / Screen::Size());
    // 4.9 and 5.2 lie just either side of the 5 pixels.
    moveUp(4.9f);
    EXPECT_FALSE(Game::IsPlaying());
    moveUp(5.2f);
    EXPECT_TRUE(Game::IsPlaying());
    EXPECT_EQ(Preferences::GetInt("first_lv"), 1);
    EXPECT_THAT(game->Controls(), AllOf(Contains("Pause"), Not(Contains("Settings"))));

    for (int step = 1; step <= 8; ++step) moveUp(30.0f * step);
    EXPECT_GT(BallBehaviour::GetInstance()->velocity.z, 1);
}

TEST_F(MenuTest, ADragStartsNothingFromAControlOrWhileAScreenIsOpen) {
    LaunchToMenu();
    game->Drag({0.08f, 0.95f}, {0.5f, 0.5f}, 0.2);
    EXPECT_FALSE(Game::IsPlaying());

    // One that lets the pointer through, as a shop does that shows the world.
    SceneObject& screen = Scene::Create("Screen");
    screen.Add<MenuScreen>();
    Swipe({0.5f, 0.4f});
    EXPECT_FALSE(Game::IsPlaying());
    // The same swipe must work once the screen is gone, which shows that it was the screen that
    // stopped it and not the place it began.
    screen.DestroyNow();
    Swipe({0.5f, 0.4f});
    EXPECT_TRUE(Game::IsPlaying());
}

TEST_F(MenuTest, AHeldBackKeyClosesOneScreenAndAsksBeforeQuitting) {
    LaunchToMenu();
    game->Tap("Settings");
    game->Wait(0.5);
    // The key stays down for a whole second. It must close the settings and do no more, or the
    // quit panel would be open and Settings out of reach.
    Input::Push(KeyEvent{Key::Back, true});
    game->Wait(1);
    Input::Push(KeyEvent{Key::Back, false});
    EXPECT_TRUE(Ui().isready());
    EXPECT_TRUE(game->CanTap("Settings"));

    game->Back();
    game->Tap("Stay");
    EXPECT_TRUE(Ui().isready());
    game->Back();
    game->Tap("Quit");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(MenuTest, OnlyTheIdleMenuAndTheScreensWithAWayBackAnswerTheBackKey) {
    LaunchToMenu(R"({"level":30})");
    // Each entry pairs a menu button with whether the back key should close what it opens.
    for (const auto& [open, answers] : {std::pair{"Settings", true},
                                        {"Daily", true},
                                        {"Spin", true},
                                        {"Pass", true},
                                        {"Offer", true},
                                        {"Store", false},
                                        {"Balls", false},
                                        {"Themes", false},
                                        {"Event", false},
                                        {"Bonus", false}}) {
        SCOPED_TRACE(open);
        game->Wait(1);
        game->Tap(open);
        game->Wait(1);
        game->Back();
        game->Wait(1.5);
        EXPECT_EQ(Ui().isready(), answers);
        // A screen that ignores the key must not let it through to the menu below, which would ask
        // about quitting.
        EXPECT_FALSE(IsShown(Ui().pnQuit));
        // Leaves the screens that ignored the key by their own buttons, up to three deep, with
        // Close tried before Back. The idle menu must be reached for the next entry.
        for (int screen = 0; screen < 3 && !Ui().isready(); ++screen) {
            for (const char* way : {"Close", "Back"}) {
                if (game->CanTap(way)) {
                    game->Tap(way);
                    break;
                }
            }
            game->Wait(1);
        }
        ASSERT_TRUE(Ui().isready());
    }

    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(IsShown(Ui().pnQuit));
    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(IsShown(Ui().pnQuit)) << "the quit panel has no way back but its buttons";
    game->Tap("Stay");

    StartPlay();
    // During play the key must neither end the run nor bring up the quit panel.
    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(Game::IsPlaying());
    EXPECT_FALSE(IsShown(Ui().pnQuit));
}

TEST_F(MenuTest, TheSwitchesAreKeptForTheNextLaunch) {
    PlayEarlierLaunch([&] {
        LaunchToMenu();
        // Music is tapped once and ends off. Sound is tapped twice and ends on, which shows that
        // both directions of a switch are kept.
        for (const char* control : {"Settings", "Music", "Sound", "Sound"}) game->Tap(control);
    });
    LaunchToMenu();
    game->Tap("Settings");
    EXPECT_FALSE(Audio::isEnabledMusic());
    EXPECT_TRUE(Audio::isEnabledSound());
    EXPECT_EQ(Ui().imgMusic->sprite, Ui().spOff);
    EXPECT_EQ(Ui().imgSound->sprite, Ui().spOn);
}

TEST_F(MenuTest, LooksCanBeTriedOnAndThePlayersOwnComeBack) {
    LaunchToMenu(R"({"id_skybox":2, "id_road":3})");
    GamePlay& loader = GamePlay::Instance();
    // The player's own sky, read before anything is tried on, to compare with after the return.
    const Color ownSky = Environment::Sky().zenith;
    Ui().LoadAssetEvent(true, 12, 15);
    Ui().ViewCamShop(TypeViewCameraShop::Trail);
    loader.OnClickPreviewSkinBallInShop(7);
    // Asked for while ball 7 is still loading. The second request must be dropped, so 7 is the
    // ball shown.
    loader.OnClickPreviewSkinBallInShop(8);
    game->Wait(2);
    EXPECT_EQ(loader.idCurrentSkinBall, 7);
    EXPECT_NE(Environment::Sky().zenith, ownSky);

    // Leaving with a preview still on its way.
    loader.LoadBall();
    game->RunFrame();
    // This preview is under way when the shop is left. It must not arrive late and replace the
    // player's own ball 0 or leave a second ball under the parent.
    loader.OnClickPreviewSkinBallInShop(9);
    Ui().Complete_BackBall(true);
    Ui().LoadOwnLook();
    game->Wait(1);
    EXPECT_EQ(loader.idCurrentSkinBall, 0);
    EXPECT_EQ(loader.BallParent->ChildCount(), 1);
    EXPECT_EQ(Environment::Sky().zenith, ownSky);
    EXPECT_TRUE(Ui().camball->IsEnabled());
}

TEST_F(MenuTest, CountdownsFollowTheCalendarAndStopAtZero) {
    LaunchToMenu();
    // Returns a pointer to a new text on an object of its own, since the fields of Ui() it is
    // stored in take pointers.
    const auto label = [] { return &Scene::Create("Label").Add<Text>(); };
    Text& season = *label();
    Ui().btn_bonus = Scene::Create("Bonus");
    Ui().txt_timebonus = label();
    Ui().txt_timebonuspopup = label();
    // 755 seconds are 12:35. Matching only "12:3" allows for up to five seconds passing before the
    // label is read.
    PlayerData().timeEnd = (Time::Utc() + TimeSpan::FromSeconds(755)).ToString();
    // 123.5 hours are 5 days and 3.5 hours, and the label drops the half.
    PlayerData().timeEndBattlepass = (Time::Utc() + TimeSpan::FromHours(123.5)).ToString();
    Ui().Start_battlePass(season);
    Ui().RunTimeBonus();
    EXPECT_THAT(Ui().txt_timebonus->text, StartsWith("12:3"));
    EXPECT_EQ(season.text, "05d 03h ");
    EXPECT_FALSE(Ui().readybonus);

    // 200 hours pass both ends, so the countdowns would go negative if they did not stop. The wait
    // of a little over a second gives the labels time to be written again.
    game->MoveClock(200);
    game->Wait(1.1);
    EXPECT_EQ(Ui().txt_timebonus->text, "FREE");
    EXPECT_TRUE(Ui().readybonus);
    EXPECT_EQ(season.text, "00d 00h ");
}

// Runs the same walk through the menu for each screen size.
class MenuShapeTest : public MetaTest, public WithParamInterface<PixelSize> {};

TEST_P(MenuShapeTest, NoTextSpillsOnAnyScreen) {
    // Set before the launch, which opens the game at this size. The large numbers in the record
    // make the labels as wide as they are likely to get.
    options.size = GetParam();
    LaunchToMenu(R"({"level":1234, "coin":9876543, "live":5})");
    // The lines build on each other: the first "back" closes the settings, the second opens the
    // quit panel that Stay closes, and the drag starts the play that Pause needs.
    for (const char* line :
         {"wait 0", "tap Settings", "back", "back", "tap Stay", "drag .5 .4 .5 .42 .1", "tap Pause"}) {
        Script(std::string(line) + "\nwait 0.6");
        // ADD_FAILURE lets the test go on, so one run lists every spilling text on every screen.
        for (const TextOverflow& spill : OverflowingTexts()) ADD_FAILURE() << spill.path << " after " << line;
    }
}

// The widths are 9/16, 3/7 and 3/4 of the heights, so a narrow and a broad screen stand beside the
// usual one.
INSTANTIATE_TEST_SUITE_P(, MenuShapeTest, Values(PixelSize{540, 960}, PixelSize{450, 1050}, PixelSize{720, 960}));

}  // namespace
}  // namespace orb
