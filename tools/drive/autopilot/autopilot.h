#pragma once

#include <deque>
#include <optional>

#include "drive/autopilot/hand.h"
#include "drive/autopilot/navigator.h"
#include "engine/core/random.h"

namespace orb {
class BallBehaviour;
}

namespace orb::drive {

/// How well the autopilot plays.
struct Skill {
    float lag = 0;    ///< Seconds from seeing to doing.
    float error = 0;  ///< The share by which a stroke may be off, in strength and in aim.
    float pace = 1;   ///< Scales its speed.

    float lane = 0;  ///< How far to the right of the line it keeps, where there is room.

    /// Like a person who knows the game.
    static constexpr Skill Sloppy() { return {.lag = 0.15f, .error = 0.1f}; }
    /// Like a person who plays now and then.
    static constexpr Skill Casual() { return {.lag = 0.25f, .error = 0.2f}; }
    /// Like a person on a first try, who also rolls too fast.
    static constexpr Skill Novice() { return {.lag = 0.3f, .error = 0.25f, .pace = 1.15f}; }
};

/// Rolls the ball along the racing line of the course that it is on, by one finger's drags and nothing else.
class Autopilot : public Tracked {
public:
    static constexpr double kTimeLimit = 240;

    explicit Autopilot(Driver& driver, Skill skill = {});

    /// Whether there is a ball on a course that a drag would move.
    static bool CanSteer();

    /// Moves the finger for the coming frame.
    void Steer();
    /// Steers and runs frames until the finish; false when that is not reached in time, or steering is no longer
    /// possible because the game waits for something else.
    /// `afterEachFrame` watches the run.
    bool RunToFinish(double limitSeconds = kTimeLimit, const Action& afterEachFrame = {});
    /// Steers and runs frames for that long, whatever happens meanwhile.
    void SteerFor(double seconds);

    int Falls() const { return falls_; }

private:
    Sighting Look(const BallBehaviour& ball);
    Vector3 AsPerformed(const Vector3& push);
    Vector2 StrokeFor(const BallBehaviour& ball, const Vector3& push) const;

    Driver& driver_;
    Skill skill_;
    Hand hand_;
    Random random_;
    std::optional<Navigator> navigator_;
    std::optional<Vector3> lastPosition_;
    std::deque<std::pair<double, Vector3>> intentions_;  ///< Pushes that were decided on, and when.
    Vector2 misjudgement_;
    double misjudgedAt_ = 0;
    int falls_ = 0;
};

}  // namespace orb::drive
