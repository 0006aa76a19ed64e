/*
 * Checks that rewards which fly to their counters pay exactly what was promised, whether bursts
 * overlap, are cut short by a new start or are interrupted by a save. The later tests reach the
 * same payments through the store and the magnet button, with tickets and ads. Since coins arrive
 * over time, a test either waits for the flight to end or deliberately looks while it is under
 * way.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "meta/popups/popup_store.h"
#include "meta/popups/reward_effects.h"
#include "meta/race/race_ball.h"
#include "play/ball/ball_rolv.h"
#include "popup_test.h"

namespace orb {
namespace {

using namespace testing;

class RewardsTest : public PopupTest {};

TEST_F(RewardsTest, BurstsPayExactlyTheirAmountsEvenWhenTheyOverlap) {
    LaunchToMenu();
    DiamondEffect::Instance().Startfreecoin(347);
    EffectTicket::Instance().Startfree(3);
    EXPECT_EQ(PlayerData().coin, 0);
    ASSERT_TRUE(game->WaitUntil([] { return PlayerData().coin > 0; }));
    // The first coins have landed but not all, so the starts below overlap a burst that is still
    // paying.
    EXPECT_LT(PlayerData().coin, 347);

    DiamondEffect::Instance().StartFlyCoin(9);
    DiamondEffect::Instance().StartBonusMap(1);
    DiamondEffect::Instance().StartFlyCoin(0);
    EffectTicket::Instance().Startfree1();
    EffectKey::Instance().Startfree(4);
    EffectMagnet::Instance().Startfree(2);
    game->Wait(2);
    // 347 + 9 + 1 + 0 coins, and 3 + 1 tickets; a start with zero adds nothing.
    EXPECT_EQ(PlayerData().coin, 357);
    EXPECT_EQ(PlayerData().ticket, 4);
    EXPECT_EQ(PlayerData().key_cur, 4);
    EXPECT_EQ(Ui().txt_coin->text, "357");
    EXPECT_EQ(EffectTicket::Instance().txtTicket->text, "4");
}

TEST_F(RewardsTest, EveryStartLaunchesTheWholeSetFromTheFirstSprite) {
    LaunchToMenu();
    FlyEffect& fly = *DiamondEffect::Instance().fly;
    const auto sprites = static_cast<int>(fly.star.size());
    ASSERT_GT(sprites, 3);
    int landings = 0;
    fly.onLanding.Subscribe(&fly, [&] { ++landings; });

    DiamondEffect::Instance().Startfreecoin(3);
    DiamondEffect::Instance().StartBonusMap(1);
    game->Wait(3);
    EXPECT_EQ(landings, sprites)
        << "the second start launched the set again, and the first one's landings went with it";
    // Only one full set landed, yet both amounts are paid: 3 + 1.
    EXPECT_EQ(PlayerData().coin, 4);

    landings = 0;
    DiamondEffect::Instance().Startfreecoin(20);
    ASSERT_TRUE(game->WaitUntil([&] { return landings > 0; }));
    const int cutShort = landings;
    // Some sprites must still be flying, or the next start would have nothing to cut short.
    ASSERT_LT(cutShort, sprites);
    DiamondEffect::Instance().Startfreecoin(5);
    game->Wait(3);
    EXPECT_EQ(landings - cutShort, sprites);
    // The 4 from before, plus 20 from the interrupted burst and 5 from the last one.
    EXPECT_EQ(PlayerData().coin, 29);
}

TEST_F(RewardsTest, CoinsInTheAirAreSavedAndNotPaidAgain) {
    LaunchToMenu();
    DiamondEffect::Instance().Startfreecoin(347);
    game->Background();
    // The record already holds the full sum while the coins fly, so landing after the return must
    // end at 347 and not go beyond it.
    EXPECT_THAT(Preferences::GetString("Data_User"), HasSubstr(R"("coin":347)"));
    Script("foreground\nwait 2");
    EXPECT_EQ(PlayerData().coin, 347);
}

TEST_F(RewardsTest, TheStoreTakesOneTicketForADoubleTapAndItsMarksFollowTheTickets) {
    LaunchToMenu(R"({"ticket":2})");
    Script("tap Store\nwait 1");
    const Vector2 offer = PlaceOf("FreeCoins");
    const auto showsTicket = [] {
        const auto shown = Ui().popupStore->Object().Tree();
        return std::ranges::count(shown, "TicketMark", &SceneObject::name) > 0;
    };
    game->TapAt(offer);
    game->TapAt(offer);
    game->Wait(1);
    EXPECT_EQ(PlayerData().ticket, 1);
    // One second in, the ticket is gone but the coins have not landed yet.
    EXPECT_EQ(PlayerData().coin, 0);

    Script("tap FreeCoins\nwait 3");
    // Two purchases of 200 coins each have used both tickets, so the marks must be gone until an
    // ad brings a new ticket.
    EXPECT_EQ(PlayerData().coin, 400);
    EXPECT_FALSE(showsTicket());
    WatchAdFor("FreeTicket");
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_TRUE(showsTicket());

    game->Tap("Close");
    EXPECT_TRUE(Offers("Settings"));
}

TEST_F(RewardsTest, AnAdThatIsCutShortPaysNothingAndLeavesTheOfferOpen) {
    LaunchToMenu();
    Script("wait 2\ntap Store\ntap FreeCoins\ntap CloseAd\nwait 3");
    EXPECT_EQ(PlayerData().coin, 0);
    WatchAdFor("FreeCoins");
    game->Wait(2);
    EXPECT_EQ(PlayerData().coin, 200);
}

TEST_F(RewardsTest, TheMagnetButtonSellsTwoAndSpendsOneAtATime) {
    LaunchToMenu(R"({"ticket":1, "coun_magnet":0})");
    StartPlay();
    EXPECT_TRUE(Sees("+2"));
    game->Tap("Magnet");
    EXPECT_EQ(Time::Scale(), 0) << "the ball rolls on under the ticket";
    Script("tap Magnet\ntap Magnet");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayerData().ticket, 0);
    // Over the three taps one ticket buys two magnets and one of them is used: 0 + 2 - 1.
    EXPECT_EQ(PlayerData().coun_magnet, 1);
    EXPECT_TRUE(BallRolv::Instance().check_magnet);
    game->Wait(0.5);
    const BallFollow& follow = BallFollow::Instance();
    EXPECT_LT(distance(follow.img_magnet->Position(), follow.target->Position() + Vector3(0, 0.5f, 0)), 1e-4f);
    EXPECT_GT(follow.img_magnet->Require<CanvasGroup>().alpha, 0) << "the magnet stands on the ball while it runs";

    GameManager::Instance->mapbonus = GameManager::Instance->level_spin = true;
    game->Wait(0.1);
    EXPECT_FALSE(game->CanTap("Magnet"));
}

}  // namespace
}  // namespace orb
