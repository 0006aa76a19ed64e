/*
 * Plays the arena to check that a counter's label ends on the true total once its animation is
 * over. The first test feeds gains straight to the lives counter; the second finishes a level that
 * already holds a point and compares the points label with the economy.
 */
#include "ui/displays/counters.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialog_test.h"

namespace orb {
namespace {

using CountersTest = DialogTest;

TEST_F(CountersTest, EveryFlightEndsWithTheGainCountedIn) {
    LaunchToMenu(100);
    DisplayAllLives& lives = *Shell().displayAllLives;
    const struct {
        int gain;
        float seconds;
        const char* shown;
    } cases[] = {{0, 0.53f, "100"}, {1, 0.6f, "101"}, {5, 0.88f, "106"}, {15, 1.23f, "121"}};
    // The rows share one counter, so their order matters: 100 + 0 + 1 + 5 + 15 passes through 100,
    // 101, 106 and 121.
    for (const auto& row : cases) {
        EXPECT_NEAR(lives.AddAnimated(row.gain, &Shell().buttonHelp->Transform(), 80, false), row.seconds, 1e-4);
        game->Wait(row.seconds + 0.15);
        EXPECT_FALSE(Shell().isAnimating) << row.gain;
        EXPECT_EQ(lives.label->text, row.shown);
    }
}

TEST_F(CountersTest, AFinishCountsInOnlyThePointsThatAreNew) {
    LaunchToMenu(100, 5, "0;30;1;0,1,-1,-1,-1,-1;True");
    EnterLevel();
    StartRolling();
    Script("wait 9\nautoplay");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Menu"); }));
    ASSERT_THAT(Economy::totalPoints(), testing::AnyOf(3, 4));
    EXPECT_EQ(Shell().displayAllPoints->label->text, std::to_string(Economy::totalPoints()));
    EXPECT_TRUE(Sees("TIME FOR"));
}

}  // namespace
}  // namespace orb
