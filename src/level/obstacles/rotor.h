#pragma once

#include "level/elements/level_element.h"
#include "level/elements/sweep.h"

namespace orb {

class RigidBody;

/// Spins its kinematic body about its own down axis, or swings it to and fro.
class Rotor : public SteppedElement {
public:
    float angleLimit = 15;  ///< Counts only with `yoyoLoop`.
    bool yoyoLoop = false;
    float rotationSpeed = 10;  ///< Degrees per second.
    float startDelay = 0;

private:
    void TakeStart() override;
    void Initialize() override;
    void Advance(float step) override;
    void Restore() override;

    Ref<RigidBody> rigidbody;
    Quaternion inititalRotation;
    Vector3 rotateDirection;
    Sweep sweep;
};

class Propeller final : public Rotor {};
class Roller final : public Rotor {};

}  // namespace orb
