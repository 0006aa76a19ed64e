#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace orb {
class RacingLine;
}

namespace orb::courses {

/// Counts how often a player could see the way on: twice a second of play, whether the racing line a little ahead of
/// the ball lies in the camera's picture, with no scenery or wall in front of it.
class ViewSampler : public Tracked {
public:
    static constexpr double kInterval = 0.5;
    /// How far along the line from the ball the way on is looked for.
    static constexpr float kAhead = 4;

    ViewSampler();

    /// Call it after every frame, with the seconds played so far.
    void AfterFrame(double now);
    /// The share of the samples at which the way on was seen; none before the first sample.
    std::optional<double> Share() const;

private:
    std::optional<bool> SeesTheWayOn();
    const RacingLine* FollowLine(const Vector3& ball);

    Ref<const RacingLine> line_;
    float along_ = 0;
    std::optional<double> nextAt_;
    int samples_ = 0;
    int seen_ = 0;
};

}  // namespace orb::courses
