/*
 * Covers the offers that pay lives, the button that opens them, and sharing after a finish.
 * OutsideWorld stands in for the social network and the video source: it records each request and
 * answers through the engine's queue with the result the test has set. LaunchConnected has to come
 * before any use of world, since it creates that component in the running scene. The tests then
 * compare lives, labels, the places of the cards in the list and the loading image before and
 * after an answer.
 */
#include "economy/share_screenshot.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_video.h"
#include "services/social/social_network.h"
#include "ui/dialog_test.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/displays/counters.h"
#include "ui/shell/shell_parts.h"

namespace orb {
namespace {

/// The world outside: a social network and a source of videos, which answer on the next frame as they are told.
struct OutsideWorld final : Component, ISocialNetwork, IRewardedVideo {
    // What the game asked to be shared, kept so that a test can check it afterwards.
    struct Post {
        SharePlatform platform;
        std::string message, imagePath;
    };

    // Read when the queued answer is delivered, not when the request is made, so a test must leave
    // it unchanged until the answer has arrived.
    bool answer = true;
    std::vector<Post> posts;
    int videosShown = 0;

    bool CanShare(SharePlatform /*platform*/) const override { return true; }
    void Share(SharePlatform platform, const std::string& message, const std::string& imagePath,
               std::function<void(bool)> done) override {
        posts.push_back({platform, message, imagePath});
        // Answering later rather than inside the call leaves the game in its waiting state for a
        // while, which is what lets a test see the loading image.
        Engine::Post(this, [this, done = std::move(done)] { done(answer); });
    }
    bool IsReady() const override { return true; }
    void Show(std::function<void(bool)> done) override {
        ++videosShown;
        Engine::Post(this, [this, done = std::move(done)] { done(answer); });
    }

    void OnCreate() override {
        // One component serves as both services, so a single flag decides the outcome of posts and
        // videos alike.
        ISocialNetwork::Register(*this);
        IRewardedVideo::Register(*this);
    }
};

class OffersTest : public DialogTest {
protected:
    /// With ten minutes played before, which videos wait for.
    void LaunchConnected() {
        Launch([] {
            Preferences::SetInt("HelpDialogWasViewed", 1);
            Preferences::SetInt("kTotalPlayTime", 600);
        });
        // Added once the game has launched, and before consent is given and the menu is used.
        world = &Scene::Create("Outside").Add<OutsideWorld>();
        Script("tap ConfirmAge\ntap Accept\nwait 1");
    }

    bool IsLoadingShown() const { return Shell().loadingImage->Object().IsActive(); }
    bool SettlesWith(int lives) {
        // The economy, the label and the dialog need not settle at the same moment, so all three
        // must agree before the test goes on; a tap made while the dialog is busy could be lost.
        return game->WaitUntil([&] {
            return Economy::lives() == lives && Shell().displayAllLives->label->text == std::to_string(lives) &&
                   !Shell().dialogNotifications->isBusy;
        });
    }
    // The height of a card in the list; a card higher up has the larger value.
    float SlotOf(const std::string& card) const { return RectTransform::Of(*Scene::Find(card)).AnchoredPosition().y; }

    // Not owned here: the scene object holds the component. Null until LaunchConnected has run.
    OutsideWorld* world = nullptr;
};

TEST_F(OffersTest, SharesAndVideosPayTheirLivesAndLeaveTheList) {
    LaunchConnected();
    game->Tap("Offers");
    ASSERT_TRUE(Sees("Facebook"));
    // Both places are noted before the first card leaves, so that the cards below can be seen to
    // move up by one.
    const float firstSlot = SlotOf("Facebook"), secondSlot = SlotOf("Twitter");
    EXPECT_GT(firstSlot, secondSlot);

    game->Tap("Facebook");
    EXPECT_TRUE(IsLoadingShown());
    // Each offer pays 10 lives: 100 becomes 110, then 120 and 130, which makes the 30 rewarded
    // lives checked further down.
    ASSERT_TRUE(SettlesWith(110));
    game->Wait(0.5);
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_FALSE(game->CanTap("Facebook"));
    EXPECT_EQ(SlotOf("Twitter"), firstSlot);
    EXPECT_EQ(SlotOf("Video"), secondSlot);
    ASSERT_EQ(world->posts.size(), 1);
    EXPECT_EQ(world->posts[0].imagePath, "");
    EXPECT_EQ(world->posts[0].message, SocialManager::fbPostMesage);

    // A post that fails pays nothing and can be tried again.
    world->answer = false;
    game->Tap("Twitter");
    game->Wait(1);
    EXPECT_EQ(Economy::lives(), 110);
    EXPECT_FALSE(IsLoadingShown());
    world->answer = true;
    game->Tap("Twitter");
    ASSERT_TRUE(SettlesWith(120));

    game->Tap("Video");
    ASSERT_TRUE(SettlesWith(130));
    EXPECT_EQ(world->videosShown, 1);
    game->Wait(0.5);
    EXPECT_TRUE(Sees("No other offers right now.\nA new gift comes every day!"));
    EXPECT_EQ(Economy::totalLivesRewarded(), 30);

    // A video that was not watched to its end pays nothing, and its offer stays.
    Script("clock 1");
    // An hour later the video is on offer again. The dialog is closed and reopened before the card
    // is tapped.
    ASSERT_TRUE(game->WaitUntil([] { return Economy::IsNotificationReadyAndAvailable(NotificationName::RewardedAd); }));
    Script("tap Close\ntap Offers");
    world->answer = false;
    game->Tap("Video");
    game->Wait(1);
    EXPECT_EQ(Economy::lives(), 130);
    EXPECT_FALSE(Shell().dialogNotifications->isBusy);
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_TRUE(game->CanTap("Video"));
}

TEST_F(OffersTest, TheOffersButtonSlidesAsideOnWholeUnitsWhenALevelStarts) {
    LaunchToMenu();
    const ButtonNotifications& button = *Shell().buttonNotifications;
    const Vector2 home = button.buttonInAnchorPos;
    // The button's resting place away from the menu lies 250 units to the left.
    const Vector2 aside = home - Vector2(250, 0);
    ASSERT_EQ(button.rectTransform().AnchoredPosition(), home);
    std::vector<Vector2> steps;
    Script("tap button level 1\ntap Play");
    // The condition also records the position at each check, so the steps hold the whole slide,
    // with its end as the last entry.
    ASSERT_TRUE(game->WaitUntil([&] {
        steps.push_back(button.rectTransform().AnchoredPosition());
        return steps.back() == aside;
    }));
    EXPECT_GT(std::ranges::count_if(steps, [&](Vector2 step) { return step != home && step != aside; }), 0)
        << "it slides rather than jumps";
    // A position that equals its rounded value has no fraction.
    for (const Vector2& step : steps) EXPECT_EQ(step, glm::round(step));
    EXPECT_FALSE(button.isActive);
}

TEST_F(OffersTest, AFinishOffersNoShareButItsHandlersShareTheCard) {
    LaunchConnected();
    EnterLevel();
    Script("autoplay");
    // This dialog comes up over the finish and has to be closed before Menu can be tapped.
    ASSERT_TRUE(Sees("Five stars!"));
    Script("tap Ok");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Menu"); })) << testing::PrintToString(game->Controls());
    for (const char* share : {"Facebook", "Twitter", "Share"}) EXPECT_FALSE(game->CanTap(share)) << share;

    DialogFinish& finish = *Shell().dialogFinish;
    // The finish shows no share buttons, so the handlers are called directly.
    finish.OnButtonShareTwitter();
    EXPECT_TRUE(IsLoadingShown());
    ASSERT_TRUE(game->WaitUntil([&] { return !world->posts.empty() && !IsLoadingShown(); }));
    finish.OnButtonShareOther();
    ASSERT_TRUE(game->WaitUntil([&] { return world->posts.size() == 2 && !IsLoadingShown(); }));
    EXPECT_EQ(world->posts[0].platform, SharePlatform::Twitter);
    EXPECT_EQ(world->posts[1].platform, SharePlatform::Other);
    for (const auto& post : world->posts) EXPECT_EQ(post.imagePath, dataFolder.PathOf("share_screenshot.png"));
    // The run cost one of the 100 lives, and the two shares paid nothing.
    EXPECT_EQ(Economy::lives(), 99);
    EXPECT_TRUE(game->CanTap("Menu"));
}

}  // namespace
}  // namespace orb
