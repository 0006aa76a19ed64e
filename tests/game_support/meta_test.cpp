#include "game_support/meta_test.h"

#include "drive/autopilot/autopilot.h"
#include "drive/meta_player.h"
#include "engine/platform/preferences.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"

namespace orb {

void MetaTest::LaunchToMenu(const std::string& save, const Action& prepare) {
    Launch([&] {
        if (!save.empty()) Preferences::SetString("Data_User", save);
        if (prepare) prepare();
    });
    drive::ReachMetaMenu(*game);
}

void MetaTest::StartPlay() {
    game->Drag({0.5f, 0.4f}, {0.5f, 0.42f}, 0.1);
    ASSERT_TRUE(Game::IsPlaying());
}

void MetaTest::Fall() {
    bool hasDied = false;
    Subscription watch = BallBehaviour::BallWillDieEvent.Subscribe(&Ui(), [&] { hasDied = true; });
    // Dropped under the road where it stands: the first map is kerbed from its first bend on, and a ball that the
    // drags press against a kerb stays on the road.
    BallBehaviour& ball = *BallBehaviour::GetInstance();
    ball.Freeze();
    ball.Object().SetPosition(ball.Object().Position() - kUp * 2.0f);
    (void)game->WaitUntil([&] { return hasDied; }, 6);
    watch.End();
    ASSERT_TRUE(hasDied);
}

bool SteerToMapOffer(drive::Driver& game) {
    drive::Autopilot pilot(game);
    for (int frame = 0; frame < 60 * 120 && !game.CanTap("MapOffer"); ++frame) {
        pilot.Steer();
        game.RunFrame();
    }
    game.Release();
    game.RunFrame();
    return game.CanTap("MapOffer");
}

bool MetaTest::Sees(const std::string& text) {
    return game->WaitUntil([&] { return std::ranges::count(game->Texts(), text) > 0; });
}

}  // namespace orb
