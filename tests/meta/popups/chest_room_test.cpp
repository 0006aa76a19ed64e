/*
 * Opens the nine chests that a finish with three keys leads to, and checks what they pay and what
 * they cost. Enter launches with the keys and finishes a level, and OpenAll then empties the room.
 * The expected coins are summed from the room's own list, so they follow any change to it.
 */
#include <numeric>

#include "engine/ui/text.h"
#include "meta/popups/open_chest.h"
#include "popup_test.h"

namespace orb {
namespace {

class ChestRoomTest : public PopupTest {
protected:
    // The preparation runs between launch and finish, so that the room is filled with its effect
    // in place.
    void Enter(const Action& prepare = {}) {
        LaunchToMenu(R"({"key_cur":3, "live":1})");
        if (prepare) prepare();
        FinishWith(0);
        game->Wait(2);
    }
    void Open(int id) { Script("tap Chest" + std::to_string(id) + "\nwait 1"); }
    /// With the three keys, three bought ones and three ads.
    void OpenAll() {
        for (int id = 0; id < 6; ++id) {
            // Chests 0 to 2 use up the first keys, an ad brings three more for 3 to 5, and 6 to 8
            // cost one ad each.
            if (id == 3) WatchAdFor("Get3Keys");
            Open(id);
        }
        for (int id = 6; id < 9; ++id) Script("tap Chest" + std::to_string(id) + "\ntap CollectReward\nwait 1.2");
        ASSERT_TRUE(Offers("Claim"));
    }
    bool ShowsLevelLabel() const {
        return std::ranges::any_of(game->Texts(), [](const std::string& text) { return text.starts_with("Level "); });
    }
    static Open_Chest& Room() { return Ui().pn_OpenCheft->Require<Open_Chest>(); }
    static int OrdinaryCoins() { return std::reduce(Room().coin_bonus.begin(), Room().coin_bonus.end()); }
};

TEST_F(ChestRoomTest, NineChestsPayAllTheCoinsAndTheBall) {
    Enter();
    const int ball = GameManager::Instance->id_rwbest;
    OpenAll();
    EXPECT_EQ(PlayerData().coin, OrdinaryCoins());
    EXPECT_TRUE(PlayerData().listBall.Owns(ball));
    EXPECT_NE(GameManager::Instance->id_rwbest, ball);
    EXPECT_EQ(PlayerData().key_cur, 0);
    EXPECT_EQ(PlayerData().live, 5);
}

TEST_F(ChestRoomTest, WithEveryBallOwnedTheBestChestHoldsCoins) {
    Enter([] {
        for (int id = 0; id < GameManager::Instance->BallCount(); ++id) GameManager::Instance->UnlockBall(id);
    });
    OpenAll();
    // The 200 coins stand in for the ball.
    EXPECT_EQ(PlayerData().coin, OrdinaryCoins() + 200);
}

TEST_F(ChestRoomTest, ATapDuringAnOpeningCostsNothingAndDecliningMovesTheBestPrizeOn) {
    Enter();
    EXPECT_FALSE(ShowsLevelLabel()) << "under the room's own title";
    const int ball = GameManager::Instance->id_rwbest;
    std::vector<std::string> ordinary;
    for (const auto& chest : Room().itemchest) {
        // Leaves out the chest with the ball, so eight names remain and index 7 is the last.
        if (chest->label->text != "New Ball") ordinary.push_back(chest->Object().name);
    }
    for (int keys = 2; keys >= 0; --keys) {
        EXPECT_FALSE(game->CanTap("NoThanks"));
        // The second tap lands while the first chest is opening. One key goes per round, so the
        // count runs 2, 1, 0.
        Script("tap " + ordinary[keys] + "\ntap " + ordinary[7] + "\nwait 1");
        EXPECT_EQ(PlayerData().key_cur, keys);
    }
    EXPECT_TRUE(game->CanTap(ordinary[7])) << "an ad covers the room, or the chest has opened";

    game->Tap("NoThanks");
    EXPECT_TRUE(Offers("Claim"));
    EXPECT_TRUE(ShowsLevelLabel());
    EXPECT_FALSE(PlayerData().listBall.Owns(ball));
    EXPECT_EQ(GameManager::Instance->id_rwbest, ball + 1);
}

}  // namespace
}  // namespace orb
