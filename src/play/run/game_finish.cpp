/*
 * Takes a run from its first move to the booked win, and passes the run's events on to analytics.
 * OnGameStart and OnGameFinish each guard their timer call and event with a flag, so these happen
 * once in a run, while the state is set at every call. With a shell present, the finish schedules
 * WIN, which raises the player's progress and shows the finish screen; CancelWin can stop it while
 * it waits in pendingWin. The reports rest on levelStatus, which StartNewLevel has to create
 * first.
 */
#include "engine/render/particle_system.h"
#include "foundation/events/event_controller.h"
#include "play/run/game.h"
#include "play/run/game_time_keeper.h"
#include "play/run/milestones.h"
#include "play/run/run_shell.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

constexpr float kWinDelay = 2;

}  // namespace

void Game::OnGameStart() {
    if (!std::exchange(gameStarted, true)) {
        gameTimeKeeper->StartTimer();
        FireGameStartEvent();
    }
    SetGameState(GameState::Playing);
}

void Game::OnGameFinish(SceneObject& /*levelEnd*/) {
    if (!std::exchange(gameFinished, true)) {
        gameTimeKeeper->StopTimer();
        FireGameWillFinishEvent();
    }
    EventController::Instance().Notify(EventList::WinLevel);
    SetGameState(GameState::Finished);
    if (par_win) par_win->Play();

    RunShell* shell = RunShell::Current();
    if (!shell) return;
    shell->HidePlayPanel();
    pendingWin = CallAfter(kWinDelay, &Game::WIN);
    // Done now, while the record still holds the level just finished; WIN raises it two seconds
    // later.
    LogFinishMilestones(shell->Record(), shell->GetUsage());
}

void Game::WIN() {
    RunShell& shell = *Ref<RunShell>(RunShell::Current());
    RunRecord& player = shell.Record();
    shell.LogEvent("WinLevel_" + std::to_string(player.level));
    TrackerManager::SetUserProperties(
        USER_PROPERTIES{USER_PROPERTIES_TYPE::unlock_level, std::to_string(player.level)});

    // A race raises levelrace alone, an event map raises nothing, and any other map raises level
    // and level_game together.
    if (shell.Flags().Racemap) {
        ++player.levelrace;
    } else if (!shell.Flags().mapbonus) {
        ++player.level;
        ++player.level_game;
    }
    shell.ShowFinish();
}

void Game::AddListener() {
    EventController::Instance().OnNotify.Subscribe(this, &Game::OnNotify);
}

void Game::RemoveListener() {
    EventController::Instance().OnNotify.Unsubscribe(this);
}

void Game::OnNotify(EventList::EventName eventName, const EventArguments& /*args*/) {
    RunShell* shell = RunShell::Current();
    if (!shell) return;
    if (eventName == EventList::StartNewLevel) OnStartNewLevel(*shell);
    // StartNewLevel is handled above this check because it is what fills levelStatus. The events
    // below are dropped until then.
    if (!levelStatus) return;
    if (eventName == EventList::ReachingCheckpoint) OnReachingCheckpoint(*shell);
    if (eventName == EventList::WinLevel) OnWinLevel(*shell);
    if (eventName == EventList::UseHelp) OnUseHelp();
}

void Game::OnStartNewLevel(RunShell& shell) {
    // Replaces the status of the run before, so the help count and the clock begin anew.
    levelStatus.emplace();
    shell.ReportLevelStart(shell.Record().level);
}

void Game::OnReachingCheckpoint(RunShell& shell) {
    shell.ReportCheckpoint(shell.Record().level, count_checkpoint, levelStatus->WholeSeconds());
}

void Game::OnWinLevel(RunShell& shell) {
    shell.ReportFinish(shell.Record().level, levelStatus->WholeSeconds(), levelStatus->HelpCount());
}

void Game::OnUseHelp() {
    levelStatus->UseHelp();
}

}  // namespace orb
