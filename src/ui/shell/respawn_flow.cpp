/*
 * Answers the events of a run, from deaths and restarts to the finish, and decides what may hold
 * up a respawn. Deaths, resets and restarts fade to black and ask the game for a respawn;
 * OnWillRespawn then chooses between an ad, the dialog for no lives, and going on. The first two
 * put the respawn on hold, and the end of an ad leads back into OnWillRespawn for a second
 * decision.
 */
#include "economy/economy.h"
#include "engine/ui/image.h"
#include "foundation/globals.h"
#include "foundation/sound/audio.h"
#include "play/run/game.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/dialogs/lives_dialogs.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

using enum AdManager::AdLocationName;

// This and the next go both to the fade and to Game::Respawn, which keeps the two in step.
constexpr float kFallSeconds = 0.5f;
constexpr float kResetSeconds = 0.25f;
constexpr float kRevealSeconds = 0.3f;

// The respawn may be on hold already, when OnWillRespawn runs again after an ad.
void HoldRespawn() {
    if (Game::gameState != GameState::CanceledSpawn) Game::CancelRespawn();
}

// Reads the game state, so it has to be asked before HoldRespawn changes it. On the second pass,
// in CanceledSpawn, the answer is None.
AdManager::AdLocationName AdLocationOfRespawn() {
    if (Game::gameState == GameState::SpawningForReset) return PlayerDeath;
    return Game::gameState == GameState::SpawningForRestart ? LevelReset : None;
}

}  // namespace

void UserInterface::ListenToRun() {
    Game::WillDieEvent.Subscribe(this, &UserInterface::OnWillDie);
    Game::WillRespawnEvent.Subscribe(this, &UserInterface::OnWillRespawn);
    Game::GameWillFinishEvent.Subscribe(this, &UserInterface::OnGameWillFinish);
    Game::GameFinishEvent.Subscribe(this, &UserInterface::OnGameFinish);
    Game::CheckpointActivatedEvent.Subscribe(this, &UserInterface::OnCheckpointActivated);
    Economy::FinishedWatchingAdEvent.Subscribe(this, &UserInterface::OnAdFinished);
    Economy::FinishedWatchingRewardedAdEvent.Subscribe(this, &UserInterface::OnRewardedAdFinished);
    Economy::LivesChangedEvent.Subscribe(this, &UserInterface::OnLivesChanged);
}

void UserInterface::OnWillDie() {
    if (Globals::appState != AppState::game) return;
    SetTouchActive(false);
    FadeBlackScreen(1, kFallSeconds);
    Game::Respawn(false, kFallSeconds);
}

void UserInterface::OnResetGame() {
    SetTouchActive(false);
    Game::SetTouchActive(false);
    Game::SetDying(true);
    FadeBlackScreen(1, kResetSeconds);
    Game::Respawn(false, kResetSeconds);
}

void UserInterface::OnRestartGame() {
    // Only the copy for this attempt is renewed. The one from the start of the visit stays, so
    // that ExitCo still sees all that was won over several attempts.
    if (const LevelData* level = Economy::GetLevelData(Game::currentLevelNumber)) levelDataOnLevelStart = level->Copy();
    ShowGoalOfLevel(Game::currentLevelNumber);
    SetTouchActive(false);
    // OnGameWillFinish stopped the totals from following the economy, and a new attempt needs them
    // to follow again.
    SyncDisplays(true);
    FadeBlackScreen(1, kResetSeconds);
    Game::Unpause(false);
    Game::StopBall();
    Game::Respawn(true, kResetSeconds);
}

// An ad needs at least one life left. With 0 lives only Normal mode stops at the dialog; in other
// modes the respawn goes on.
void UserInterface::OnWillRespawn() {
    if (const auto location = AdLocationOfRespawn(); Economy::lives() > 0 && Economy::CanShowAd(location)) {
        ShowRespawnAd(location);
    } else if (Economy::lives() == 0 && Game::currentGameMode == GameMode::Normal) {
        ShowNoLivesDialog();
    } else {
        FinishRespawn();
    }
}

void UserInterface::ShowRespawnAd(AdManager::AdLocationName location) {
    Log::Info("Respawn Canceled - showing {} ad", ToString(location));
    SetTouchActive(false);
    // Stays up until FinishRespawn or ShowNoLivesDialog hides it.
    SetShown(*loadingImage, true);
    HoldRespawn();
    Audio::StopMusic(kMusicFadeSpeed);
    Economy::ShowAd(location);
}

void UserInterface::ShowNoLivesDialog() {
    Log::Info("Respawn Canceled - showing no lives dialog");
    SetTouchActive(true);
    SetShown(*loadingImage, false);
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
    HoldRespawn();
    if (Economy::wildcards() > 0) {
        dialogNoLivesWildcard->FadeIn(true, kDialogFadeIn);
    } else {
        dialogNoLives->FadeIn(true, kDialogFadeIn);
    }
}

void UserInterface::FinishRespawn() {
    SetShown(*loadingImage, false);
    Game::ContinueRespawn();
    SetTouchActive(true);
    TouchCatch(false);
    // Even with a delay of 0 this waits for a frame, so the respawned level is drawn before the
    // black lifts.
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
}

// An ad shown in the menu finds no respawn on hold and only gets touch and music back. After one
// that did hold a respawn, the lives are looked at again.
void UserInterface::OnAdFinished() {
    if (Game::gameState == GameState::CanceledSpawn) OnWillRespawn();
    OnRewardedAdFinished(false);
}

void UserInterface::OnRewardedAdFinished(bool /*succes*/) {
    SetTouchActive(true);
    Audio::StartMusic(MusicMode::unknown, kMusicFadeSpeed);
}

void UserInterface::OnLivesChanged(int /*deltaLives*/) {
    if (Economy::lives() > EconomySettings::lowLivesAmount) shownLowLivesDialog = false;
}

void UserInterface::OnGameWillFinish() {
    SetTouchActive(false);
    SyncDisplays(false);
}

void UserInterface::OnGameFinish() {
    if (Globals::appState == AppState::game) dialogFinish->FadeIn(true, kDialogFadeIn);
}

void UserInterface::OnCheckpointActivated(int /*checkpointNumber*/) {
    ShowCheckpointLabel();
}

}  // namespace orb
