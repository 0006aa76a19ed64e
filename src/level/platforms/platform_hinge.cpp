/*
 * Builds a plank's body and hinge from its measurements, and builds both anew on each return to
 * the start, so no motion outlives a reset.
 */
#include "level/platforms/platform_hinge.h"

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"

namespace orb {

void PlatformHinge::TakeStart() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    SetDynamics();
}

void PlatformHinge::ReturnToStart() {
    joint_->DestroyNow();
    rigidbody_->DestroyNow();
    Object().SetPosition(initialPosition).SetRotation(initialRotation);
    SetDynamics();
}

void PlatformHinge::SetDynamics() {
    constexpr float kSpinTimesLength = 12.5f;
    rigidbody_ = Object().Add<RigidBody>();
    rigidbody_->mass = width * platformLenght;
    // Longer planks may spin less: length 1 allows 12.5, length 5 only 2.5.
    rigidbody_->maxAngularVelocity = kSpinTimesLength / platformLenght;

    joint_ = Object().Add<HingeJoint>();
    // The default sizes put the anchor at y = -0.25 - 0.5 = -0.75.
    joint_->anchor = {0, -0.5f * height / platformLenght - 0.5f, 0};
}

}  // namespace orb
