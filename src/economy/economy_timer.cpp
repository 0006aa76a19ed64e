/*
 * Counts down to a fixed end date, so the remaining time follows the clock and not the number of
 * frames. ResetTimer sets the date, StartTimer sets it going, and OnFrame refreshes the span that
 * the texts are built from.
 */
#include "economy/economy_timer.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

EconomyTimer* EconomyTimer::AddTimer(SceneObject* object, float duration) {
    if (!object) return nullptr;
    auto& timer = object->Add<EconomyTimer>();
    timer.ResetTimer(duration);
    return &timer;
}

void EconomyTimer::Init(float newTime) {
    endDate = Time::Utc() + TimeSpan::FromSeconds(newTime + 1.0);
}

void EconomyTimer::ResetTimer(float newTime) {
    StopTimer();
    Init(newTime);
}

void EconomyTimer::StartTimer() {
    // A second start only warns; the end date stays as it was.
    if (std::exchange(running, true)) Log::Warning("Timer running , call stop timer before starting new one!");
}

void EconomyTimer::OnFrame() {
    // Held at zero, so that a late frame shows no negative time.
    shown = running ? std::max(endDate - Time::Utc(), TimeSpan{}) : TimeSpan{};
    if (!running) return;
    timeRemainingInSeconds = static_cast<int>(shown.TotalSeconds());
    if (shown > TimeSpan{}) return;
    // Cleared before the event, so that a listener can restart the timer without having it stopped
    // again here.
    running = false;
    OnTimerFinished.Raise();
}

std::string EconomyTimer::GetTimeRemaining() const {
    if (shown.Days() > 0) return fmt::format("{}{}", shown.Days(), shown.Days() == 1 ? " day" : " days");
    if (shown.Hours() > 0) return fmt::format("{}h:{:02}m:{:02}s", shown.Hours(), shown.Minutes(), shown.Seconds());
    if (shown.Minutes() > 0) return GetTimeRemainingShortened();
    return fmt::format("{}s", shown.Seconds());
}

std::string EconomyTimer::GetTimeRemainingShortened() const {
    if (shown.Days() > 0) return fmt::format("{}d:{}h", shown.Days(), shown.Hours());
    if (shown.Hours() > 0) return fmt::format("{}h:{}m", shown.Hours(), shown.Minutes());
    return fmt::format("{}m:{:02}s", shown.Minutes(), shown.Seconds());
}

}  // namespace orb
