/*
 * Measures play time from the differences between readings of the real clock while running.
 * OnFrame adds the elapsed span once every 60 frames, and a pause adds the rest. Each addition may
 * announce the next bracket, at most one at a time.
 */
#include "economy/economy_play_time_timer.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

/// An exact half goes to the even neighbour.
int Rounded(double number) {
    // The cap keeps the value within what an int can hold before the cast.
    return static_cast<int>(std::min<double>(std::nearbyint(number), INT_MAX));
}

}  // namespace

void EconomyPlayTimeTimer::Init(int tPlayTime) {
    totalPlayTime = tPlayTime;
    // Starts from the bracket already reached, so that earlier ones are not announced again.
    lastTimeTrigger = GetPlayTimeFormatted(tPlayTime);
}

void EconomyPlayTimeTimer::StartTimer() {
    Log::Info("Starting play time timer!");
    lastTime = Time::Real();
    running = true;
}

void EconomyPlayTimeTimer::PauseTimer() {
    // Without this check, a second pause would add the time spent paused.
    if (!std::exchange(running, false)) return;
    Accumulate();
    Log::Info("Pausing play time timer! {}", totalPlayTime);
}

void EconomyPlayTimeTimer::OnFrame() {
    if (!running || ++frameCount < frameResetCounter) return;
    frameCount = 0;
    Accumulate();
}

void EconomyPlayTimeTimer::Accumulate() {
    const double now = Time::Real();
    totalPlayTime += now - std::exchange(lastTime, now);
    CheckTrigger();
}

void EconomyPlayTimeTimer::CheckTrigger() {
    const auto reached = std::ranges::find(playTimeTriggerValues, lastTimeTrigger);
    // Fewer than two entries left means the last bracket, or a text not in the table; neither has
    // a successor.
    if (playTimeTriggerValues.end() - reached < 2) return;
    const char* next = reached[1];
    if (totalPlayTime <= GetTimeInSecondsForTriggerValue(next)) return;
    lastTimeTrigger = next;
    FirePlayTimeTriggerEvent(lastTimeTrigger);
}

int EconomyPlayTimeTimer::GetTotalPlayTime() const {
    return Rounded(totalPlayTime);
}

int EconomyPlayTimeTimer::GetTotalPlayTimeInMinutes() const {
    return Rounded(totalPlayTime / 60);
}

int EconomyPlayTimeTimer::GetTimeInSecondsForTriggerValue(std::string_view triggerValue) {
    const int unit = triggerValue.starts_with('m') ? 60 : triggerValue.starts_with('h') ? 3600 : 0;
    if (unit == 0) return 0;
    short count = 0;
    const char* const last = triggerValue.data() + triggerValue.size();
    // Every character after the unit must be a digit: "h02" gives 7200, "m5x" gives 0.
    return std::from_chars(triggerValue.data() + 1, last, count).ptr == last ? unit * count : 0;
}

std::string EconomyPlayTimeTimer::GetPlayTimeFormatted(int playTimeInSeconds) {
    const char* bracket = playTimeTriggerValues.front();
    for (const char* value : playTimeTriggerValues) {
        // Relies on the table rising: 400 seconds passes "m05" (300) but not "m10" (600).
        if (GetTimeInSecondsForTriggerValue(value) <= playTimeInSeconds) bracket = value;
    }
    return bracket;
}

}  // namespace orb
