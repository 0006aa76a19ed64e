#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "level/obstacles/pendulum.h"

namespace orb {

class RigidBody;

struct FloatRange {
    float min = 0;
    float max = 0;

    float GetRandom() const;
    bool operator==(const FloatRange&) const = default;
};

/// Where an obstacle can be passed, across the track from -1 to 1.
struct AvoidObstacleData {
    std::vector<FloatRange> lateralOffsetNormalizedSafeRanges;
    int floatRangeCount = 0;  ///< How many of them, from the first, are valid.

    FloatRange GetRandomLateralOffsetNormalizedSafeRange() const;
    /// By their middles; the earlier wins a tie.
    FloatRange GetClosestLateralOffsetNormalizedSafeRange(float currentNormalized) const;
};

/// An obstacle that can tell a steering how to get round it.
class ObstacleController : public Component {
public:
    AvoidObstacleData avoidData;

    /// For an arrival after `arriveTime` on the obstacle's own clock.
    virtual const AvoidObstacleData& GetAvoidData(float /*arriveTime*/) { return avoidData; }

    void OnFirstFrame() override;

protected:
    /// The answer for an obstacle whose middle is at `lateral`.
    const AvoidObstacleData& Around(float lateral);
};

/// A saw that spins about its y axis while it slides from side to side along its x axis.
class ObstacleMoveableSaw final : public ObstacleController {
public:
    float lateralRatio = 1;  ///< The slide's reach as a share of the track's half width.
    Ref<RigidBody> moveRigidbody;
    float lateralOffset = 0;  ///< The same in units.
    float startLateral = 0;   ///< Where it starts, heading left; below 0 counts as 0.
    float speed = 1;          ///< Radians of phase for each unit of `time`.
    float time = 0;

    /// From -1 to 1, at some time from now on its own clock.
    float SwingIn(float wait) const { return std::cos(speed * (time + wait) + startAngle); }
    const AvoidObstacleData& GetAvoidData(float arriveTime) override;

    void OnFirstFrame() override;
    void OnStep() override;

private:
    Vector3 right;
    Vector3 startPosition;
    Quaternion rotation;  ///< Added in every step.
    float startAngle = 0;
};

/// A pendulum that swings about its z axis.
class ObstacleWreckingBall final : public ObstacleController, public Pendulum {
public:
    float lateralRatio = 1;  ///< The swing's reach as a share of the track's half width.
    Ref<RigidBody> rotateRigidbody;

    const AvoidObstacleData& GetAvoidData(float arriveTime) override;

    void OnFirstFrame() override;
    void OnStep() override;

private:
    Vector3 forward;
    Quaternion startRotation;
};

}  // namespace orb
