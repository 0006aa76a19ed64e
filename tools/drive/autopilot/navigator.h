#pragma once

#include <optional>

#include "content/courses/racing_line.h"
#include "drive/autopilot/speed_plan.h"

namespace orb::drive {

/// The ball as a player sees it.
struct Sighting {
    Vector3 position;
    Vector3 velocity;
    bool onGround = true;
};

/// Decides how the ball should be pushed to follow a racing line, from wherever it was put down.
class Navigator {
public:
    Navigator(const RacingLine& line, const Vector3& ball, float pace, float lane);

    bool HasLine() const { return static_cast<bool>(line_); }
    /// The level acceleration to give the ball. Call it once a frame; `lag` is how late the push will come.
    Vector3 Steer(const Sighting& ball, float lag);

private:
    const RacingLine::Hold* NextHold() const;
    bool IsLaneFree() const;
    Vector3 Follow(const Sighting& ball, float lag) const;
    Vector3 Wait(const RacingLine::Hold& hold, const Sighting& ball, float lag);
    bool IsWaitingAt(const RacingLine::Hold& hold, const Vector3& ball) const;

    Ref<const RacingLine> line_;
    SpeedPlan plan_;
    float along_;
    float lane_;
    float offset_ = 0;  ///< How far it has moved over to its lane.
    size_t nextHold_ = 0;
    std::optional<Vector3> lastRidePosition_;
};

}  // namespace orb::drive
