/*
 * Brings the ball back after a fall, at a restart and on a skip. DoRespawn sets WillSpawn and
 * reaches DoRespawnInstant at once or after the delay; from there the arena, the shell or, with
 * neither, DoContinueRespawn takes over. The spawning state chosen on the way has to last until
 * DoContinueRespawn, which reads it to tell a start from a checkpoint. A skip goes round all this:
 * Skip_point settles the price, and Complete moves the spawn and shows the ball without setting a
 * game state.
 */
#include "foundation/events/event_controller.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/course/checkpoint_instant.h"
#include "play/course/spawn_point.h"
#include "play/run/arena_link.h"
#include "play/run/game.h"
#include "play/run/game_time_keeper.h"
#include "play/run/run_shell.h"

// A respawn has two halves. DoRespawnInstant decides what kind it is; DoContinueRespawn shows the ball again. Between
// them the shell has its say: a fade, the price in lives, an ad.

namespace orb {

void Game::Respawn(bool restart, float delay) {
    if (Game* game = GetInstance()) game->DoRespawn(restart, delay);
}

void Game::CancelRespawn() {
    if (Game* game = GetInstance()) game->DoCancelRespawn();
}

void Game::ContinueRespawn() {
    if (Game* game = GetInstance()) game->DoContinueRespawn();
}

void Game::OnBallWillDie() {
    FireWillDieEvent();
    // Where an economy is attached, the fall only raises the event, and the respawn is not begun
    // here.
    if (!ArenaLink::economy) DoRespawn(false, 0);
}

void Game::DoRespawn(bool restart, float delay) {
    SetGameState(GameState::WillSpawn);
    if (delay == 0) return DoRespawnInstant(restart);
    StartRoutine(RespawnAfter(restart, delay));
}

Routine Game::RespawnAfter(bool restart, float delay) {
    if (restart) gameTimeKeeper->ResetTimer();
    co_await Seconds{delay};
    // If the state has moved on during the wait, through a cancel for instance, the respawn is
    // dropped.
    if (gameState == GameState::WillSpawn) DoRespawnInstant(restart);
}

void Game::DoRespawnInstant(bool restart) {
    GameState spawning = GameState::SpawningForReset;
    // A fall while the spawn point is still the level start counts as a restart too, so the timer
    // and the world are reset.
    if (restart || SpawnPoint::isLevelStart) {
        RestartRun();
        spawning = GameState::SpawningForRestart;
    }
    // The state before WillSpawn tells a level's first spawn from a later one. This comes last
    // because it overrides both choices above.
    if (gameStatePrevious == GameState::LevelReady || gameStatePrevious == GameState::NoGame) {
        spawning = GameState::SpawningForStart;
    }
    SetGameState(spawning);
    // Whoever hears of the state change may cancel the respawn during the call above; going on
    // would bring the ball back all the same.
    if (gameState == GameState::CanceledSpawn) return;

    if (ArenaLink::shell) return FireWillRespawnEvent();
    if (RunShell* shell = RunShell::Current()) return RespawnUnder(*shell);
    DoContinueRespawn();
}

void Game::RestartRun() {
    gameStarted = gameFinished = false;
    gameTimeKeeper->ResetTimer();
    // Before the reset, for the elements that look at it; the reset sets it again, since it may move the marker.
    SetSpawnPointToLevelStart();
    DoResetLevel();
}

void Game::RespawnUnder(RunShell& shell) {
    if (shell.IsFirstSpawn()) {
        DoContinueRespawn();
        shell.IsFirstSpawn() = false;
        return;
    }

    const MapFlags& flags = shell.Flags();
    if (flags.finish_spin) {
        DoContinueRespawn();
    } else {
        PayForFall(shell);
    }
    const RunMap* map = shell.CurrentMap();
    if (map && !map->levelbonus && !flags.mapbonus && !flags.level_spin && !no_skip) shell.SetSkipButtonShown(true);
}

void Game::PayForFall(RunShell& shell) {
    RunRecord& player = shell.Record();
    --player.live;
    shell.RefreshLives();
    // An interstitial needs all three: lives not below zero, a level of at least lv_adsdie, and no
    // falls left to wait for. Otherwise the revival panel is shown and the ball is not continued
    // from here.
    if (player.live < 0 || player.level < shell.GetFallAds().lv_adsdie || shell.FallsUntilAd() > 0) {
        return shell.ShowRevivalPanel();
    }

    const auto afterAd = [game = Ref<Game>(this), shell = Ref<RunShell>(shell)] {
        game->DoContinueRespawn();
        int& falls = shell->FallsUntilAd();
        // Refills the count and then takes one off: with count_adsdie at 3, a count of 0 becomes 3
        // and then 2.
        if (falls <= 0) falls = shell->GetFallAds().count_adsdie;
        --falls;
    };
    shell.ShowInterstitial(afterAd, "ballfaling");
}

void Game::DoContinueRespawn() {
    orbitCamera->CustomBehaviourWatchSpawnPoint();
    ballRolv->Hide();
    // The state from before the cancel has to be back before atStart is worked out below.
    if (gameState == GameState::CanceledSpawn) DoUnpause(true);
    DoContinueRespawnSkip();

    const bool atStart = gameState == GameState::SpawningForStart || gameState == GameState::SpawningForRestart;
    SetGameState(atStart ? GameState::ReadyToStart : GameState::ReadyToContinue);
}

void Game::DoContinueRespawnSkip() {
    ball->Reset(ballRolv->Appear());
    orbitCamera->CustomBehaviourEndAll(1);
}

void Game::Skip_point() {
    RunShell* shell = RunShell::Current();
    if (!shell) return;
    EventController::Instance().Notify(EventList::UseHelp);

    const auto skip = [game = Ref<Game>(this)] { game->Complete(); };
    // The exchange returns the old value, so the first skip is free and marks itself as used.
    // Later ones cost a ticket if there is one, and an ad if not.
    if (!std::exchange(shell->Record().free_skippoint, true)) {
        skip();
    } else if (shell->Record().ticket > 0) {
        shell->UseTicket(skip);
    } else {
        shell->ShowRewardedAd(skip, "Skip_point");
    }
}

void Game::Complete() {
    RunShell* shell = RunShell::Current();
    const RunMap* map = shell ? shell->CurrentMap() : nullptr;
    if (!map) return;

    const int checkpoints = static_cast<int>(map->Listcheckpoint.size());
    if (count_checkpoint < checkpoints) {
        const CheckpointInstant& next = *map->Listcheckpoint[count_checkpoint];
        MoveSpawnTo(next.Object().Position(), next.spawnRotation);
    } else {
        // From here on RespawnUnder no longer offers the skip button.
        no_skip = true;
        MoveSpawnTo(map->pos_Prefinish->Position(), map->pos_Prefinish->Rotation());
    }
    DoContinueRespawnSkip();
    // The count is the index of the checkpoint that a skip goes to. With three checkpoints, a skip
    // at 0 goes to the first and leaves 1; a skip at 2 goes to the third and leaves 2.
    if (count_checkpoint < checkpoints - 1) ++count_checkpoint;
    shell->SetSkipButtonShown(false);
}

}  // namespace orb
