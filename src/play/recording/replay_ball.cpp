/*
 * Drives an opponent's ball as a kinematic body that takes its position and rotation from the
 * recorded run and ignores the velocities.
 */
#include "play/recording/replay_ball.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace orb {

void GhostBall::OnCreate() {
    Object().GetOrAdd<RigidBody>().SetKinematic(true);
}

void GhostBall::SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3&, const Vector3&) {
    auto& body = Object().Require<RigidBody>();
    body.MovePosition(position_);
    // Rounding in the file can leave the quaternion's length slightly off 1.
    body.MoveRotation(Normalized(rotation_));
}

}  // namespace orb
