/*
 * Plays the pin ball board that follows a declined win, and checks the pot, the piggy bank and the
 * two reward bars. Enter wins a level to reach the board, and Drop lets one ball fall and returns
 * what it added to the pot. The progress is kept in the player data between visits, so tests
 * either build it up over several levels or start with it nearly full. The last test bypasses the
 * buttons and drops balls from chosen places.
 */
#include "meta/popups/pin_ball/pin_ball.h"

#include <set>

#include "engine/anim/animator.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "popup_test.h"

namespace orb {
namespace {

using namespace testing;

class PinBallTest : public PopupTest {
protected:
    static PinBallData& Cycle() { return PlayerData().pinBall; }
    static PinBall& Board() { return *Scene::Find<PinBall>(); }

    void Enter() {
        drive::ReachMetaMenu(*game);
        FinishWith(0);
        game->Tap("NoThanks");
        ASSERT_TRUE(Offers("Drop"));
    }
    /// Gives what the drop added to the pot.
    int Drop() {
        const int before = Cycle().coin;
        game->Tap("Drop");
        // The board is done when it offers another drop or more balls. The further wait lets the
        // pot reach its final amount before it is read.
        EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Drop") || game->CanTap("MoreBalls"); }, 20));
        game->Wait(1.5);
        return Cycle().coin - before;
    }
};

TEST_F(PinBallTest, TenVisitsFillThePiggyBankAndBreakingItPaysThePotAndTheFullBars) {
    LaunchToMenu();
    // Looked up before any ball is unlocked, because the index may point to another ball once the
    // list changes.
    const int ball = GameManager::Instance->List_bestRW[Cycle().idRwL];
    int pot = 0;
    for (int visit = 1; visit <= 10; ++visit) {
        Enter();
        pot += Drop();
        if (visit == 1) {
            WatchAdFor("MoreBalls");
            for (int extra = 0; extra < 3; ++extra) pot += Drop();
        }
        EXPECT_TRUE(Sees(std::to_string(visit * 10) + "%"));
        EXPECT_EQ(game->CanTap("Break"), visit == 10);
        // Unlocks some ball other than the promised one halfway through, which must not change
        // what the left bar pays.
        if (visit == 5) GameManager::Instance->UnlockBall(ball == 1 ? 2 : 1);
    }
    Cycle().valueRwL = Cycle().valueRwR = 1;
    const int coins = PlayerData().coin;
    WatchAdFor("Break");
    // Waits for the refusal to appear and expects that it does not.
    EXPECT_FALSE(game->WaitUntil([&] { return game->CanTap("NoThanks"); }, 4)) << "the pot could be forfeited";
    game->Tap("Claim");

    // Ten visits with one drop each and three extra drops make 13, each worth at least 20.
    EXPECT_GE(pot, 13 * 20);
    EXPECT_EQ(PlayerData().coin, coins + pot);
    EXPECT_EQ(PlayerData().ticket, 2);
    EXPECT_TRUE(PlayerData().listBall.Owns(ball));
    // Compares the fields in their order of declaration, so a field added to PinBallData has to be
    // added here too.
    EXPECT_THAT(Cycle(), FieldsAre(0, 0, _, 0, false, 0, 0));
    EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
}

TEST_F(PinBallTest, TheBarsBumpersAndPegsShakeTheBoardAndNothingElseThatTheBallHits) {
    LaunchToMenu();
    Enter();
    const std::map<std::string, int, std::less<>> shakes{{"rwL", 2}, {"rwR", 2}, {"PB1", 5},
                                                         {"PB2", 5}, {"PB3", 5}, {"objpinball", 5}};
    std::map<std::string, std::set<int>, std::less<>> felt;
    std::string hit;
    // Files each shake under the tag being hit, which the loop sets before the contact. A tag gets
    // an entry only if it shook.
    DeviceProfile::Current().vibrate = [&](std::chrono::milliseconds shake) { felt[hit].insert(shake.count()); };
    const SceneObject& ball = Board().Object();
    int unfelt = 0;
    for (Collider* collider : Scene::FindAll<Collider>()) {
        // Leaves out triggers, the ball itself and whatever lies outside the ball's parent.
        if (collider->IsTrigger() || &collider->Object() == &ball || !collider->Object().IsUnder(*ball.Parent())) {
            continue;
        }
        hit = collider->Object().tag;
        const Collision contact{.collider = *collider};
        Board().OnContactBegin(contact);
        unfelt += shakes.contains(hit) ? 0 : 1;
    }
    EXPECT_GT(unfelt, 0) << "the board has walls and dividers";
    // Equal sizes, together with the check of each tag below, mean that no other tag shook the
    // device.
    EXPECT_EQ(felt.size(), shakes.size()) << PrintToString(felt);
    for (const auto& [tag, ms] : shakes) EXPECT_THAT(felt[tag], ElementsAre(ms)) << tag;
}

TEST_F(PinBallTest, LeavingAFullPiggyBankLosesIt) {
    LaunchToMenu(R"({"pinBall":{"reset":true, "process":0.9, "coin":500, "valueRwR":1}})");
    Enter();
    // This drop takes the process from 0.9 to full, and the player then leaves without breaking
    // the bank.
    Drop();
    drive::ReachMetaMenu(*game);
    EXPECT_EQ(PlayerData().coin + PlayerData().ticket + Cycle().coin, 0);
    EXPECT_EQ(Cycle().process, 0);
}

TEST_F(PinBallTest, WithEveryBallOwnedTheLeftBarPaysCoins) {
    LaunchToMenu(R"({"pinBall":{"reset":true, "process":0.9, "valueRwL":1}})");
    for (int id = 0; id < GameManager::Instance->BallCount(); ++id) GameManager::Instance->UnlockBall(id);
    Enter();
    const int pot = Drop();
    WatchAdFor("Break");
    game->Tap("Claim");
    EXPECT_EQ(PlayerData().coin, pot + 200);
}

// The places include those dead above a peg, where a ball can balance.
TEST_F(PinBallTest, EveryDropLandsAndEveryTargetAndBarCanBeReached) {
    LaunchToMenu();
    Enter();
    PinBall& board = Board();
    std::set<int> targets;
    bool hasLanded = false;
    board.onLanded.Subscribe(&board, [&] {
        hasLanded = true;
        // Targets are 1.9 apart, so a ball at 3.8 gives 2 and one at -1.9 gives -1.
        targets.insert(static_cast<int>(std::round(board.Object().LocalPosition().x / 1.9f)));
    });
    // Covers x from -3.9 to 3.9 in 157 places. Counting in whole steps keeps rounding errors from
    // adding up.
    for (int step = -78; step <= 78; ++step) {
        hasLanded = false;
        board.countball = 1;
        board.ResetBall();
        // A running animation could move the ball away from the place that is set next.
        board.anim->Stop();
        board.Object().SetLocalPosition({0.05f * step, 7, 0});
        game->RunFrame();
        board.Falling();
        ASSERT_TRUE(game->WaitUntil([&] { return hasLanded; }, 15)) << step;
    }
    EXPECT_EQ(targets.size(), 5u);
    EXPECT_EQ(Cycle().valueRwL, 1);
    EXPECT_EQ(Cycle().valueRwR, 1);
}

}  // namespace
}  // namespace orb
