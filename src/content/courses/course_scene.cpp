/*
 * Puts one course on a play rig and keeps it going through two game events. A level that is ready
 * spawns the ball almost at once, and a finish spawns it again after a pause. Both go through
 * Spawn, which sets the spawn point first if the level has a RunMap.
 */
#include "content/courses/course_scene.h"

#include "content/stage/audio_template.h"
#include "content/stage/play_rig.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "play/course/spawn_point.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

constexpr float kRestartDelay = 3;

void Spawn(bool restart) {
    // A ready-made map has no start marker, and its world goes on as it is.
    const RunMap* map = Scene::Find<RunMap>();
    if (map) {
        SpawnPoint::SetPosition(map->start_Pos->Position(), false);
        SpawnPoint::SetRotation({});
    }
    // With a RunMap this passes false even after a finish.
    Game::Respawn(restart && !map, 0);
}

}  // namespace

void BuildCourseScene(const Template& course) {
    AudioTemplate().Instantiate();
    Game& game = BuildPlayRig(Screen::Aspect() < 1 ? kPortraitFieldOfView : kLandscapeFieldOfView).game;
    // LoadLevel names the course by this key, so it has to be registered first.
    Assets::RegisterValue("Course", course);
    Game::LoadLevel("Course", 0);

    Game::GameStateChangedEvent.Subscribe(&game, [&game] {
        if (Game::gameState == GameState::LevelReady) game.CallAfter(0.01, [] { Spawn(false); });
    });
    Game::GameFinishEvent.Subscribe(&game, [&game] { game.CallAfter(kRestartDelay, [] { Spawn(true); }); });
}

}  // namespace orb
