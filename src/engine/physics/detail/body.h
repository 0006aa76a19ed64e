#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/motion_tracker.h"
#include "engine/physics/detail/shown_pose.h"
#include "engine/physics/rigid_body.h"

namespace orb::physics {

class PhysicsWorld;

/// The simulation's side of a RigidBody: keeps the true pose, and keeps it and the object's in agreement.
class Body {
public:
    explicit Body(RigidBody& settings) : settings_(settings), dynamics_(settings, *this) {}

    void Enable();
    void Disable();

    SceneObject& Object() const { return settings_.Object(); }
    RigidBody& Settings() const { return settings_; }
    Dynamics& GetDynamics() { return dynamics_; }
    const Proxy& GetProxy() const { return dynamics_.GetProxy(); }

    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    const Pose& TruePose();
    /// For a dynamic body: the true pose, which is up to date between substeps as well.
    Pose SimulatedPose() const { return GetProxy().isInWorld() ? dynamics_.GetPose() : current_; }
    Twist Velocity() const { return isKinematic_ ? lastMove_ : dynamics_.Velocity(); }
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// A part is a solid collider of a dynamic body.
    void Attach(Fixture& fixture, bool isPart);
    void Detach(Fixture& fixture);
    void Mount();

    // A step, in order. Each is called for parents before children.

    void MakeKinematicMove(float seconds);
    void BeginDynamicStep();
    void EndDynamicStep();

    /// Puts the object `fraction` of the way through the last step; 1 is the true pose.
    void Show(float fraction);

private:
    void TakeEdits();
    void Teleport(const Pose& pose);
    void Ride();
    void WatchParent();
    void Unmount();
    void UnmountDynamics();

    RigidBody& settings_;
    PhysicsWorld* world_ = nullptr;  ///< Set while enabled.
    std::vector<Fixture*> fixtures_;
    bool isKinematic_ = false;

    Pose previous_, current_;
    ShownPose shown_;
    bool simulated_ = false;  ///< Until a dynamic body's first step, its object says where it is.

    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    Twist lastMove_;
    bool teleported_ = false;  ///< Since the last step.

    Dynamics dynamics_;
    std::shared_ptr<MotionTracker> carrier_;  ///< The parent of a dynamic body.
    bool changedCarrier_ = false;
};

}  // namespace orb::physics
