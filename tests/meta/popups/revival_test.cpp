/*
 * Plays one fixed situation, a fall with no lives left after skipping to a checkpoint, and then
 * takes each way out: a ticket, an ad, or declining. The outcomes are told apart by lives, tickets
 * and the distance from the map's start, which stays under 1 only after a restart.
 */
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"
#include "popup_test.h"

namespace orb {
namespace {

class RevivalTest : public PopupTest {
protected:
    static float FromStart() {
        const Vector3 start = GamePlay::Instance().currentMap->start_Pos->Position();
        return distance(BallBehaviour::GetInstance()->Object().Position(), start);
    }
    /// Spends the last life, skips to a checkpoint, and falls from there.
    void FallFromACheckpoint(int tickets) {
        LaunchToMenu(R"({"live":1, "ticket":)" + std::to_string(tickets) + "}");
        StartPlay();
        Fall();
        game->Wait(1);
        ASSERT_FALSE(game->CanTap("Continue"));
        Script("tap Skip\nwait 1");
        PlayerData().live = 0;  // The checkpoint gave one back.
        Fall();
        ASSERT_TRUE(Offers("Continue"));
        // When the offer has just come in, neither declining nor pausing may be within reach.
        EXPECT_FALSE(game->CanTap("NoThanks") || game->CanTap("Pause"));
    }
    void ExpectPlayGoesOn(int lives) {
        ASSERT_TRUE(Offers("Pause"));
        game->Wait(2);
        EXPECT_FALSE(game->CanTap("Continue"));
        EXPECT_EQ(PlayerData().live, lives);
        StartPlay();
    }
};

TEST_F(RevivalTest, ATicketGoesOnFromTheCheckpoint) {
    FallFromACheckpoint(2);
    // The place is looked up once, so the second tap lands there even if the button has gone. Two
    // tickets must become 1, not 0.
    const Vector2 offer = PlaceOf("Continue");
    game->TapAt(offer);
    game->TapAt(offer);
    ExpectPlayGoesOn(0);
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_GT(FromStart(), 10);
}

TEST_F(RevivalTest, SoDoesAnAdAndThenASkipCostsAnother) {
    FallFromACheckpoint(0);
    WatchAdFor("Continue");
    ExpectPlayGoesOn(0);
    EXPECT_GT(FromStart(), 10);
    WatchAdFor("Skip");
    EXPECT_FALSE(game->CanTap("Skip"));
}

TEST_F(RevivalTest, DecliningRestartsTheLevelWithOneLife) {
    FallFromACheckpoint(1);
    game->Tap("NoThanks");
    ExpectPlayGoesOn(1);
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_LT(FromStart(), 1);
}

}  // namespace
}  // namespace orb
