/*
 * Senses the ground, watches for fatal falls and reads the body back, once a drawn frame. The
 * order in OnAfterFrame matters: the ground comes first, because the rolling sound, the air state
 * and the final downward push depend on it. The heading still uses the speeds of the previous
 * reading. CheckFall runs earlier, from OnFrame, and so sees isAirborne as the frame before left
 * it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "play/ball/ball_behaviour.h"
#include "play/config_params.h"
#include "play/layers.h"

namespace orb {
namespace {

constexpr int airborneFrameLimit = 5;
constexpr float kGroundReach = 1.05f;  ///< In radii.

constexpr float kFatalDrop = 30;
constexpr float kExtraDropAtSpeed = 8;  ///< A fast ball is probably jumping, and may fall further.
constexpr float kSpeedForExtraDrop = 18;
constexpr float kDropAtWhichItStops = 100;

constexpr float autoBrakeLerp = 0.5f;
constexpr float autoBrakeSpeedTarget = 0.1f;

}  // namespace

void BallBehaviour::OnAfterFrame() {
    // Nothing moves, so there is nothing to sense, and a force would only wait to strike when time runs again.
    if (Time::Delta() == 0) return;

    SenseGround();
    SetRollSound(isGrounded);
    UpdateAirState();
    UpdateHeading();
    // A kinematic body is posed by hand, and reading it here would overwrite the speeds
    // SetManualData stored.
    if (rigidbody->IsKinematic()) return;

    // Copied each time, so that a change in ConfigParams takes hold while the ball rolls.
    rigidbody->mass = ConfigParams::ballMass;
    rigidbody->drag = ConfigParams::ballDrag;
    rigidbody->angularDrag = 3 * ConfigParams::ballDrag;
    ReadBody();
    if (autoBraking) Brake();
    Steer();
    // Holds it to the road over crests.
    if (isGrounded) rigidbody->AddForce(kDown * 2.0f * std::min(length(velocity), 10.0f), ForceMode::Acceleration);
}

void BallBehaviour::CheckFall() {
    if (!isAirborne) return freeFallStartY.reset();
    const float height = Object().Position().y;
    // The drop counts from where the ball was first found airborne, not from its peak.
    if (!freeFallStartY) freeFallStartY = height;

    const float drop = *freeFallStartY - height;
    // The death is announced once; the ball then falls on in view until it has dropped more than
    // 100. Reset clears the flag.
    if (dying) {
        if (drop > kDropAtWhichItStops && isActive) StopMovement();
        return;
    }
    // With no sideways speed it may fall 30, at a speed of 9 it may fall 34, and from 18 up 38.
    const float tolerated = kFatalDrop + kExtraDropAtSpeed * Clamp01(length(Horizontal(velocity)) / kSpeedForExtraDrop);
    if (drop <= tolerated || rigidbody->IsKinematic()) return;
    dying = true;
    FireBallWillDie();
}

void BallBehaviour::SenseGround() {
    isGrounded = Physics::OverlapsSphere(Object().Position(), kGroundReach * theCollider->Radius(),
                                         terrainLayers | obstaclesLayers);
    // Has to come before the search below, which uses each entry without a null test.
    std::erase(currentContacts, nullptr);
    isOnSlippery =
        std::ranges::any_of(currentContacts, [](const auto& other) { return other->Object().tag == tag::kSlippery; });
}

void BallBehaviour::UpdateAirState() {
    const Vector3 position = Object().Position();
    const bool rose = position.y >= std::exchange(previousPosition, position).y;
    if (isGrounded) {
        if (isAirborne) FireBallLanded();
        inAir = 0;
        isAirborne = false;
        return;
    }
    // Five frames without ground pass as a bump; the sixth is the lift-off.
    if (++inAir <= airborneFrameLimit) return;

    if (!isAirborne) {
        FireBallLiftOff();
        isAirborne = isRising = true;
    }
    // Lift-off sets isRising, so a ball that rolls off an edge and is already sinking peaks in
    // that same frame.
    if (std::exchange(isRising, rose) && !rose) FireBallInAirPeaked();
}

void BallBehaviour::UpdateHeading() {
    // Settling onto the spawn point is no travel.
    const bool travels = initState ? length(Horizontal(velocity)) > 0.01f : length(velocity) > 0.001f;
    if (travels) heading = velocity;
}

void BallBehaviour::ReadBody() {
    velocity = rigidbody->Velocity();
    angularVelocity = rigidbody->AngularVelocity();
}

void BallBehaviour::Brake() {
    // Halves the sideways speed and leaves the vertical part to gravity, while the spin is halved
    // as a whole.
    rigidbody->SetVelocity(velocity - Horizontal(velocity) * autoBrakeLerp);
    rigidbody->SetAngularVelocity(angularVelocity * (1 - autoBrakeLerp));
    ReadBody();
    // Measured on the full speed, so a ball that is still falling goes on braking.
    autoBraking = length(velocity) >= autoBrakeSpeedTarget;
}

}  // namespace orb
