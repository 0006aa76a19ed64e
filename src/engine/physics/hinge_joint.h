#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

namespace physics {
class Hinge;
}

/// In degrees, within -180..180.
struct JointLimits {
    float min = 0;
    float max = 0;
};

struct JointMotor {
    float targetVelocity = 0;  ///< Degrees per second.
    float force = 0;           ///< The most torque that the motor may use.
};

/// Pins the dynamic RigidBody of its object to the world, leaving it one axis to turn about.
class HingeJoint final : public Component {
public:
    /// Local to the object, and read when the joint takes hold: in the first step after it is enabled.
    Vector3 anchor;
    Vector3 axis = kRight;

    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;

    HingeJoint();
    ~HingeJoint() override;

    /// Degrees turned about the axis since the joint took hold, in the sense of AngleAxis.
    float Angle() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::Hinge> hinge_;
};

}  // namespace orb
