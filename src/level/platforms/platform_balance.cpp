/*
 * Runs a seesaw in one of two ways, chosen in Initialize: a kinematic body swung by code, or a
 * dynamic body on a hinge that tips under whatever touches it. On the hinge, contacts hold a step
 * counter at zero, and Advance hands over to the motor once the counter has run its course. The
 * joint exists only from Initialize to Restore, so the contact and freeze handlers take its
 * presence as the sign of the hinged way.
 */
#include "level/platforms/platform_balance.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "foundation/events/event_manager.h"

namespace orb {
namespace {

constexpr float kLevelEnough = 0.5f;
constexpr float kForcePerDegree = 4;
constexpr float kMostForce = 20;

}  // namespace

void PlatformBalance::OnCreate() {
    SteppedElement::OnCreate();
    EventManager::GameFreezeEvent.Subscribe(this, &PlatformBalance::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Subscribe(this, &PlatformBalance::OnGameUnfreeze);
}

void PlatformBalance::TakeStart() {
    rigidbody = Object().Require<RigidBody>();
    rotateDirection = Object().Right();
    inititalRotation = Object().Rotation();
}

void PlatformBalance::Initialize() {
    rigidbody->SetKinematic(autoMovement);
    if (autoMovement) return;
    hingeJoint = Object().Add<HingeJoint>();
    hingeJoint->useLimits = true;
    hingeJoint->limits = {-angleLimit, angleLimit};
}

void PlatformBalance::Restore() {
    rigidbody->SetKinematic(true);
    if (hingeJoint) hingeJoint->DestroyNow();
    Object().SetRotation(inititalRotation);
    rocking = {};
    contacts.clear();
    wait = 0;
}

void PlatformBalance::Advance(float step) {
    if (autoMovement) return Rock(step);
    std::erase_if(contacts, [](const auto& contact) { return !contact; });
    // The count stops at ten and stays there, so the motor is tuned afresh on each later step
    // until something touches the seesaw.
    wait = contacts.empty() ? std::min(wait + 1, kStepsBeforeRighting) : 0;
    if (wait == kStepsBeforeRighting) RightItself();
}

void PlatformBalance::Rock(float step) {
    if (SinceInitialized() < autoMovementStartDelay) return;
    rocking.TurnWithin(step * autoMovementSpeed, angleLimit);
    // Turned from the starting rotation, not from the current one, so rounding does not pile up.
    rigidbody->MoveRotation(AngleAxis(rocking.currentAngle, rotateDirection) * inititalRotation);
}

void PlatformBalance::RightItself() {
    const float angle = hingeJoint->Angle();
    const float tilt = std::abs(angle);
    hingeJoint->useMotor = tilt > kLevelEnough;
    // The drive opposes the tilt and grows with its square, while the force is capped: an angle of
    // 4 gives -16 with force 16, and from 5 degrees on the force stays at 20.
    hingeJoint->motor =
        hingeJoint->useMotor ? JointMotor{-angle * tilt, std::min(kForcePerDegree * tilt, kMostForce)} : JointMotor{};
}

void PlatformBalance::OnContactBegin(const Collision& collision) {
    if (!hingeJoint) return;
    // The motor stops at once, or it would go on working against the newcomer until the next
    // righting.
    hingeJoint->useMotor = false;
    contacts.emplace_back(collision.collider);
    wait = 0;
}

void PlatformBalance::OnContactEnd(const Collision& collision) {
    const auto ended = std::ranges::find(contacts, &collision.collider, &Ref<Collider>::Get);
    if (ended != contacts.end()) contacts.erase(ended);
}

// Without its joint a dynamic seesaw would drop.
void PlatformBalance::OnGameFreeze() {
    if (hingeJoint) rigidbody->SetKinematic(true);
}

void PlatformBalance::OnGameUnfreeze() {
    if (hingeJoint) rigidbody->SetKinematic(false);
}

}  // namespace orb
