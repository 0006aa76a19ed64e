#pragma once

#include <memory>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/hinge_joint.h"

namespace orb::physics {

class Body;
class PhysicsWorld;

/// The simulation's side of a HingeJoint. Its constraint is dropped whenever the body is rebuilt, teleported or made
/// kinematic, and made again for the next step.
class Hinge {
public:
    explicit Hinge(HingeJoint& settings) : settings_(settings) {}

    void Enable();
    void Disable();
    void BeginStep(float substepSeconds);
    void ReleaseIfOn(const Body& body);
    float Angle() const;

private:
    void Hold(Body& body);
    void Release();

    HingeJoint& settings_;
    PhysicsWorld* world_ = nullptr;  ///< Set while enabled.
    Body* body_ = nullptr;           ///< Set while there is a constraint.
    std::unique_ptr<btHingeConstraint> constraint_;
    std::optional<Quaternion> restRotation_;
};

}  // namespace orb::physics
