/*
 * Holds the game's state, its pause and its links to the ball, timer and camera, and lets other
 * code reach them through static functions. Creation sets the frame rate and the listeners; the
 * first frame looks up the other instances and subscribes to the events that start and end a run.
 * The static queries answer null, false or zero while there is no game or no ball. Requests to
 * free assets only set flags, which `OnAfterFrame` gathers into a release.
 */
#include "play/run/game.h"

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "foundation/events/event_manager.h"
#include "foundation/globals.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/course/level_end.h"
#include "play/named_instance.h"
#include "play/run/game_time_keeper.h"

namespace orb {
namespace {

constexpr float kStepLength = 0.02f;
constexpr int kLateUnloadFrames = 300;

// The step shrinks with the scale, which keeps the number of physics steps in a real second the
// same: at a scale of 0.5 a step is 0.01 s of game time.
void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetStep(kStepLength * scale);
}

Routine ReleaseAssetsAfterFrame() {
    co_await EndOfFrame{};
    Assets::ReleaseUnused();
}

}  // namespace

Game* Game::GetInstance() {
    return NamedInstance<Game>("_GAME_");
}

void Game::OnCreate() {
    Engine::Current().targetFrameRate = Globals::targetFramerate;
    AddListener();
}

void Game::OnFirstFrame() {
    gameTimeKeeper = GameTimeKeeper::GetInstance();
    ball = BallBehaviour::GetInstance();
    ballRolv = BallRolv::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();

    BallBehaviour::BallWillDieEvent.Subscribe(this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent.Subscribe(this, &Game::OnGameStart);
    LevelEnd::LevelEndEnterEvent.Subscribe(this, &Game::OnGameFinish);
}

void Game::SetGameState(GameState state) {
    // Both states are up to date before the event fires, so a listener can read the new state and
    // the one it came from.
    gameStatePrevious = std::exchange(gameState, state);
    FireGameStateChangedEvent();
}

float Game::levelTime() {
    const Game* game = GetInstance();
    return game && game->gameTimeKeeper ? game->gameTimeKeeper->GetTimer(2) : 0;
}

// Null without a game or before the ball is known. The accessors below test for that, so their
// setters then do nothing.
Ref<BallBehaviour> Game::Ball() {
    const Game* game = GetInstance();
    return game ? game->ball : nullptr;
}

bool Game::touchActive() {
    return Ball() && Ball()->processTouch;
}
void Game::SetTouchActive(bool active) {
    if (Ball()) Ball()->processTouch = active;
}
bool Game::dying() {
    return Ball() && Ball()->dying;
}
void Game::SetDying(bool isDying) {
    if (Ball()) Ball()->dying = isDying;
}
bool Game::ballActive() {
    return Ball() && Ball()->isActive;
}
bool Game::ballAirborne() {
    return Ball() && Ball()->isAirborne;
}
void Game::StopBall() {
    if (Ball()) Ball()->StopMovement();
}

void Game::Pause() {
    if (Game* game = GetInstance()) game->DoPause(GameState::Paused);
}

void Game::Unpause(bool restorePreviousState) {
    if (Game* game = GetInstance()) game->DoUnpause(restorePreviousState);
}

void Game::DoPause(GameState pauseState) {
    // Time, timer and the freeze event come before the state, so whoever hears of the state change
    // finds the game already halted.
    SetTimeScale(0);
    if (IsRunUnderWay()) gameTimeKeeper->StopTimer();
    EventManager::GameFreeze();
    SetGameState(pauseState);
}

void Game::DoUnpause(bool restorePreviousState) {
    SetTimeScale(1);
    if (IsRunUnderWay()) gameTimeKeeper->StartTimer();
    EventManager::GameUnfreeze();
    // The state goes in by value, so it is not lost when `SetGameState` overwrites
    // `gameStatePrevious`. When this is false the state stays at the pause state, and the caller
    // has to set the next one.
    if (restorePreviousState) SetGameState(gameStatePrevious);
}

void Game::UnloadResources() {
    unloadResources = true;
}

void Game::UnloadResourcesLater() {
    // A request made while one is pending does not restart the count, so repeated requests can't
    // put the release off for ever.
    if (!std::exchange(unloadResourcesLater, true)) unloadResourcesFrameCounter = 0;
}

void Game::OnAfterFrame() {
    // The count is raised before the test, so the release comes on the 301st call after the
    // request. It sets the plain flag, which is picked up below in the same call.
    if (unloadResourcesLater && ++unloadResourcesFrameCounter > kLateUnloadFrames) {
        unloadResourcesLater = false;
        unloadResources = true;
    }
    // Clearing the flag here turns several requests in one frame into a single release, which
    // itself waits for the end of the frame.
    if (std::exchange(unloadResources, false)) StartRoutine(ReleaseAssetsAfterFrame());
}

}  // namespace orb
