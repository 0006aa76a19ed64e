#pragma once

#include <optional>

#include "engine/scene/time.h"

namespace orb {

/// Averages the frame rate over half a second at a time.
class FrameRateMeter {
public:
    /// Call it once a frame. It answers whenever a period has ended.
    std::optional<float> Sample() {
        fpsTimeleft -= Time::Delta();
        fpsAccum += 1 / Time::UnscaledDelta();
        ++fpsFrames;
        if (fpsTimeleft > 0) return std::nullopt;
        const float fps = fpsAccum / fpsFrames;
        *this = {};
        return fps;
    }

private:
    static constexpr float fpsUpdateInterval = 0.5f;

    float fpsTimeleft = fpsUpdateInterval;
    float fpsAccum = 0;
    int fpsFrames = 0;
};

}  // namespace orb
