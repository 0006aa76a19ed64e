/*
 * Pins a dynamic body to the world with a Bullet hinge and keeps its limits and motor up to date.
 * BeginStep makes the constraint when there is none, and Release takes it away whenever the body
 * changes. The rest rotation outlives the constraint, so limits and Angle keep the same zero until
 * Disable forgets it.
 */
#include "engine/physics/detail/hinge.h"

#include <utility>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {
namespace {

constexpr float kLimitSoftness = 0.9f;
constexpr float kLimitStiffness = 1;
constexpr float kLimitBounce = 0;
/// Bullet reads a lower limit above the upper one as no limits.
constexpr JointLimits kNoLimits{1, -1};

}  // namespace

void Hinge::Enable() {
    world_ = &PhysicsWorld::Get();
    world_->Add(*this);
}

void Hinge::Disable() {
    if (!world_) return;
    Release();
    restRotation_.reset();
    std::exchange(world_, nullptr)->Remove(*this);
}

void Hinge::BeginStep(float substepSeconds) {
    if (!constraint_) {
        // The body must sit on the joint's own object, not elsewhere in the hierarchy. Until there
        // is a dynamic one, each step tries again.
        Body* body = world_->FindBody(settings_.Object());
        if (!body || &body->Object() != &settings_.Object() || body->IsKinematic()) return;
        Hold(*body);
    }
    const JointLimits limits = settings_.useLimits ? settings_.limits : kNoLimits;
    constraint_->setLimit(Radians(limits.min), Radians(limits.max), kLimitSoftness, kLimitStiffness, kLimitBounce);

    // A motor that starts or stops upsets the balance that a sleeping body was in.
    const JointMotor& motor = settings_.motor;
    // Compared before enableAngularMotor overwrites the old state. A motor with a target speed
    // keeps the body awake in every step.
    if (settings_.useMotor != constraint_->getEnableAngularMotor() || (settings_.useMotor && motor.targetVelocity)) {
        body_->GetDynamics().GetProxy().activate();
    }
    // Bullet takes the most impulse per substep, not a force: 100 over 0.02 s is 2.
    constraint_->enableAngularMotor(settings_.useMotor, Radians(motor.targetVelocity), motor.force * substepSeconds);
}

void Hinge::Hold(Body& body) {
    const Pose pose = body.TruePose();
    if (!restRotation_) restRotation_ = FromBullet(pose.rotation);

    // Bullet's hinge turns about the z axis of its frames.
    const Pose onObject{ToBullet(settings_.anchor * body.Object().WorldScale()),
                        ToBullet(FromToRotation(kForward, settings_.axis))};
    // The world frame uses the rest rotation, not the current one. A door held anew at 30 degrees
    // with a limit of 90 has 60 left, not 90.
    const Pose inWorld{(pose * onObject).position, ToBullet(*restRotation_) * onObject.rotation};
    Dynamics& dynamics = body.GetDynamics();
    // Bullet wants the body's frame relative to the centre of mass, hence the inverse mass frame.
    constraint_ = std::make_unique<btHingeConstraint>(dynamics.GetProxy(), btTypedConstraint::getFixedBody(),
                                                      (dynamics.MassFrame().Inverse() * onObject).Transform(),
                                                      inWorld.Transform());
    world_->GetSimulation().World().addConstraint(constraint_.get());
    body_ = &body;
}

void Hinge::ReleaseIfOn(const Body& body) {
    if (body_ == &body) Release();
}

void Hinge::Release() {
    if (!constraint_) return;
    world_->GetSimulation().World().removeConstraint(constraint_.get());
    constraint_.reset();
    // A sleeping body would otherwise hang where the hinge held it.
    std::exchange(body_, nullptr)->GetDynamics().Wake();
}

float Hinge::Angle() const {
    if (!restRotation_) return 0;
    const Quaternion turn = Inverse(*restRotation_) * settings_.Object().Rotation();
    const float sine = dot(Vector3(turn.x, turn.y, turn.z), Normalized(settings_.axis));
    // The quaternion holds the sine and cosine of half the angle: 0.707 and 0.707 give 45 degrees,
    // doubled to 90. The same turn with all signs flipped gives -270, which DeltaAngle brings back
    // to 90.
    return DeltaAngle(0, Degrees(2 * std::atan2(sine, turn.w)));
}

}  // namespace orb::physics
