#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/utils/time_text.h"

namespace orb {

/// The stopwatch of a run. It counts real seconds, and stops for good just short of an hour.
class GameTimeKeeper final : public Component {
public:
    enum class TimerState { reset = 0, running = 1, paused = 2, hitlimit = -1 };
    static constexpr float gameTimeLimit = 3599.99f;

    /// Made when there is none.
    static GameTimeKeeper& GetInstance();

    void ResetTimer();
    void StartTimer();
    void StopTimer();
    bool IsStarted() const { return sessionTimerState != TimerState::reset; }

    float GetTimer(int decimals);
    Utils::SplitTime GetTimer() { return Utils::GetSplitedTime(GetTimer(2)); }
    /// "02:05.46".
    std::string ToString();

private:
    double Elapsed();

    TimerState sessionTimerState = TimerState::reset;
    double sessionTimeKeep = 0;   ///< Counted before the present stretch.
    double sessionTimeStart = 0;  ///< When that began.
};

}  // namespace orb
