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
    for (int swipe = 0; swipe < 10 && !hasDied; ++swipe) {
        // One swipe at a time: the camera turns after the ball, so that more would drive it in a circle.
        game->Drag({0.2f, 0.5f}, {0.7f, 0.46f}, 0.1);
        (void)game->WaitUntil([&] { return hasDied; }, 6);
    }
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
