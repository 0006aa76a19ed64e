#pragma once

#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/log_capture.h"

namespace orb {

/// The real engine on a simulated clock, with an empty scene. As a Tracked it can own a test's subscriptions.
class TestEngine : public Tracked {
public:
    explicit TestEngine(uint64_t seed = 1) : engine(clock, seed) {}

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Sleep(1.0 / fps);
            engine.RunFrame();
        }
    }
    /// Real seconds.
    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * fps))); }
    /// False when `isDone` did not come true within the limit.
    bool RunUntil(const std::function<bool()>& isDone, double limitSeconds = 10) {
        for (const double end = clock.Elapsed() + limitSeconds; !isDone(); RunFrames()) {
            if (clock.Elapsed() >= end) return false;
        }
        return true;
    }

    int fps = 60;
    LogCapture log;
    SimulatedClock clock;
    Engine engine;
};

}  // namespace orb
