/*
 * Runs the whole ad flow in a started game: asking for an ad, the shield before an interstitial,
 * the ad itself, its closing and the callback to the game. Each test starts the services, asks
 * through the controller and then checks the callback count, the controls on screen and the logged
 * events. TakeEvents hands over what was logged since it was last called, so its place among the
 * steps matters. Waiting moves the ads along, so the waits are part of what is tested.
 */
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/ad_reports.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/optional_services.h"
#include "services/ads/iaa_controller.h"
#include "services/services_test.h"

namespace orb {
namespace {

using namespace testing;

class AdsTest : public ServicesTest {
protected:
    // Without this setting only rewarded ads are filled, so tests of interstitials and banners
    // have to pass it.
    const Json kAllAds{{"adFill", "all"}};
    // Counts runs of the callback below. For a rewarded ad that means a reward was paid; for an
    // interstitial it only means that the game went on.
    int calls = 0;
    const Action count = [this] { ++calls; };

    static IAAController& Ads() { return *IAAController::Instance; }
    bool IsAdShown() {
        // This check itself takes 0.1 seconds, which has to be added to the waits around it.
        game->Wait(0.1);
        return game->CanTap("CloseAd");
    }
    void Close(std::string_view control = "CloseAd") {
        game->Tap(control);
        game->Wait(0.1);
    }
};

TEST_F(AdsTest, AWatchedRewardedAdPaysOnceAndLeavesItsWholeTrail) {
    StartAndSettle();
    Ads().ShowRewardAds(count, "x2_coin");
    game->Wait(2.9);
    // At 2.9 seconds the reward cannot be collected yet, so watching time is what unlocks it.
    EXPECT_FALSE(game->CanTap("CollectReward"));
    game->Tap("NextTip");
    Close("CollectReward");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host->rewardedAds, 1);
    const std::string unit = " ad_format=rewarded_video ad_unit_id=house/rewarded";
    const std::string ad = unit + " ad_network=house placement=x2_coin";
    // The match is exact and in order. Showing ad 2 requests ad 3 at once, before the first is
    // closed, so the next one has the length of the ad to load.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            "ad_track action_name=load_success" + unit + " placement=x2_coin opportunity_id=2 status_internet=1",
            "ad_track action_name=show_success" + ad + " opportunity_id=2 status_internet=1",
            "ad_track action_name=opportunity ad_format=rewarded_video opportunity_id=3 status_internet=1",
            "ad_track action_name=sdk_success ad_format=rewarded_video opportunity_id=3 status_internet=1",
            "paid_ad_impression ad_platform=admob currency=usd value=0.0 ad_unit_name=house/rewarded "
            "ad_network=house ad_format=rewarded_video placement=x2_coin",
            "ad_track action_name=click" + ad + " status_internet=1",
            "ad_track action_name=show_end" + ad + " status_internet=1"));
}

TEST_F(AdsTest, ClosingEarlyGivesNothingAndTheBufferNeverRunsDry) {
    StartAndSettle();
    // Eight rounds in a row need a fresh ad each time, which shows that every showing is followed
    // by a new load. Even rounds close with the button and odd ones with the back key; 2.5 seconds
    // is too short to earn the reward.
    for (int i = 0; i < 8; ++i) {
        Ads().ShowRewardAds(count, "revival");
        game->Wait(2.5);
        ASSERT_TRUE(IsAdShown());
        i % 2 ? game->Back() : game->Tap("CloseAd");
        ASSERT_FALSE(IsAdShown());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ads().IsAdOnScreen());
}

TEST_F(AdsTest, WithNoAdReadyTheGameGoesOnAndOneMissIn5SecondsIsReported) {
    StartAndSettle({{"adFill", "none"}});
    Ads().ShowRewardAds(count, "revival");
    // The two formats differ on a miss: a rewarded callback is dropped, since nothing was earned,
    // while an interstitial callback runs at once so that the game is not held up.
    EXPECT_EQ(calls, 0);
    Ads().ShowInterstitialAds(count, "Pause");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsAdShown());
    EXPECT_THAT(game->Texts(), Contains("Failed to load Reward Ad!"));
    // The interstitial missed too, but only the rewarded miss is in the list: both formats share
    // one limit on reports. After the wait of 5 seconds below, an interstitial miss is logged
    // again.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("ad_track action_name=show_fail ad_format=rewarded_video placement=revival opportunity_id=2 "
                    "network_error_info=not_ready mediation_error_info=not_ready status_internet=1",
                    "ad_track action_name=opportunity ad_format=rewarded_video opportunity_id=3 status_internet=1"));

    game->Wait(5);
    EXPECT_THAT(game->Texts(), Not(Contains("Failed to load Reward Ad!")));
    Ads().ShowInterstitialAds(count, "Pause");
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr("show_fail ad_format=interstitial placement=Pause")));
}

TEST_F(AdsTest, ByDefaultThereIsNoInterstitialAndNoBanner) {
    StartAndSettle();
    Ads().ShowBanner();
    Ads().ShowInterstitialAds(count, "Pause");
    EXPECT_EQ(calls, 1);
    game->Wait(1);
    EXPECT_THAT(game->Controls(), AllOf(Not(Contains("CloseAd")), Not(Contains("Banner"))));
}

TEST_F(AdsTest, InterstitialsKeepTheirGapInRealTime) {
    StartAndSettle(kAllAds);
    Ads().ShowInterstitialAds(count, "Pause");
    // IsAdShown adds 0.1 to each wait. The ad is therefore absent after about 0.4 seconds and
    // present after about 0.6; the shield covers the time between.
    game->Wait(0.3);
    ASSERT_FALSE(IsAdShown());
    game->Wait(0.1);
    ASSERT_TRUE(IsAdShown());
    // The callback waits for the ad to close, not for it to open.
    EXPECT_EQ(calls, 0);
    Close();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host->interstitials, 1);
    EXPECT_THAT(TakeEvents(),
                Contains("ad_track action_name=show_success ad_format=interstitial ad_unit_id=house/interstitial "
                         "ad_network=house placement=Pause opportunity_id=1 status_internet=1"));

    // The game clock stops here, so only a gap measured in real time can run out. About 19 seconds
    // after the ad the request just continues the game without one; a second later an ad is
    // allowed again.
    Time::SetScale(0);
    game->Wait(19);
    Ads().ShowInterstitialAds(count, "BackShop");
    EXPECT_EQ(calls, 2);
    game->Wait(1);
    // A request inside the gap leaves no event, not even a failed showing.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Even with the game paused, the shield gives way to the ad.
    Ads().ShowInterstitialAds(count, "BackShop");
    Close();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, TheShieldSwallowsASecondTap) {
    StartAndSettle(kAllAds);
    const auto controls = PressableControls();
    // The position is taken before the first tap and turned into a fraction of the screen. Tapping
    // a place rather than a name lets the second tap land on whatever covers the button by then.
    const Vector2 button =
        std::ranges::find(controls, "Interstitial", &PressableControl::name)->center / Screen::Size();
    game->TapAt(button);
    game->TapAt(button);
    Close();
    EXPECT_THAT(game->Texts(), Contains("Continued 1, rewarded 0"));
}

TEST_F(AdsTest, AnAdHoldsTheGameStillAndTakesAllInput) {
    StartAndSettle();
    game->Press({0.5f, 0.05f});
    game->RunFrame();
    ASSERT_TRUE(Input::Pointer().held);
    Ads().ShowRewardAds(count, "revival");
    const double frozenAt = Time::Now();
    game->RunFrame();
    // The finger is still down, but the game is told of a release as the ad opens. Otherwise a
    // drag begun before the ad would stay held throughout it.
    EXPECT_TRUE(Input::Pointer().released);
    game->Release();
    game->Wait(1);
    game->Press({0.5f, 0.05f});
    game->RunFrame();
    EXPECT_FALSE(Input::Pointer().held);
    EXPECT_EQ(Time::Now(), frozenAt);

    // What went down over the ad stays unseen after it.
    game->Back();
    ASSERT_FALSE(IsAdShown());
    EXPECT_FALSE(Input::Pointer().held);
    EXPECT_GT(Time::Now(), frozenAt);
    game->Release();
    game->RunFrame();
    game->Press({0.5f, 0.95f});
    game->RunFrame();
    EXPECT_TRUE(Input::Pointer().pressed);
}

TEST_F(AdsTest, AnAdThatFailsToShowStillLetsTheGameGoOn) {
    StartAndSettle(kAllAds);
    int rewards = 0;
    Ads().ShowRewardAds([&] { ++rewards; }, "revival");
    game->Wait(0.1);
    // Drops the events of the rewarded ad's start, so that the list below holds only those of the
    // interstitial.
    TakeEvents();
    Ads().ShowInterstitialAds(count, "Pause");
    game->Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Ads().IsAdOnScreen());
    // Opportunity numbers are shared by the formats: interstitial 1 and rewarded 2 were loaded at
    // the start, showing the rewarded ad requested 3, and the failed interstitial requests 4.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(HasSubstr("load_success"),
                    "ad_track action_name=show_fail ad_format=interstitial ad_unit_id=house/interstitial "
                    "opportunity_id=1 network_error_info=Another ad is on the screen status_internet=1",
                    "ad_track action_name=opportunity ad_format=interstitial opportunity_id=4 status_internet=1"));

    // A second rewarded request during an ad is refused and its callback dropped. The reward goes
    // to the first caller, so rewards becomes 1 and calls stays at 1.
    Ads().ShowRewardAds(count, "refused");
    Close("CollectReward");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsTest, RevenueIsReportedEachTimeItPassesTheThreshold) {
    StartAndSettle();
    const auto pay = [&](int64_t micros) {
        AdReports::ImpressionSuccessEvent({micros, "EUR"}, {EAdFormat::Banner, "b"}, "n");
    };
    // Amounts are in millionths: 4000 is 0.004, and three payments make 0.012. The long digits
    // expected below are 0.004 held as a float and printed with double precision.
    for (int i = 0; i < 3; ++i) pay(4000);
    game->Wait(0.9);
    EXPECT_THAT(TakeEvents(),
                AllOf(SizeIs(3), Each("paid_ad_impression ad_platform=admob currency=usd value=0.004000000189989805 "
                                      "ad_unit_name=b ad_network=n ad_format=banner placement=")));
    // The threshold report is not sent with the payment. It is absent after 0.9 seconds and there
    // after 1.1, once for the whole sum.
    game->Wait(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("ad_revenue_with_threshold currency=usd value=0.01200000")));
    pay(1000);
    // Reporting emptied the cache, so it holds only the new 0.001, while the total runs on: 0.012
    // + 0.001 = 0.013.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("VazeriTroasCache"), 0.001f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Total_Revenue"), 0.013f);
}

TEST_F(AdsTest, TheBannerPushesControlsAsideAndRefreshesUntilDestroyed) {
    StartAndSettle(kAllAds);
    Ads().ShowBanner();
    game->Wait(11);
    EXPECT_THAT(TakeEvents(), AllOf(SizeIs(3), Each(HasSubstr("ad_format=banner"))));
    // Heights grow upwards, so the panel button has to start at or above the banner's upper edge.
    const float top = RectTransform::Of(*Scene::Find("Banner")).WorldRect().Max().y;
    EXPECT_GE(RectTransform::Of(*Scene::Find("DebugPanel")).WorldRect().min.y, top);

    // Destroying the banner is final: a later request does not bring it back, and the safe area
    // reaches down to 0 again.
    IAdService::Global()->DestroyBanner();
    Ads().ShowBanner();
    game->RunFrame();
    EXPECT_FALSE(game->CanTap("Banner"));
    EXPECT_FALSE(IAdService::Global()->IsBannerShowing());
    EXPECT_EQ(Screen::SafeArea().min.y, 0);
}

TEST_F(AdsTest, RemovingAdsSparesInterstitialsButNotRewards) {
    struct Bought final : Tracked, IRemoveAdsStatus {
        bool IsRemoveAds() const override { return true; }
    } bought;
    StartAndSettle(kAllAds);
    IRemoveAdsStatus::Register(bought);
    // The call returns false because no ad comes, yet the callback still runs. Callers must not
    // continue the game a second time on false.
    EXPECT_FALSE(IAdService::Global()->ShowInterstitial("Pause", count));
    EXPECT_EQ(calls, 1);
    Ads().ShowRewardAds(count, "revival");
    EXPECT_TRUE(IsAdShown());
}

TEST_F(AdsTest, TheServicesOutliveTheirScene) {
    StartAndSettle();
    // The new scene brings a second controller. It has to give way to the one that is already
    // running, object included, so "Copy" cannot be found afterwards.
    Scene::Register("Empty", [] { Scene::Create("Copy").Add<IAAController>(); });
    Scene::Load("Empty");
    game->Wait(0.1);
    EXPECT_EQ(Scene::Find("Copy"), nullptr);
    Ads().ShowRewardAds(count, "revival");
    Close("CollectReward");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orb
