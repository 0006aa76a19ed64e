/*
 * Loads, places, starts and unloads levels, and sets where the ball spawns. LoadLevel starts a
 * routine that drops the old level, waits for the asset, builds it and ends in DoStartLevel.
 * InitBall and InitBallEvent instead move the spawn to the start of a map and, a moment later,
 * start the level and respawn the ball. Both ways work on levelCurrent and its start and finish
 * objects, which AdoptLevel sets together.
 */
#include <fmt/core.h>

#include "engine/assets/asset_reference.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/events/event_manager.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/course/level_controller.h"
#include "play/course/spawn_point.h"
#include "play/run/game.h"
#include "play/run/game_time_keeper.h"
#include "play/run/run_shell.h"

namespace orb {

std::string Game::LevelPath(int levelNumber, std::string_view prefix) {
    // Numbers are padded to two digits, not cut: 7 becomes 07, while 123 stays 123.
    return fmt::format("LevelTemplates/{0}{1:02}/{0}{1:02}", prefix, levelNumber);
}

void Game::LoadLevel(const std::string& templatePath, int levelNumber) {
    if (Game* game = GetInstance()) game->DoLoadLevel(templatePath, levelNumber);
}

bool Game::IsLevelLoading() {
    const Game* game = GetInstance();
    return game && game->levelLoading;
}

void Game::UnloadLevel() {
    if (Game* game = GetInstance()) game->DoUnloadLevel();
}

void Game::ResetLevel() {
    if (Game* game = GetInstance()) game->DoResetLevel();
}

void Game::DoLoadLevel(const std::string& templatePath, int levelNumber) {
    // Set before the routine starts, whose first step waits a frame, so IsLevelLoading is already
    // true when this returns.
    levelLoading = true;
    SetGameState(GameState::LevelLoading);
    StartRoutine(LoadLevelRoutine(templatePath, levelNumber));
}

// The path is taken by value because the routine goes on after the caller's string may be gone.
Routine Game::LoadLevelRoutine(std::string templatePath, int levelNumber) {
    co_await NextFrame{};
    // With an old level present this moves the state on to NoGame, but levelLoading stays true
    // until the routine ends. It must also come before the new number and name are set, since it
    // clears both.
    DoUnloadLevel();

    AssetReference<Template> reference(templatePath);
    reference.Load(this);
    while (!reference.IsDone()) co_await NextFrame{};
    if (const auto level = reference.Asset()) {
        // A level that cannot be built must not leave its caller waiting for the load to end.
        Guarded(templatePath, [&] {
            SceneObject& root = level->Instantiate();
            currentLevelNumber = levelNumber;
            currentLevelName = level->name;
            PlaceLevel(root);
        });
    }

    co_await NextFrame{};
    DoStartLevel();
    orbitCamera->Enable(true);
    levelLoading = false;
}

void Game::PlaceLevel(SceneObject& level) {
    level.name = "LEVEL " + currentLevelName;
    AdoptLevel(&level);
    // Centred on the origin, where floats are finest.
    if (levelCurrentStart && levelCurrentFinish) {
        // For a level built at the origin, a start at z 0 and a finish at z 100 give a shift of
        // -50, so the two end up at -50 and 50.
        level.SetPosition((levelCurrentStart->Position() - levelCurrentFinish->Position()) * 0.5f);
    }
    // Comes after the shift, since the spawn point is taken from the start object, which has just
    // moved with the level.
    SetSpawnPointToLevelStart();
}

void Game::AdoptLevel(SceneObject* level) {
    levelCurrent = level;
    levelCurrentStart = LevelController::GetStartObject(level);
    levelCurrentFinish = LevelController::GetFinishObject(level);
}

void Game::DoStartLevel() {
    // When nothing was loaded, a level that stands in the scene under this plain name is taken
    // instead.
    if (!levelCurrent) AdoptLevel(Scene::Find("LEVEL"));
    if (!levelCurrent) return;
    levelCurrent->GetOrAdd<LevelController>().StartLevel();
    SetGameState(GameState::LevelReady);
}

void Game::DoUnloadLevel() {
    if (!levelCurrent) return;
    ball->StopMovement();
    ball->SetToNeutralPosition();
    ballRolv->Hide();
    orbitCamera->Enable(false);
    gameTimeKeeper->ResetTimer();
    levelCurrent->Destroy();

    SetGameState(GameState::NoGame);
    currentLevelNumber = -1;
    currentGameMode = GameMode::Unknown;
    currentLevelName.clear();
    levelCurrent = nullptr;
    gameStarted = gameFinished = false;
}

void Game::DoResetLevel() {
    EventManager::WorldReset();
    EventManager::AfterWorldReset();
    SetSpawnPointToLevelStart();
}

void Game::SetSpawnPointToLevelStart() {
    SpawnPoint::SetPosition(levelCurrentStart ? SpawnPoint::Above(*levelCurrentStart) : kZero, true);
    SpawnPoint::SetRotation(levelCurrentStart ? levelCurrentStart->Rotation() : Quaternion{});
}

void Game::InitBall() {
    RunShell* shell = RunShell::Current();
    if (!shell) return StartBallOn(nullptr);
    StartBallOn(shell->Flags().mapbonus ? shell->EventMap() : shell->CurrentMap());
}

void Game::InitBallEvent() {
    const RunShell* shell = RunShell::Current();
    StartBallOn(shell ? shell->EventMap() : nullptr);
}

void Game::StartBallOn(const RunMap* map) {
    // Without a map the spawn stays where it is, and the start below still follows.
    if (map) MoveSpawnTo(map->start_Pos->Position(), {});
    CallAfter(0.01, &Game::StartGameForDebug);
}

void Game::MoveSpawnTo(const Vector3& position, const Quaternion& rotation) {
    Object().SetPosition(position);
    SpawnPoint::SetPosition(position, false);
    SpawnPoint::SetRotation(rotation);
}

void Game::StartGameForDebug() {
    // Has to come first: it sets LevelReady, which DoRespawnInstant then finds as the previous
    // state and takes as the sign of a first start.
    DoStartLevel();
    DoRespawn(false, 0);
}

}  // namespace orb
