#pragma once

#include <optional>

namespace orb {

/// When a spawner shoots.
struct SpawnTiming {
    float delay = 0;
    float interval = 1;
    float intervalVariation = 0;  ///< Each shot strays from its slot by up to this. It never adds up.
};

/// Keeps a spawner's cadence, in game time, from the first step in which it is asked.
class SpawnClock {
public:
    enum class FirstShot { WhenDelayEnds, OneIntervalLater };

    explicit SpawnClock(FirstShot first = FirstShot::WhenDelayEnds) : firstShot(first) {}

    /// Ask once in every physics step: whether to shoot in this one.
    bool Tick(const SpawnTiming& timing);
    /// The delay comes again too.
    void Restart() { startTime = lastIntervalTime = std::nullopt; }

private:
    FirstShot firstShot;
    std::optional<double> startTime;
    std::optional<double> lastIntervalTime;  ///< Set once the delay is over.
    float nextDuration = 0;
};

}  // namespace orb
