/*
 * Follows each prize from its offer to the player data: wheel, slot machine, gift meter, cards,
 * gift box and collection room. Most steps go through TapWhenOffered, so a test reads as the list
 * of buttons a player would press. Where chance picks the prize, the test compares with what is
 * shown, accepts either outcome or deals again. Turning ads off before the launch shows that a
 * failed ad neither pays nor traps the player.
 */
#include "meta/popups/prizes/popup_chest.h"
#include "meta/popups/prizes/popup_select_card.h"
#include "popup_test.h"

namespace orb {
namespace {

class PrizesTest : public PopupTest {
protected:
    static GameManager& Manager() { return *GameManager::Instance; }
    void TapWhenOffered(const std::string& control) {
        // The long limit covers the animations between popups. A failed assertion leaves only this
        // helper, so the test itself goes on.
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(control); }, 25)) << control;
        game->Wait(0.5);
        game->Tap(control);
        game->Wait(0.6);
    }
    void LeavePinBall() {
        FinishWith(0);
        // Declines the win, drops one ball and leaves the board, after which the next popup can
        // come up.
        for (const char* control : {"NoThanks", "Drop", "NoThanks"}) TapWhenOffered(control);
    }
};

TEST_F(PrizesTest, TheWheelPaysCoinsAndThenKeepsALevelWithoutTouchingTheNextRun) {
    LaunchToMenu();
    // The first turn of the wheel pays the 1000 coins and the second stops at the race level.
    for (const char* control : {"Spin", "SpinWheel", "SpinWheel"}) TapWhenOffered(control);
    ASSERT_TRUE(Sees("Level Race"));
    EXPECT_EQ(PlayerData().coin, 1000);
    TapWhenOffered("Back");
    EXPECT_FALSE(Manager().finish_spin || Manager().level_spin || Manager().mapbonus);
    TapWhenOffered("Spin");
    // The wheel offers the level it kept, although going back took all the flags down.
    EXPECT_TRUE(Offers("Play"));
}

TEST_F(PrizesTest, TheSlotMachineOnTheMapPaysWhatItShows) {
    LaunchToMenu(R"({"level": 12})");
    StartPlay();
    ASSERT_TRUE(SteerToMapOffer(*game));
    game->Tap("MapOffer");
    TapWhenOffered("CollectReward");
    TapWhenOffered("Pull");
    ASSERT_TRUE(Offers("Claim"));
    int shown = 0;
    // A text such as "+ 50" counts as 50, and other texts as nothing.
    for (const auto& text : game->Texts()) shown += text.starts_with("+ ") ? std::stoi(text.substr(2)) : 0;
    // Adds up coins, tickets and magnets, since the prize may be any of them.
    const auto wealth = [] { return PlayerData().coin + PlayerData().ticket + PlayerData().coun_magnet; };
    const int before = wealth();
    Script("tap Claim\nwait 3");
    EXPECT_GT(shown, 0);
    EXPECT_EQ(wealth() - before, shown);
    EXPECT_TRUE(Ui().isready());
}

TEST_F(PrizesTest, AFullMeterGivesAGiftForATicket) {
    LaunchToMenu(R"({"level":5,"gift":0.4,"ticket":2})");
    LeavePinBall();
    const int coins = PlayerData().coin;
    // Taken after the pin ball, whose coins must not count as the gift. The gift is either at
    // least 300 coins or a ball, and a ball shortens this list.
    const size_t ballsLeft = Manager().List_bestRW.size();
    for (const char* control : {"FillMeter", "Open"}) TapWhenOffered(control);
    game->Wait(5);
    EXPECT_TRUE(PlayerData().coin >= coins + 300 || Manager().List_bestRW.size() < ballsLeft);
    EXPECT_EQ(PlayerData().gift, 0);
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_TRUE(Ui().isready());
}

TEST_F(PrizesTest, ADeclinedMeterClosesAndOnATenthLevelDealsCardsThatSurviveAFailedAd) {
    SetAdFill("none");
    LaunchToMenu(R"({"level":5})");
    LeavePinBall();
    TapWhenOffered("NoThanks");
    ASSERT_TRUE(Ui().isready());

    PlayerData().level = 10;
    drive::ReachMetaMenu(*game);
    LeavePinBall();
    TapWhenOffered("NoThanks");
    const auto& cards = PopupSelectCard::Instance();
    const auto redealUntilLeftIs = [&](PopupSelectCard::Kind kind) {
        // Each new deal costs a ticket, so one is handed out every time. The bound keeps the loop
        // from running on if the kind does not turn up.
        for (int deal = 0; deal < 40 && cards.CardLeft.kind != kind; ++deal) {
            PlayerData().ticket = 1;
            Script("tap NewCards\nwait 3");
        }
    };
    redealUntilLeftIs(PopupSelectCard::kBonus);
    TapWhenOffered("PlayLeftPaid");
    // The ad failed, so no level may start, and the cards must still be there for the next deal.
    EXPECT_FALSE(Ui().Loading->IsActive() || Manager().Cardlevel);
    redealUntilLeftIs(PopupSelectCard::kChallenge);
    TapWhenOffered("PlayLeft");
    game->Wait(1);
    StartPlay();
    EXPECT_TRUE(Manager().Cardlevel && Manager().level_spin && Manager().finish_spin);
    EXPECT_GE(Manager().level_bonus, 40);
}

TEST_F(PrizesTest, TheGiftBoxFillsForAnAdAndItsBallIsClaimedForAnother) {
    LaunchToMenu(R"({"level":3})");
    LeavePinBall();
    for (const char* control : {"GetMore", "CollectReward", "Claim", "CollectReward"}) TapWhenOffered(control);
    game->Wait(2);
    EXPECT_TRUE(PlayerData().listBall.Owns(1));
    EXPECT_EQ(PlayerData().giftBoxProgress.lastMissOutBallId, 1);
    EXPECT_TRUE(Ui().isready());
}

TEST_F(PrizesTest, AFailedClaimOfTheGiftBoxLeavesAWayOut) {
    SetAdFill("none");
    LaunchToMenu(R"({"level":3})");
    // No ad can fill the box here, so it starts half full and the win brings it to the claim.
    PlayerData().giftBoxProgress.SetProgress(0.5f);
    LeavePinBall();
    for (const char* control : {"Claim", "NoThanks"}) TapWhenOffered(control);
    EXPECT_FALSE(PlayerData().listBall.Owns(1));
    // The box moves past ball 1 whether it was claimed, as in the test above, or missed.
    EXPECT_EQ(PlayerData().giftBoxProgress.lastMissOutBallId, 1);
    EXPECT_TRUE(Ui().isready());
}

TEST_F(PrizesTest, LeavingTheCollectionRoomAtOnceKeepsTheLastMarkAndItsPrize) {
    LaunchToMenu(R"({"key_cur":3})");
    FinishWith(0);
    TapWhenOffered("CollectionRoom");
    const auto& room = *Scene::Find<PopupChest>();
    std::vector<std::string> coins, others;
    for (int id = 0; id < PopupChest::kChestCount; ++id)
        (room.reward[id] == PopupChest::kCoin ? coins : others).push_back("Chest" + std::to_string(id));
    // Spends the three keys on two coin marks and one other, which leaves the set one short.
    for (const auto& chest : {coins[0], others[0], coins[1]}) TapWhenOffered(chest);
    ASSERT_TRUE(Offers("NoThanks"));
    // The ad opens the third coin mark. Leaving at once must not lose the prize that it completes.
    WatchAdFor(coins[2]);
    game->Tap("NoThanks");
    game->Wait(3);
    EXPECT_EQ(PlayerData().coin, PopupChest::kCoinPrize);
    EXPECT_FALSE(Manager().resetChest);
}

}  // namespace
}  // namespace orb
