#include "game_support/game_test.h"

#include <sstream>

#include "drive/script.h"
#include "engine/core/fatal_error.h"
#include "engine/scene/scene.h"
#include "support/child_process.h"

namespace orb {

void GameTest::Launch(const Action& prepare) {
    try {
        game = std::make_unique<drive::Driver>(options, fps, prepare);
    } catch (const FatalError& error) {
        // GoogleTest only shows the message of a standard exception.
        throw std::runtime_error(error.message);
    }
}

void GameTest::LaunchScene(const Action& build) {
    options.scene = "Test";
    Launch([&] { Scene::Register(options.scene, build); });
}

void GameTest::PlayEarlierLaunch(const Action& play) {
    EarlierLaunch([&] {
        play();
        TearDown();
        // That process ends without running destructors, and this one reports the errors that were not taken.
        std::destroy_at(&log);
    });
}

std::string GameTest::Script(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream answers;
    drive::RunScript(*game, script, answers);
    return answers.str();
}

void GameTest::TearDown() {
    if (game) game->Quit();
    game.reset();
}

}  // namespace orb
