#include "engine/scene/timeline.h"

#include <algorithm>

namespace orb {
namespace {

/// After a stall the game slows down for a moment; it does not leap ahead.
constexpr double kLongestFrame = 0.1;
/// Callers divide by the frame time.
constexpr double kShortestFrame = 1e-5;
constexpr float kShortestStep = 1e-4f;
constexpr double kStepSlack = 1e-6;

}  // namespace

void Timeline::BeginFrame(double realNow) {
    realDelta = static_cast<float>(std::max(realNow - realFrameTime, kShortestFrame));
    const double passed = std::min<double>(realDelta, kLongestFrame);
    realFrameTime = realNow;
    ++frameCount;
    unscaledDelta = static_cast<float>(passed);
    delta = unscaledDelta * ScaleInForce();
    frameTime += passed * ScaleInForce();
    // Time that passes without steps is not made up for later.
    if (step < kShortestStep) stepTime += passed * ScaleInForce();
}

bool Timeline::BeginStep() {
    if (step < kShortestStep) return inStep = false;
    inStep = stepTime + step <= frameTime + kStepSlack;
    if (inStep) stepTime += step;
    stepFraction = std::clamp(static_cast<float>(frameTime - stepTime) / step, 0.0f, 1.0f);
    return inStep;
}

}  // namespace orb
