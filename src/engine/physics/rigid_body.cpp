/*
 * Puts the component's interface on top of physics::Body, converting between the engine's vectors
 * and Bullet's. Poses and velocities are read from the body itself. Velocities and pushes are
 * handed to its dynamics, and dropped while it is kinematic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_support.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

using physics::FromBullet;
using physics::ToBullet;

// Pushes last until the next step and add up, so those from every frame of a pause would otherwise
// strike together when time resumes.
bool TimeStandsStill() {
    return Time::Scale() == 0 || Time::Step() == 0;
}

}  // namespace

RigidBody::RigidBody() : body_(std::make_unique<physics::Body>(*this)) {}

RigidBody::~RigidBody() = default;

bool RigidBody::IsKinematic() const {
    return body_->IsKinematic();
}

void RigidBody::SetKinematic(bool isKinematic) {
    body_->SetKinematic(isKinematic);
}

Vector3 RigidBody::Position() const {
    return FromBullet(body_->TruePose().position);
}

Quaternion RigidBody::Rotation() const {
    return FromBullet(body_->TruePose().rotation);
}

void RigidBody::MovePosition(const Vector3& position) {
    body_->MovePosition(position);
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    body_->MoveRotation(Normalized(rotation));
}

Vector3 RigidBody::Velocity() const {
    return FromBullet(body_->Velocity().linear);
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    // The dynamics take both velocities at once, so the angular one is read back and passed along
    // unchanged.
    if (!IsKinematic()) body_->GetDynamics().SetVelocity({ToBullet(velocity), body_->Velocity().angular});
}

Vector3 RigidBody::AngularVelocity() const {
    return FromBullet(body_->Velocity().angular);
}

void RigidBody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!IsKinematic()) body_->GetDynamics().SetVelocity({body_->Velocity().linear, ToBullet(angularVelocity)});
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // From here on `change` no longer depends on the mass: a force of 10 on a mass of 2 becomes an
    // acceleration of 5, and an impulse of 10 a change of speed of 5.
    const Vector3 change = byMass ? force / body_->GetDynamics().Mass() : force;
    // The instant modes need no step to act in, so they count even while time stands still.
    // SetVelocity turns away kinematic bodies.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) return SetVelocity(Velocity() + change);
    if (!IsKinematic() && !TimeStandsStill()) body_->GetDynamics().Push(ToBullet(change), {0, 0, 0});
}

void RigidBody::AddTorque(const Vector3& torque) {
    if (!IsKinematic() && !TimeStandsStill()) body_->GetDynamics().Push({0, 0, 0}, ToBullet(torque));
}

bool RigidBody::IsSleeping() const {
    return !IsKinematic() && !body_->GetProxy().isActive();
}

void RigidBody::WakeUp() {
    body_->GetDynamics().Wake();
}

void RigidBody::OnEnable() {
    body_->Enable();
}

void RigidBody::OnDisable() {
    body_->Disable();
}

}  // namespace orb
