/*
 * Advances the swing in each physics step and turns the body to that pose, within the parent's
 * rotation if there is one.
 */
#include "level/obstacles/hammer_lac.h"

#include "engine/physics/rigid_body.h"

namespace orb {

void Hammer_Lac::OnFirstFrame() {
    rotateRigidbody = Object().Require<RigidBody>();
}

void Hammer_Lac::OnStep() {
    Swing();
    const SceneObject* frame = Object().Parent();
    rotateRigidbody->MoveRotation(frame ? frame->Rotation() * PoseAt(angle) : PoseAt(angle));
}

}  // namespace orb
