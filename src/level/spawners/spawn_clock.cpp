/*
 * Turns a delay and an interval into a yes or no for each step, by moving a stored slot time
 * along.
 */
#include "level/spawners/spawn_clock.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "level/elements/level_element.h"

namespace orb {
namespace {

float Jitter(float variation) {
    return variation > 0 ? Random::Shared().Range(-variation, variation) : 0;
}

}  // namespace

bool SpawnClock::Tick(const SpawnTiming& timing) {
    const double now = Time::Now();
    if (!startTime) startTime = now;
    if (!lastIntervalTime) {
        if (!IsDue(now - *startTime, timing.delay)) return false;
        const bool atOnce = firstShot == FirstShot::WhenDelayEnds;
        // Backdated by one interval, so that shooting now brings the slot to now: at 5 with an
        // interval of 2, it is 3 and then 5.
        lastIntervalTime = atOnce ? now - timing.interval : now;
        nextDuration = (atOnce ? 0 : timing.interval) + Jitter(timing.intervalVariation);
    }
    // A call shoots at most once, so slots missed in a stall follow one a step.
    if (!IsDue(now - *lastIntervalTime, nextDuration)) return false;
    *lastIntervalTime += timing.interval;
    nextDuration = timing.interval + Jitter(timing.intervalVariation);
    return true;
}

}  // namespace orb
