#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< Acts throughout the next step; several add up.
    Acceleration,    ///< As Force, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< As Impulse, whatever the mass.
};

/// A choice of world axes.
struct Axes {
    bool x = false, y = false, z = false;
};

/// Hands its object to the simulation (dynamic), or lets code drive it through whatever is in its way (kinematic).
///
/// Step hooks and contact callbacks see the object at its true pose; frame hooks and drawing see it between the last
/// two steps. Setting the object's position or rotation teleports the body. A dynamic body under a moving parent
/// rides along, and its velocity is then relative to that parent.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 50;  ///< Radians per second.
    bool useGravity = true;
    bool detectCollisions = true;
    Axes freezePosition;
    Axes freezeRotation;

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const;
    /// A change either way leaves the body at rest.
    void SetKinematic(bool isKinematic);

    /// The true pose, in any phase of the frame.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// A kinematic body travels there in the next step, pushing and carrying what it touches; a dynamic one teleports.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// A kinematic body reports the speed of its last move, and ignores what is set or added.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians per second about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    /// Continuous forces and torques that are added while time stands still are dropped.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque);

    /// A body that has come to rest sleeps until something touches, pushes or moves it, or takes its support away.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::Body> body_;
};

}  // namespace orb
