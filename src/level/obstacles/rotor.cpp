/*
 * Builds each pose from the rotation at activation and the summed sweep, so a reset restores that
 * rotation and clears the sweep.
 */
#include "level/obstacles/rotor.h"

#include "engine/physics/rigid_body.h"

namespace orb {

void Rotor::TakeStart() {
    rigidbody = Object().Require<RigidBody>();
    rotateDirection = -Object().Up();
    inititalRotation = Object().Rotation();
}

void Rotor::Initialize() {
    rigidbody->SetKinematic(true);
}

void Rotor::Restore() {
    Object().SetRotation(inititalRotation);
    sweep = {};
}

void Rotor::Advance(float step) {
    // Counted from Initialize, so the delay applies again after each reset.
    if (SinceInitialized() < startDelay) return;
    yoyoLoop ? sweep.TurnWithin(step * rotationSpeed, angleLimit) : sweep.Turn(step * rotationSpeed);
    rigidbody->MoveRotation(AngleAxis(sweep.currentAngle, rotateDirection) * inititalRotation);
}

}  // namespace orb
