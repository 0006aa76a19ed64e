/*
 * Drives the dialogs reached from the menu: consent, help, play, daily reward, wildcard bubble,
 * cross promotion and the share card. Most tests launch with chosen preferences, act through
 * scripted taps, and then read the visible texts, the tappable controls or the economy. Two work
 * closer to the code: one writes the promotion's stored counters before asking whether it will
 * show, the other calls the screenshot writer directly.
 */
#include <filesystem>

#include "economy/share_screenshot.h"
#include "engine/render/bitmap.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "foundation/user_prefs.h"
#include "ui/dialog_test.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/dialogs/menu_prompts.h"

namespace orb {
namespace {

using MenuDialogsTest = DialogTest;
using testing::Contains;
using testing::Not;

TEST_F(MenuDialogsTest, ConsentNeedsTheAgeBoxAndLeadsToTheHelp) {
    Launch();
    // The second tap clears the age box again. Neither back nor a touch in the corner may then get
    // past the dialog, and Accept must be missing from the controls.
    Script("tap ConfirmAge\ntap ConfirmAge\nback\nwait 0.5");
    game->TapAt({0.02f, 0.02f});
    game->Wait(0.5);
    EXPECT_THAT(game->Controls(), testing::UnorderedElementsAre("ConfirmAge", "PrivacyPolicy"));

    Script("tap ConfirmAge\ntap Accept");
    ASSERT_TRUE(Sees("How to play"));
    EXPECT_THAT(game->Texts(), Not(Contains("Got it!")));
    // A page's words, which wrap rather than overflow, must keep to the room below its picture.
    for (const Ref<Text>& words : Shell().dialogHelp->helpLabels) {
        EXPECT_LE(words->Layout().extent.y, RectTransform::Of(*words->Object().Parent()).Size().y) << words->text;
    }
    // Three taps lead to the last page. The help counts as viewed only after the fourth, which
    // closes it, so leaving early would not mark it.
    Script("tap Next\ntap Next\ntap Next\nwait 0.5");
    EXPECT_FALSE(DialogHelp::WasViewed());
    EXPECT_TRUE(Sees("Got it!"));  // the last page says that it closes
    Script("tap Next\nwait 0.5");
    EXPECT_TRUE(DialogHelp::WasViewed());
}

TEST_F(MenuDialogsTest, ThePlayDialogShowsHowFarTheNextPointIs) {
    LaunchToMenu(100, 1, "0;15;3;0,0,0,1,-1,-1;True");
    game->Tap("button level 1");
    ASSERT_TRUE(Sees("LEVEL 1"));
    // The stored record is 15 s with 3 points. The fourth point needs 12 s, so the dialog shows
    // the gap 12 - 15 = -3 s.
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"00:15.", "4", "00:12.", "-00:03."}));

    Script("tap FreePlay\ntap Yes");
    ASSERT_TRUE(Reaches(GameState::ReadyToStart));
    EXPECT_EQ(Game::currentGameMode, GameMode::NormalWildcard);
    // The launch gave one wildcard, and confirming the free play spends it.
    EXPECT_EQ(Economy::wildcards(), 0);
}

TEST_F(MenuDialogsTest, TheDailyRewardRipensWithTheClockAndPaysOnce) {
    LaunchToMenu(30);
    Script("tap Offers\nwait 1");
    EXPECT_FALSE(game->CanTap("DailyGift"));

    // The gift is not ready at launch; an hour later it is. Each collection pays 25 lives: 30 + 25
    // = 55, then 55 + 25 = 80 a day later.
    game->MoveClock(1);
    ASSERT_TRUE(Sees("tap to collect"));
    game->Tap("DailyGift");
    EXPECT_TRUE(Sees("55"));
    // Matched by its beginning, because the countdown from 24 hours keeps running while the test
    // waits.
    EXPECT_THAT(game->Texts(), Contains(testing::StartsWith("23:59:5")));
    EXPECT_FALSE(game->CanTap("DailyGift"));

    Script("clock 24\ntap DailyGift");
    EXPECT_TRUE(Sees("80"));
    EXPECT_EQ(Economy::lives(), 80);
}

TEST_F(MenuDialogsTest, TheWildcardBubbleStaysUntilTheNextTouch) {
    LaunchToMenu();
    Script("tap Wildcards\nwait 1");
    EXPECT_THAT(game->Texts(), Contains("Free play cards"));
    game->TapAt({0.02f, 0.02f});
    game->Wait(0.3);
    EXPECT_THAT(game->Texts(), Not(Contains("Free play cards")));
}

TEST_F(MenuDialogsTest, TheCrossPromotionGrowsRarerAndEnds) {
    LaunchToMenu();
    EXPECT_TRUE(DialogCrossPromo::WillShow());
    const struct {
        int shownBefore, shownAfter;
        bool followed;
        int hoursAgo;
        bool shows;
    } cases[] = {{3, 0, false, 23, false}, {3, 0, false, 25, true}, {4, 0, false, 48, false}, {4, 0, false, 73, true},
                 {1, 0, true, 48, false},  {1, 0, true, 73, true},  {1, 1, true, 999, false}};
    // Before the promotion is followed, three showings ask for a day's pause (23 h is too soon, 25
    // h is enough) and four for three days (48 h against 73 h). After it is followed, the other
    // counter decides: the first repeat waits three days too, and after one repeat even 999 h do
    // not bring it back.
    for (const auto& row : cases) {
        UserPrefs::setInt("CrossPromoShownCountBeforeAction", row.shownBefore);
        UserPrefs::setInt("CrossPromoShownCountAfterAction", row.shownAfter);
        UserPrefs::setBool("CrossPromoActionTaken", row.followed);
        UserPrefs::setDate("CrossPromoLastShown", Time::Utc() - TimeSpan::FromHours(row.hoursAgo));
        EXPECT_EQ(DialogCrossPromo::WillShow(), row.shows) << "case " << &row - cases;
    }
}

TEST_F(MenuDialogsTest, OnlyTheCrossPromotionOpensWithoutAnnouncingIt) {
    LaunchToMenu();
    int announced = 0;
    GenericDialog::DialogEnabledEvent.Subscribe(&Shell(), [&] { ++announced; });
    Shell().OpenModalDialog(*Shell().dialogCrossPromo, false);
    game->Wait(0.5);
    EXPECT_TRUE(Shell().dialogCrossPromo->Object().IsActive());
    // The dialog is open, yet the event stayed silent; the help dialog below raises it once
    // through the same call.
    EXPECT_EQ(announced, 0);

    Shell().CloseModalDialog(false);
    Shell().OpenModalDialog(*Shell().dialogHelp, false);
    game->Wait(0.5);
    EXPECT_EQ(announced, 1);
}

TEST_F(MenuDialogsTest, TheShareCardCountsOnlyWhenItWasWritten) {
    LaunchToMenu();
    const std::string path = dataFolder.PathOf("share_screenshot.png");
    // A directory under the picture's name makes the write fail, so no path may be reported.
    std::filesystem::create_directory(path);
    ShareScreenshot::TakeScreenshotInstant(7, 83.456f, true);
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), "");

    std::filesystem::remove(path);
    ShareScreenshot::TakeScreenshotInstant(7, 83.456f, true);
    const Bitmap record = Bitmap::LoadPng(ShareScreenshot::screenshotImagePath());
    EXPECT_EQ(record.Width(), 990);
    EXPECT_EQ(record.Height(), 612);

    // Level and time stay the same, so a difference in the pixels can come only from the last
    // argument.
    ShareScreenshot::TakeScreenshotInstant(7, 83.456f, false);
    EXPECT_FALSE(std::ranges::equal(record.Pixels(), Bitmap::LoadPng(path).Pixels()));
}

}  // namespace
}  // namespace orb
