#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

/// A ball that a recorded run can drive.
class ReplayBall : public Component {
public:
    /// Takes it out of the hands of physics, and moves it to a recorded state in the coming step.
    virtual void SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3& velocity_,
                               const Vector3& angularVelocity_) = 0;
    virtual void ResumeMovement() = 0;
};

/// An opponent's ball: it goes where it is told, smoothly, and touches nothing.
class GhostBall final : public ReplayBall {
public:
    void SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3&, const Vector3&) override;
    void ResumeMovement() override {}

    void OnCreate() override;
};

}  // namespace orb
