/*
 * Checks when the game asks for a rating and which answers stop it from asking again. The popup's
 * rhythm depends on the level and a remote setting, while the arena's dialog goes by the clock.
 * The device's network and link opener are replaced, so that a review can succeed or fail at will.
 */
#include "engine/platform/device.h"
#include "meta/popups/popup_rating.h"
#include "popup_test.h"
#include "services/rating/ask_for_rating.h"
#include "services/remote/remote_config_control.h"

namespace orb {
namespace {

using namespace testing;

class RatingTest : public PopupTest {
protected:
    // Overwrites the level count in the player data and leaves it at 50.
    static std::vector<int> LevelsThatAsk() {
        std::vector<int> levels;
        for (int level = 1; level <= 50; ++level) {
            PlayerData().level_game = level;
            if (PopupRating::CanShowPopupRating()) levels.push_back(level);
        }
        return levels;
    }
};

TEST_F(RatingTest, ThePromptKeepsItsRhythm) {
    LaunchToMenu();
    EXPECT_THAT(LevelsThatAsk(), ElementsAre(6, 26, 46));
    // With a gap of 20 the prompt returns at 26 and 46, and with none it comes once.
    RemoteConfigControl::showRateGap = 0;
    EXPECT_THAT(LevelsThatAsk(), ElementsAre(6));
}

TEST_F(RatingTest, AGoodRatingIsKeptThoughThePopupIsClosedAtOnce) {
    LaunchToMenu(R"({"level":5})");
    int reviews = 0;
    DeviceProfile::Current().openUrl = [&](const std::string&) { return ++reviews > 0; };
    // Star4 and Close follow at once, yet only one review may open.
    Script("autoplay\ntap Star5\ntap Star4\ntap Close");
    EXPECT_TRUE(Offers("Claim"));
    EXPECT_EQ(reviews, 1);
    EXPECT_THAT(LevelsThatAsk(), IsEmpty());
}

TEST_F(RatingTest, FeedbackAndAFailedReviewLeaveThePromptToComeBack) {
    LaunchToMenu(R"({"level":6})");
    FinishWith(0);
    Script("tap Star3\ntap FeedbackText\ntype Harder\ntap Submit\ntap Continue");
    EXPECT_EQ(PlayerData().countdownTimeShowRate, 2);
    EXPECT_EQ(PlayerData().maxTimeCountDownEachReset, 4);

    drive::ReachMetaMenu(*game);
    DeviceProfile::Current().isNetworkReachable = [] { return false; };
    FinishWith(0);
    Script("tap Star5\ntap Continue\ntap NoThanks");
    EXPECT_FALSE(PlayerData().rate);
}

TEST_F(RatingTest, TheArenaAsksEveryTwoDaysUntilThePlayerRates) {
    LaunchScene([] {});
    EXPECT_TRUE(AskForRating::CanAskForRating());
    AskForRating::DidShowDialogNow();
    game->MoveClock(47.99);
    EXPECT_FALSE(AskForRating::CanAskForRating());
    // 47.99 and 0.02 hours pass the 48.
    game->MoveClock(0.02);

    // Offline comes first, because a rating that succeeds ends the asking. That pass also shows
    // that the two days are over.
    for (const bool isOnline : {false, true}) {
        DeviceProfile::Current().isNetworkReachable = [isOnline] { return isOnline; };
        AskForRating::RateApp();
        EXPECT_EQ(AskForRating::CanAskForRating(), !isOnline);
    }
}

}  // namespace
}  // namespace orb
