/*
 * Remembers where a loose box stood, checks after each frame how far it has dropped, and takes it
 * out of play beyond the limit. SetInPlay switches body, renderer and collider together, for both
 * the fall and the return. A freeze stores the box's speeds and an unfreeze hands them back.
 */
#include "level/platforms/push_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_manager.h"

namespace orb {

void PushObject::OnCreate() {
    LevelElement::OnCreate();
    EventManager::GameFreezeEvent.Subscribe(this, &PushObject::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Subscribe(this, &PushObject::OnGameUnfreeze);
}

void PushObject::TakeStart() {
    rigidbody = Object().Require<RigidBody>();
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    rigidbody->SetKinematic(false);
}

void PushObject::ReturnToStart() {
    Object().SetPosition(initialPosition).SetRotation(initialRotation);
    SetInPlay(true);
}

void PushObject::OnAfterFrame() {
    // From a starting height of 10 with a fallDistance of 50, it dies below -40.
    if (IsActive() && !dead && initialPosition.y - Object().Position().y > fallDistance) Die();
}

void PushObject::Die() {
    SetInPlay(false);
}

void PushObject::SetInPlay(bool inPlay) {
    dead = !inPlay;
    // The stored speeds go too, or an unfreeze after a reset would bring back the old motion.
    freezedVelocity = freezedAngularVelocity = kZero;
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
    rigidbody->SetKinematic(!inPlay);
    Object().Require<MeshRenderer>().SetEnabled(inPlay);
    Object().Require<Collider>().SetEnabled(inPlay);
}

void PushObject::OnGameFreeze() {
    // A second freeze must stop here, or it would store the zeros set by the first.
    if (!IsActive() || dead || std::exchange(freezed, true)) return;
    freezedVelocity = rigidbody->Velocity();
    freezedAngularVelocity = rigidbody->AngularVelocity();
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
    rigidbody->detectCollisions = false;
}

void PushObject::OnGameUnfreeze() {
    if (!std::exchange(freezed, false)) return;
    rigidbody->WakeUp();
    rigidbody->SetVelocity(freezedVelocity);
    rigidbody->SetAngularVelocity(freezedAngularVelocity);
    rigidbody->detectCollisions = true;
}

}  // namespace orb
