/*
 * Moves saws and wrecking balls on a cosine swing and predicts where they can be passed.
 * GetAvoidData evaluates the same swing at a later time, and Around turns the resulting place into
 * free ranges. The answer lives in avoidData, so the next call overwrites what an earlier
 * reference shows.
 */
#include "level/obstacles/obstacle_controller.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace orb {

float FloatRange::GetRandom() const {
    return Random::Shared().Range(min, max);
}

FloatRange AvoidObstacleData::GetRandomLateralOffsetNormalizedSafeRange() const {
    const auto& ranges = lateralOffsetNormalizedSafeRanges;
    // A lone range is taken without drawing a random number.
    return ranges.at(ranges.size() == 1 ? 0 : Random::Shared().Range(0, floatRangeCount));
}

FloatRange AvoidObstacleData::GetClosestLateralOffsetNormalizedSafeRange(float currentNormalized) const {
    const auto gap = [=](const FloatRange& range) { return std::abs((range.min + range.max) / 2 - currentNormalized); };
    FloatRange closest = lateralOffsetNormalizedSafeRanges.at(0);
    for (int i = 1; i < floatRangeCount; ++i) {
        const FloatRange& range = lateralOffsetNormalizedSafeRanges.at(i);
        if (gap(range) < gap(closest)) closest = range;
    }
    return closest;
}

void ObstacleController::OnFirstFrame() {
    // Counted once here; ranges added later by hand need the count updated too.
    avoidData.floatRangeCount = static_cast<int>(avoidData.lateralOffsetNormalizedSafeRanges.size());
}

const AvoidObstacleData& ObstacleController::Around(float lateral) {
    constexpr float kHalfBand = 0.25f;
    constexpr float kNearEdge = 1 - kHalfBand;
    constexpr float kPastMiddle = 0.5f;
    // An obstacle at 0.8 leaves one way past, from -1 to 0.5.
    if (lateral > kNearEdge) return avoidData = {{{-1, kPastMiddle}}, 1};
    if (lateral < -kNearEdge) return avoidData = {{{-kPastMiddle, 1}}, 1};
    // An obstacle at 0.2 leaves 0.45 to 1 and -1 to -0.05.
    return avoidData = {{{lateral + kHalfBand, 1}, {-1, lateral - kHalfBand}}, 2};
}

void ObstacleMoveableSaw::OnFirstFrame() {
    constexpr float kDegreesPerStep = 4;
    ObstacleController::OnFirstFrame();
    // The phase at which the cosine gives the starting place: 1 out of a reach of 2 gives
    // acos(0.5), or 60 degrees. A reach of 0 is caught before the division.
    startAngle = std::acos(lateralOffset == 0 ? 0 : Clamp01(startLateral / lateralOffset));
    startPosition = moveRigidbody->Position();
    right = Object().Right();
    rotation = AngleAxis(kDegreesPerStep, Object().Up());
}

void ObstacleMoveableSaw::OnStep() {
    // Measured from the fixed start, so rounding doesn't add up from step to step.
    moveRigidbody->MovePosition(startPosition + right * lateralOffset * SwingIn(0));
    // The spin does build on the last rotation, so it is normalised to stay a valid one.
    moveRigidbody->MoveRotation(Normalized(rotation * moveRigidbody->Rotation()));
    time += kSwingTick;
}

const AvoidObstacleData& ObstacleMoveableSaw::GetAvoidData(float arriveTime) {
    return Around(lateralRatio * SwingIn(arriveTime));
}

void ObstacleWreckingBall::OnFirstFrame() {
    ObstacleController::OnFirstFrame();
    forward = Object().Forward();
    startRotation = rotateRigidbody->Rotation();
}

void ObstacleWreckingBall::OnStep() {
    Swing();
    // The axis is the world direction taken in the first frame, so the swing doesn't tilt its own
    // axis.
    rotateRigidbody->MoveRotation(AngleAxis(angle, forward) * startRotation);
}

const AvoidObstacleData& ObstacleWreckingBall::GetAvoidData(float arriveTime) {
    return Around(lateralRatio * SwingIn(arriveTime));
}

}  // namespace orb
