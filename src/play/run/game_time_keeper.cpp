/*
 * Counts a run's real seconds in stretches: sessionTimeKeep holds the finished ones, and the
 * running one is measured from sessionTimeStart. Readings and StopTimer go through Elapsed, which
 * also applies the limit, so a mere reading can end the count.
 */
#include "play/run/game_time_keeper.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "foundation/utils/numbers.h"
#include "play/named_instance.h"

namespace orb {

GameTimeKeeper& GameTimeKeeper::GetInstance() {
    GameTimeKeeper* existing = NamedInstance<GameTimeKeeper>("GameTimeKeeper");
    return existing ? *existing : Scene::Create("GameTimeKeeper").Add<GameTimeKeeper>();
}

void GameTimeKeeper::ResetTimer() {
    sessionTimeKeep = sessionTimeStart = 0;
    sessionTimerState = TimerState::reset;
}

void GameTimeKeeper::StartTimer() {
    // Starting a running timer again would lose its present stretch, and one that hit the limit
    // needs ResetTimer first.
    if (sessionTimerState != TimerState::reset && sessionTimerState != TimerState::paused) return;
    sessionTimerState = TimerState::running;
    sessionTimeStart = Time::Real();
}

void GameTimeKeeper::StopTimer() {
    // Comes before the state change, because Elapsed counts the present stretch only while the
    // timer runs.
    sessionTimeKeep = Elapsed();
    if (sessionTimerState == TimerState::running) sessionTimerState = TimerState::paused;
}

float GameTimeKeeper::GetTimer(int decimals) {
    return Utils::RoundFloat(static_cast<float>(Elapsed()), decimals);
}

std::string GameTimeKeeper::ToString() {
    const auto [minutes, seconds, hundreds] = GetTimer();
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundreds);
}

double GameTimeKeeper::Elapsed() {
    const double stretch = sessionTimerState == TimerState::running ? Time::Real() - sessionTimeStart : 0;
    if (sessionTimeKeep + stretch <= gameTimeLimit) return sessionTimeKeep + stretch;
    sessionTimerState = TimerState::hitlimit;
    return sessionTimeKeep = gameTimeLimit;
}

}  // namespace orb
