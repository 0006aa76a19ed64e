/*
 * Carries one dynamic body through the simulation by way of its Bullet proxy. Build settles the
 * collision shape and the mass frame, which turns object poses into proxy poses and back. Push
 * gathers acceleration and torque, Accelerate applies them in each substep while the body is
 * awake, and EndStep drops them. The proxy's linear velocity includes carry_, the carrier's share,
 * so code that reads or writes it has to take that off or put it back.
 */
#include "engine/physics/detail/dynamics.h"

#include <utility>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/simulation.h"

namespace orb::physics {
namespace {

constexpr float kSleepSpeed = 0.02f;
constexpr float kSleepSpin = 0.04f;
/// Anything gentler could not take a body past the sleep speed before it fell asleep again.
constexpr float kWakeAcceleration = 0.04f;
/// To Bullet a mass of 0 means a body that never moves.
constexpr float kSmallestMass = 1e-4f;
/// A body with no solid collider turns like a ball of diameter 1.
constexpr float kBareInertia = 0.1f;

btVector3 FreeAxes(const Axes& frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

float BoundingVolume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // BuildCompound divides by the sum of these, so a flat shape must not count as 0.
    return std::max(size.x() * size.y() * size.z(), SIMD_EPSILON);
}

}  // namespace

Dynamics::Dynamics(const RigidBody& settings, Body& body) : settings_(settings) {
    proxy_.body = &body;
    proxy_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

bool Dynamics::HasPart(const Fixture& part) const {
    return std::ranges::find(proxy_.fixtures, &part) != proxy_.fixtures.end();
}

void Dynamics::Build(const Pose& pose) {
    if (proxy_.fixtures.size() > 1) {
        BuildCompound();
    } else {
        // A single part lends its own shape, and its pose on the body becomes the mass frame, so
        // no compound is needed.
        const PlacedShape only = proxy_.fixtures.empty() ? PlacedShape{&Proxy::nothing} : proxy_.fixtures[0]->OnBody();
        proxy_.setCollisionShape(only.shape);
        massFrame_ = only.pose;
    }
    proxy_.setCenterOfMassTransform((pose * massFrame_).Transform());
    SetMass();
    proxy_.activate();
}

void Dynamics::BuildCompound() {
    btVector3 moment(0, 0, 0);
    float volume = 0;
    for (const Fixture* part : proxy_.fixtures) {
        // A part weighs as much as the box around it: a ball of radius 1 counts as 8. Volumes of 1
        // at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
        const float share = BoundingVolume(*part->OnBody().shape);
        moment += part->OnBody().pose.position * share;
        volume += share;
    }
    massFrame_ = {moment / volume};

    compound_ = std::make_unique<btCompoundShape>();
    for (const Fixture* part : proxy_.fixtures) {
        compound_->addChildShape((massFrame_.Inverse() * part->OnBody().pose).Transform(), part->OnBody().shape);
    }
    proxy_.setCollisionShape(compound_.get());
}

float Dynamics::Mass() const {
    return std::max(settings_.mass, kSmallestMass);
}

void Dynamics::SetMass() {
    mass_ = Mass();
    // A solid ball has 2/5 of mass times radius squared, which for a radius of 0.5 is 0.1 times
    // the mass. An empty shape keeps this value, as Bullet's asserts when asked for its inertia.
    btVector3 inertia = btVector3(1, 1, 1) * (mass_ * kBareInertia);
    if (const btCollisionShape& shape = *proxy_.getCollisionShape(); shape.getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
        shape.calculateLocalInertia(mass_, inertia);
    }
    proxy_.setMassProps(mass_, inertia);
    proxy_.updateInertiaTensor();
}

void Dynamics::Place(Simulation& simulation, const Pose& pose) {
    simulation.WakeAround(proxy_);
    simulation.Place(proxy_, (pose * massFrame_).Transform());
}

void Dynamics::SetVelocity(const Twist& velocity) {
    proxy_.setLinearVelocity(velocity.linear + carry_);
    proxy_.setAngularVelocity(velocity.angular);
    if (!velocity.IsZero()) Wake();
}

void Dynamics::SetCarry(const btVector3& carry, bool isNewCarrier) {
    btVector3 change = carry - std::exchange(carry_, carry);
    // Landing on a lift has already matched its vertical speed, and leaving one keeps it.
    if (isNewCarrier) change.setY(0);
    proxy_.setLinearVelocity(proxy_.getLinearVelocity() + change);
}

void Dynamics::Stop() {
    // Cleared first, or SetVelocity would leave the body moving at the carrier's speed.
    carry_.setZero();
    SetVelocity({});
    DropForces();
}

void Dynamics::Push(const btVector3& acceleration, const btVector3& torque) {
    acceleration_ += acceleration;
    torque_ += torque;
    // The sum so far decides, so that several gentle pushes can wake the body together. What stays
    // too weak to wake a sleeping body is lost at EndStep.
    if (acceleration_.length() > kWakeAcceleration || !torque.fuzzyZero()) Wake();
}

void Dynamics::Wake() {
    // An awake body keeps its countdown, or one that is pressed against the floor every frame would never sleep.
    if (proxy_.getActivationState() != ACTIVE_TAG) proxy_.activate();
}

void Dynamics::ApplySettings() {
    if (Mass() != mass_) SetMass();
    proxy_.setLinearFactor(FreeAxes(settings_.freezePosition));
    proxy_.setAngularFactor(FreeAxes(settings_.freezeRotation));
}

void Dynamics::Accelerate(const btVector3& gravity, float seconds) {
    if (!proxy_.isActive()) return;
    wasAwake_ = true;

    const btVector3 acceleration = settings_.useGravity ? acceleration_ + gravity : acceleration_;
    // Dividing slows the body without ever turning it back: at drag 100 and 0.02 s, a speed of 10
    // becomes 10 / 3, where subtracting the drag would give -10. Drag works on the speed relative
    // to the carrier.
    const btVector3 linear = (Velocity().linear + acceleration * seconds) / (1 + settings_.drag * seconds);
    // The carrier's velocity is added after the frozen axes are cleared, so a frozen body still
    // rides along.
    proxy_.setLinearVelocity(linear * proxy_.getLinearFactor() + carry_);

    btVector3 angular = proxy_.getAngularVelocity() + proxy_.getInvInertiaTensorWorld() * torque_ * seconds;
    angular = angular * proxy_.getAngularFactor() / (1 + settings_.angularDrag * seconds);
    if (const float spin = angular.length(); spin > settings_.maxAngularVelocity) {
        angular *= settings_.maxAngularVelocity / spin;
    }
    proxy_.setAngularVelocity(angular);
}

bool Dynamics::EndStep() {
    DropForces();
    // The exchange comes first so that the flag is always reset. It also reports a body that moved
    // in an early substep and fell asleep in a later one.
    return std::exchange(wasAwake_, false) || proxy_.isActive();
}

}  // namespace orb::physics
