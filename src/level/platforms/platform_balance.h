#pragma once

#include <vector>

#include "level/elements/level_element.h"
#include "level/elements/sweep.h"

namespace orb {

class HingeJoint;
class RigidBody;

/// A seesaw about its own x axis, on an object with a body. It tips under the ball and rights itself afterwards, or
/// rocks on its own.
class PlatformBalance final : public SteppedElement {
public:
    float angleLimit = 15;
    bool autoMovement = false;
    float autoMovementSpeed = 10;  ///< Degrees per second.
    float autoMovementStartDelay = 0;

    void OnGameFreeze();
    void OnGameUnfreeze();

    void OnCreate() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;

private:
    static constexpr int kStepsBeforeRighting = 10;

    void TakeStart() override;
    void Initialize() override;
    void Advance(float step) override;
    void Restore() override;
    void Rock(float step);
    void RightItself();

    Ref<RigidBody> rigidbody;
    Ref<HingeJoint> hingeJoint;
    Quaternion inititalRotation;
    Vector3 rotateDirection;
    Sweep rocking;
    /// Not a count, since a collider that is destroyed on the seesaw never reports the end of its contact.
    std::vector<Ref<Collider>> contacts;
    int wait = kStepsBeforeRighting;  ///< Steps since it was last touched.
};

}  // namespace orb
