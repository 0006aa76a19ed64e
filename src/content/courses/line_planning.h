#pragma once

#include <optional>

#include "content/courses/racing_line.h"

/// The parts of a racing line that have to be worked out: how fast to take a jump, and when to pass a hazard.
namespace orb {

/// What the line keeps between the ball's centre and a hazard.
inline constexpr float kBerth = 0.8f;

/// Whether a ball at a place in the world would be hit, some seconds from now.
using Danger = std::function<bool(const Vector3& ball, float seconds)>;

/// Waits at the line's last point until the next `distance` of it can be rolled without meeting `danger`.
void HoldUntilSafe(RacingLine& line, float distance, float topSpeed, Danger danger);

/// Whether a `PlatformMobile` is at one end of its path now, and still will be in some seconds.
std::function<bool()> StaysAt(Ref<SceneObject> platform, const Vector3& towardsThatEnd, float seconds);

/// The ball's velocity, ahead and up, when it takes off at some speed.
using Launch = std::function<Vector2(float speed)>;

struct Jump {
    float speed = 0;
    std::vector<Vector2> flight;  ///< Ahead of the take-off and above it. The last is the landing.
};

/// Points of a flight, ahead and up, until it comes down through `height`. None if it never gets that high.
std::vector<Vector2> Flight(Vector2 velocity, float height);

/// The slowest jump that comes down safely past an edge, which is `edge` ahead and up. None if no ball can.
std::optional<Jump> PlanJump(const Vector2& edge, const Launch& launch);

}  // namespace orb
