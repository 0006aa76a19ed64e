/*
 * Drives the InputCheck scene through text scripts and checks both what the game shows and how
 * scripts fail. A script returns JSON, which the tests parse for the scene's state or for
 * measurements, while a line that fails throws a DriveError whose text names it. Labels such as
 * "Taps: 2" are the scene's own count of the input that reached it, so most checks read those. The
 * later tests cover stored data, quitting and random play by the monkey command.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout.h"
#include "game_support/game_test.h"

namespace orb {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

struct DriveTest : GameTest {
    DriveTest() { options.scene = "InputCheck"; }

    // Turns the error of a failing script into its text; a script that succeeds gives "no
    // failure", which matches none of the expected messages.
    std::string FailureOf(const std::string& script) {
        try {
            Script(script);
        } catch (const drive::DriveError& error) {
            return error.what();
        }
        return "no failure";
    }
    static Button& CountButton() { return Scene::Find("Count")->Require<Button>(); }
};

TEST_F(DriveTest, EveryCommandReachesTheGameAsAPlayersDoing) {
    Launch();
    const json state = json::parse(Script(R"(
        # Blank lines and comments are skipped.
        tap Count
        tap Count
        tap Field
        type Zoë the 2nd
        drag 0.1 0.1 0.6 0.05 0.25
        back
        background
        wait 1
        foreground
        clock 25
        state)"));
    EXPECT_EQ(state["scene"], "InputCheck");
    EXPECT_EQ(state["objects"], Scene::Objects(Search::All).size());
    EXPECT_THAT(state["controls"].get<std::vector<std::string>>(), testing::UnorderedElementsAre("Count", "Field"));
    // The drag spans 0.5 of the width and -0.05 of the height, so 270 and -48 correspond to a
    // screen of 540 by 960.
    EXPECT_THAT(state["texts"].get<std::vector<std::string>>(),
                IsSupersetOf({"Taps: 2", "Zoë the 2nd", "Drag: 270, -48", "Back: 1", "Away: 1", "Hours here: 25"}));
}

TEST_F(DriveTest, ATapWaitsForItsControlButNotForEver) {
    Launch();
    Button& button = CountButton();
    button.interactable = false;
    // Twelve seconds outlast the 10 s limit of a tap, so the scripted one fails first and the tap
    // after it waits out the remaining 2 s.
    button.CallAfter(12, [&button] { button.interactable = true; });
    EXPECT_THAT(FailureOf("tap Count"), HasSubstr("'Count' could not be pressed within 10 s; these can: [Field]"));

    game->Tap("Count");
    EXPECT_NEAR(game->Elapsed(), 12, 0.2);
    EXPECT_THAT(game->Texts(), Contains("Taps: 1"));
}

TEST_F(DriveTest, ABadLineIsNamedAndDoesNothing) {
    Launch();
    // The leading line break in the first script shows that blank lines count towards the line
    // number. Keep the background case last: its first line does take effect and leaves the game
    // in the background.
    const std::pair<const char*, const char*> cases[] = {
        {"\njump 3", "line 2 (jump 3): there is no command 'jump'"},
        {"wait", "an argument is missing; usage: wait SECONDS"},
        {"wait -1", "'-1' is not a number"},
        {"wait nan", "'nan' is not a number"},
        {"wait 1 2", "'2' is not expected"},
        {"drag 0 0 270 480 1", "'270' is not a number from 0 to 1"},
        {"bench 0", "'0' is not a whole number"},
        {"shot /no/such/folder/a.png", "line 1"},
        {"background\nback", "line 2 (back): the game is in the background"},
    };
    const double start = game->Elapsed();
    for (const auto& [script, message] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(message));
    // Equal times show that no script let the game run on before it failed.
    EXPECT_EQ(game->Elapsed(), start);
}

TEST_F(DriveTest, ShotAndBenchDrawTheScreenWithoutItsBars) {
    options.size = {800, 400};
    Launch();
    const std::string path = dataFolder.PathOf("a shot.png");
    const json bench = json::parse(Script("shot " + path + "\nbench 5"));

    const Bitmap shot = Bitmap::LoadPng(path);
    // A window of 800 by 400 leaves a picture 300 wide, three quarters of its height; the other
    // 500 columns are bars and stay out of the shot.
    ASSERT_EQ((PixelSize{shot.Width(), shot.Height()}), (PixelSize{300, 400}));
    EXPECT_GT(shot.At(80, 200).b, shot.At(5, 5).b + 100) << "The button is a brighter blue than the backdrop";
    EXPECT_GT(bench["draw_calls"], 0);
    EXPECT_GT(bench["rss_mib"], 1);
    EXPECT_GE(bench["peak_rss_mib"], bench["rss_mib"]);
    EXPECT_GT(bench["frame_ms_p50"], bench["update_ms_p50"]);
}

TEST_F(DriveTest, AFrameDrawnBetweenDrawOnAndOffIsLaidOutOnceAsInTheGame) {
    struct CountedLayout final : LayoutController {
        int widths = 0;
        // A layout pass may call this for both axes, so counting the horizontal one alone gives
        // one count per pass.
        void Arrange(UiAxis axis) override { widths += axis == kHorizontal; }
    };
    Launch();
    Script("draw on");
    auto& layout = Scene::Find("Count")->Add<CountedLayout>();
    const json drawn = json::parse(Script("wait 0.5\ndraw off"));
    // A frame that was laid out a second time for drawing would push the count above the number of
    // frames.
    EXPECT_EQ(layout.widths, drawn["frames"]);
}

TEST_F(DriveTest, ALaunchFindsWhatTheEarlierOneStored) {
    PlayEarlierLaunch([&] {
        Launch();
        game->Tap("Count");
    });
    Launch();
    EXPECT_THAT(game->Texts(), Contains("Taps: 1"));
}

TEST_F(DriveTest, TheGameMayQuitUnderAScriptButNotUnderTheMonkey) {
    Launch();
    // Each press of Count now also asks to quit. The monkey must get through its 200 steps
    // regardless, whereas a script stops at the line after the tap.
    CountButton().Bind(CountButton(), [] { Engine::Current().RequestQuit(); });
    Script("monkey 200");
    for (const char* untouched : {"Taps: 0", "Back: 0", "Away: 0"})
        EXPECT_THAT(game->Texts(), testing::Not(Contains(untouched)));
    EXPECT_THAT(FailureOf("tap Count\nwait 1"), HasSubstr("line 2 (wait 1): the game has quit"));
}

TEST_F(DriveTest, TheMonkeyFailsOnAnErrorAndOnADeadEnd) {
    Launch();
    CountButton().Bind(CountButton(), [] { Log::Error("Broken button"); });
    EXPECT_THAT(FailureOf("monkey 200"), HasSubstr("an error was logged"));
    log.Take("Broken button");

    // With the canvas inactive its controls are gone, which leaves the monkey without anything to
    // do.
    Scene::Find("Canvas")->SetActive(false);
    EXPECT_THAT(FailureOf("monkey 1"), HasSubstr("nothing could be done for 30 s"));
}

}  // namespace
}  // namespace orb
